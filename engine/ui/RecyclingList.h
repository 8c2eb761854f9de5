// A list of many rows in a scroll view that builds cells only for the rows on screen and reuses them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class GameObject;
} // namespace engine

namespace engine::ui {

class ScrollView;

/// A recycling list sits on a ScrollView's object and fills its content with `count` rows (in `columns`
/// columns for a grid), each one a copy of the cell template. Only the rows that are visible (plus one
/// either side) have a cell; scrolling moves cells that left the view to the rows that entered it and calls
/// the binder to fill them, so a list of thousands of rows costs as much as one screenful. The content's
/// height is set to hold every row.
///
/// The cell template is the object at `cell` (default "Viewport/Content/Cell", relative to the list); it is
/// hidden and copied. Its size is the row size unless "cellSize" is given.
///
/// Template keys: "cell", "cellSize" ([w, h]), "spacing" ([x, y]), "padding" ([left, top, right, bottom]),
/// "columns", "count".
class RecyclingList : public Component, public UIStepper {
  public:
    /// Fills a cell for a row; called when a cell is shown for a row it did not show before.
    using Binder = std::function<void(GameObject& cell, int index)>;

    RecyclingList() = default;
    RecyclingList(const RecyclingList& other);
    bool Load(const nlohmann::json& data) override;

    void SetBinder(Binder binder);
    /// Sets the number of rows; the cells showing rows that still exist keep them (and are not bound again).
    void SetCount(int count);
    int Count() const { return m_count; }
    /// Binds every visible cell again (the rows' data changed).
    void Refresh();
    /// Scrolls so that the row is at the top of the viewport (as far as the bounds allow).
    void ScrollToIndex(int index);

    /// The first and last index with a cell now (last < first when none).
    int FirstVisible() const { return m_first; }
    int LastVisible() const { return m_last; }
    /// Cells made so far (shown or idle).
    int CellCount() const { return static_cast<int>(m_cells.size()); }
    /// The cell showing a row, or nullptr when the row has no cell now.
    GameObject* CellFor(int index) const;
    /// How many times the binder ran (for tests and the tools overlay).
    int BindCount() const { return m_binds; }

    /// Places the cells for the current scroll position; runs every frame and after changes.
    void UpdateCells();
    void UIStep(float dt) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Cell {
        GameObject* object = nullptr;
        int index = -1;
    };
    ScrollView* View() const;
    GameObject* Template() const;
    glm::vec2 CellSize() const;
    void Relayout();

    std::string m_cellPath = "Viewport/Content/Cell";
    glm::vec2 m_cellSize{0.0f};
    glm::vec2 m_spacing{0.0f};
    glm::vec4 m_padding{0.0f};
    int m_columns = 1;
    int m_count = 0;
    Binder m_binder;
    std::vector<Cell> m_cells;
    int m_first = 0;
    int m_last = -1;
    int m_binds = 0;
    bool m_dirty = true;
};

} // namespace engine::ui
