// The interface's frame: layout of every canvas, the pointer routed to widgets, drawing, and taps by path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputTypes.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class Batch2D;
class GameObject;
} // namespace engine

namespace engine::ui {

class Canvas;

/// The UI system ties the interface together once per frame. Update lays out every canvas for the current
/// screen size (from Input), routes the frame's pointer events (Input::Events) to the widgets under them,
/// follows hover and hold, and steps the widgets that move on their own (coasting scroll views, recycling
/// lists). Draw adds every visible canvas to the 2D batch in sort order.
///
/// A press goes to the top-most graphic over all canvases (the highest sort order, then the one drawn last),
/// and from there to the nearest handler at or above it. The same pointer's release clicks the pressed
/// element only when the pointer is still over it and no drag took over. A pointer that moves more than the
/// drag threshold hands the press to the nearest drag handler above the pressed element, if any.
///
/// Everything runs headless: layout, hit tests and the pointer need no renderer.
class UISystem {
  public:
    static UISystem& Get();

    /// Layout, then the frame's pointer events, hover and hold, then the widget steps. `dt` is real time.
    void Update(float dt);
    /// Lays out every canvas for the current screen size (Update does it first thing).
    void Layout();
    /// Routes one pointer event (Update feeds it Input's events; tests may call it directly).
    void HandlePointer(const PointerEvent& event);
    void Draw(Batch2D& batch);
    /// Draws the canvases from the draw order's `from` up to, not including, `to` (both clamped); Draw is the
    /// whole range. The caller may draw something of its own between two ranges.
    void Draw(Batch2D& batch, size_t from, size_t to);
    /// Where a canvas comes in the draw order; the order's size when it is not drawn.
    size_t DrawIndex(const Canvas* canvas);

    /// The top-most graphic under a screen point over all canvases.
    std::optional<RaycastHit> Raycast(ScreenPoint point);
    /// Every canvas's top-most hit under the point, the top-most first.
    void RaycastAll(ScreenPoint point, std::vector<RaycastHit>& out);
    /// Whether any graphic of the interface is under the point.
    bool IsPointerOverUI(ScreenPoint point) { return Raycast(point).has_value(); }
    /// The object a pointer pressed and still holds, or nullptr.
    GameObject* PressedObject(int64_t pointerId) const;
    /// Drag threshold in screen pixels (10 canvas units at the current screen width).
    float DragThreshold() const;

    /// Forgets every pressed, dragged and hovered element (on a scene reset).
    void Reset();

    // Registration (done by the components themselves while enabled).
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    void AddRaycaster(GraphicRaycaster* raycaster);
    void RemoveRaycaster(GraphicRaycaster* raycaster);
    void AddStepper(UIStepper* stepper);
    void RemoveStepper(UIStepper* stepper);
    /// Root canvases in drawing order (sort order, then hierarchy order), as of the last layout.
    const std::vector<Canvas*>& DrawOrder() const { return m_drawOrder; }
    /// The place of a canvas in the drawing order (-1 when it is not a root canvas).
    int DrawIndexOf(const Canvas* canvas) const;

    /// The element (or an ancestor) that takes the pointer for this object, and its handler components.
    static GameObject* FindPointerTarget(GameObject* object, bool forDrag);
    /// Called by components that go away, so no pointer keeps pointing at them.
    void Forget(const GameObject* object);

  private:
    struct PointerState {
        int64_t id = 0;
        bool down = false;
        GameObject* pressed = nullptr; ///< object whose handlers got the press
        GameObject* dragTarget = nullptr;
        GameObject* hovered = nullptr;
        bool dragging = false;
        bool pressCanceled = false;
        PointerEventData data;
    };
    PointerState& State(int64_t id);
    void UpdateHover(PointerState& s, GameObject* target);
    void SortCanvases();

    /// A root canvas with its place in the hierarchy; kept between frames so that sorting allocates nothing.
    struct SortEntry {
        Canvas* canvas = nullptr;
        const std::vector<int>* key = nullptr;
        size_t index = 0; ///< order of registration, the last tie-breaker
    };
    /// What the order of one frame was worked out from: the active root canvases and their sort orders.
    struct SortInput {
        Canvas* canvas = nullptr;
        int sortOrder = 0;
        bool operator==(const SortInput&) const = default;
    };
    /// The place in the hierarchy of m_canvases[i] (sibling indices from the top), and the hierarchy it was
    /// read from: reading it walks every parent's children, so it is kept while nothing moved.
    struct CanvasKey {
        std::vector<int> key;
        uint64_t hierarchy = UINT64_MAX;
        uint64_t siblings = UINT64_MAX;
    };

    std::vector<Canvas*> m_canvases;
    std::vector<CanvasKey> m_canvasKeys;
    std::vector<SortEntry> m_sortEntries;
    std::vector<SortInput> m_sortInput;
    std::vector<SortInput> m_sortedInput; ///< the input of the order in m_drawOrder
    bool m_keysMoved = true;              ///< a canvas came or went: every kept key may be another's
    std::vector<Canvas*> m_drawOrder;
    std::vector<GraphicRaycaster*> m_raycasters;
    std::vector<UIStepper*> m_steppers;
    std::vector<PointerState> m_pointers;
    bool m_orderDirty = true;
    glm::ivec2 m_layoutScreen{-1, -1};
    uint64_t m_layoutHierarchy = UINT64_MAX;
    uint64_t m_layoutVersion = UINT64_MAX;
    uint64_t m_lastInputFrame = UINT64_MAX;
};

/// The answer of a tap made by code: ok, or why it could not be made.
struct TapResult {
    bool ok = false;
    std::string error;
};

/// Presses and releases on the element at `path` below `root` ("Root/BG/btnClose"), as a finger would at the
/// element's centre, but aimed at the element itself (a cover drawn over it does not take the tap). Fails
/// when the path is missing, the element is inactive, has no pointer handler at or above it, or is a
/// button that is not interactable.
TapResult TapPath(GameObject& root, std::string_view path);
/// The same on an object found already.
TapResult Tap(GameObject& target);

/// Registers every interface component kind with the ComponentRegistry ("Canvas", "RectTransform",
/// "Image", "Label", "Button", "EventTrigger", "ScrollView", "RecyclingList", "CanvasGroup",
/// "GraphicRaycaster", "Mask"), so that templates under assets/ui/ can carry them. Safe to call again.
void RegisterUIComponents();

} // namespace engine::ui
