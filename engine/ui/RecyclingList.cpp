/*
 * Shows a long list through a small pool of cells that are rebound as the content scrolls.
 * UpdateCells turns the scroll offset into a range of indices, frees the cells outside it and
 * gives them to indices that lack one, making a new cell only when none is idle. Relayout sizes
 * the content for the full count first whenever m_dirty is set. An index of -1 marks an idle,
 * hidden cell. The step runs while the list is enabled, and SetCount and ScrollToIndex update the
 * cells at once.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIJson.h"
#include "engine/ui/UISystem.h"

namespace engine::ui {

// Only the settings are copied. The binder and the cell pool start empty, so two lists do not
// share cell objects and a copy needs its own SetBinder.
RecyclingList::RecyclingList(const RecyclingList& other)
    : Component(other), UIStepper(other), m_cellPath(other.m_cellPath), m_cellSize(other.m_cellSize),
      m_spacing(other.m_spacing), m_padding(other.m_padding), m_columns(other.m_columns),
      m_count(other.m_count) {}

bool RecyclingList::Load(const nlohmann::json& data) {
    json::Read(data, "cell", m_cellPath, "RecyclingList");
    json::Read(data, "cellSize", m_cellSize, "RecyclingList");
    json::Read(data, "spacing", m_spacing, "RecyclingList");
    json::Read(data, "padding", m_padding, "RecyclingList");
    // The column count is a divisor in the row arithmetic, so it must be at least 1.
    if (json::Read(data, "columns", m_columns, "RecyclingList") && m_columns < 1) {
        json::Warn("RecyclingList", "columns", "is below 1, kept 1");
        m_columns = 1;
    }
    int count = 0;
    if (json::Read(data, "count", count, "RecyclingList")) m_count = std::max(0, count);
    return true;
}

ScrollView* RecyclingList::View() const {
    return gameObject().GetComponent<ScrollView>();
}

GameObject* RecyclingList::Template() const {
    return gameObject().Find(m_cellPath);
}

glm::vec2 RecyclingList::CellSize() const {
    // Both axes must be positive to count: [200, 0] falls back to the template's size on both. The
    // floor of 1 below keeps the row height above zero.
    if (m_cellSize.x > 0.0f && m_cellSize.y > 0.0f) return m_cellSize;
    GameObject* cell = Template();
    RectTransform* rt = cell != nullptr ? cell->GetComponent<RectTransform>() : nullptr;
    glm::vec2 size = rt != nullptr ? rt->Rect().Size() : glm::vec2(100.0f);
    return glm::max(size, glm::vec2(1.0f));
}

void RecyclingList::SetBinder(Binder binder) {
    // Cells already on show are filled now by Refresh; later ones are filled as UpdateCells places
    // them.
    m_binder = std::move(binder);
    Refresh();
}

void RecyclingList::SetCount(int count) {
    m_count = std::max(0, count);
    for (Cell& c : m_cells) {
        if (c.index >= m_count) {
            c.index = -1;
            c.object->SetActive(false);
        }
    }
    m_dirty = true;
    UpdateCells();
}

void RecyclingList::Refresh() {
    for (Cell& c : m_cells) {
        if (c.index >= 0 && m_binder) {
            m_binder(*c.object, c.index);
            ++m_binds;
        }
    }
}

GameObject* RecyclingList::CellFor(int index) const {
    for (const Cell& c : m_cells)
        if (c.index == index) return c.object;
    return nullptr;
}

void RecyclingList::Relayout() {
    ScrollView* view = View();
    RectTransform* content = view != nullptr ? view->Content() : nullptr;
    if (content == nullptr) return;
    if (GameObject* cell = Template(); cell != nullptr && cell->ActiveSelf()) cell->SetActive(false);
    const glm::vec2 size = CellSize();
    // Rounds up so that a part-filled last row counts: 10 items in 3 columns make 12 / 3 = 4 rows.
    const int rows = (m_count + m_columns - 1) / m_columns;
    float height = m_padding.y + m_padding.w + static_cast<float>(rows) * size.y +
                   static_cast<float>(std::max(0, rows - 1)) * m_spacing.y;
    content->SetSize({content->Rect().width, height});
    m_dirty = false;
}

void RecyclingList::UpdateCells() {
    ScrollView* view = View();
    RectTransform* content = view != nullptr ? view->Content() : nullptr;
    RectTransform* viewport = view != nullptr ? view->Viewport() : nullptr;
    GameObject* cellTemplate = Template();
    if (content == nullptr || viewport == nullptr || cellTemplate == nullptr) return;
    // Has to come before the offset is measured, since a new content height moves its top edge.
    if (m_dirty) Relayout();

    const glm::vec2 size = CellSize();
    const float step = size.y + m_spacing.y;
    // How far the content's top edge has moved above the viewport's top edge.
    const float contentTop = content->transform().LocalPosition().y + content->Rect().yMax();
    const float scrolled = contentTop - viewport->Rect().yMax();
    const float viewHeight = viewport->Rect().height;
    const int rows = (m_count + m_columns - 1) / m_columns;
    // One spare row is kept on either side. With a step of 60, no padding, an offset of 130 and a
    // view 200 high, the rows are 2 - 1 = 1 to 5 + 1 = 6.
    int firstRow = static_cast<int>(std::floor((scrolled - m_padding.y) / step)) - 1;
    int lastRow = static_cast<int>(std::floor((scrolled + viewHeight - m_padding.y) / step)) + 1;
    // With no rows the range becomes 0 to -1, which makes the loops below do nothing; the inner
    // max keeps the clamp's bounds in order.
    firstRow = std::clamp(firstRow, 0, std::max(0, rows - 1));
    lastRow = std::clamp(lastRow, -1, rows - 1);
    const int first = firstRow * m_columns;
    const int last = rows == 0 ? -1 : std::min(m_count - 1, (lastRow + 1) * m_columns - 1);
    // While the range stays the same, cells are neither moved nor bound again; they scroll along
    // as children of the content.
    if (first == m_first && last == m_last) return;
    m_first = first;
    m_last = last;

    // Free the cells whose rows left the view, then give every visible row without a cell one of them.
    for (Cell& c : m_cells) {
        if (c.index >= 0 && (c.index < first || c.index > last)) {
            c.index = -1;
            c.object->SetActive(false);
        }
    }
    // Moves only forward: cells behind it are taken, and this loop frees none.
    size_t free = 0;
    for (int index = first; index <= last; ++index) {
        if (CellFor(index) != nullptr) continue;
        while (free < m_cells.size() && m_cells[free].index >= 0)
            ++free;
        if (free == m_cells.size()) {
            GameObject* object = GameObject::Instantiate(*cellTemplate, &content->gameObject());
            object->SetName(cellTemplate->Name());
            m_cells.push_back({object, -1});
        }
        // Taken after the push above, which may reallocate the vector and would leave an earlier
        // reference dangling.
        Cell& cell = m_cells[free];
        cell.index = index;
        const int row = index / m_columns, column = index % m_columns;
        if (RectTransform* rt = cell.object->GetComponent<RectTransform>()) {
            rt->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            rt->SetPivot({0.0f, 1.0f});
            rt->SetSizeDelta(size);
            // Offsets run right and down from the content's top-left corner, hence the negative y.
            // Index 7 in 3 columns is row 2, column 1: cells of 100 x 50 with spacing 10 and no
            // padding put it at 110, -120.
            rt->SetAnchoredPosition({m_padding.x + static_cast<float>(column) * (size.x + m_spacing.x),
                                     -(m_padding.y + static_cast<float>(row) * step)});
        }
        cell.object->SetActive(true);
        if (m_binder) {
            m_binder(*cell.object, index);
            ++m_binds;
        }
    }
}

void RecyclingList::ScrollToIndex(int index) {
    ScrollView* view = View();
    RectTransform* content = view != nullptr ? view->Content() : nullptr;
    RectTransform* viewport = view != nullptr ? view->Viewport() : nullptr;
    if (content == nullptr || viewport == nullptr) return;
    if (m_dirty) Relayout();
    const float step = CellSize().y + m_spacing.y;
    const float contentTop = content->transform().LocalPosition().y + content->Rect().yMax();
    const float scrolled = contentTop - viewport->Rect().yMax();
    const float room = std::max(0.0f, content->Rect().height - viewport->Rect().height);
    // A negative index means the first row, and one too far down stops at the end of the content:
    // row 5 at a step of 60 wants 300, but a room of 250 gives 250.
    const float want =
        std::clamp(m_padding.y + static_cast<float>(std::max(0, index) / m_columns) * step, 0.0f, room);
    view->StopMovement();
    glm::vec2 pos = content->AnchoredPosition();
    // Since y points up, raising the content scrolls down the list: going from offset 100 to 250
    // adds 150.
    content->SetAnchoredPosition({pos.x, pos.y + (want - scrolled)});
    UpdateCells();
}

void RecyclingList::UIStep(float) {
    UpdateCells();
}

void RecyclingList::OnEnable() {
    UISystem::Get().AddStepper(this);
    // The content is measured again at the next UpdateCells, as the template or the view may have
    // changed meanwhile.
    m_dirty = true;
}

void RecyclingList::OnDisable() {
    UISystem::Get().RemoveStepper(this);
}

} // namespace engine::ui
