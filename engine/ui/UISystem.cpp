/*
 * Lays out, sorts and draws the canvases and turns pointer events into calls on the components
 * under the pointer. Update sets the order of a frame: layout first, so that hits are tested
 * against current positions, then input events, then hold time, then the steppers, which thus see
 * what the events did. Each pointer id has its own PointerState, which remembers the pressed,
 * dragged and hovered objects between events. Those objects, like the registered canvases,
 * raycasters and steppers, are held as plain pointers, so whatever goes away has to be taken out
 * through Forget or its Remove method.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Batch2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

/// Pointer id of taps made by code, apart from every finger and the mouse.
constexpr int64_t kCodeTapId = -2;

bool Wants(PointerHandler& h, bool forDrag) {
    return forDrag ? h.WantsDrag() : h.WantsPointer();
}

template <class F> void ForEachHandler(GameObject* object, bool forDrag, F&& f) {
    if (object == nullptr) return;
    // The count is read anew on each pass, so the loop stays within the list when a handler
    // changes it.
    for (int i = 0; i < object->ComponentCount(); ++i) {
        Component* c = object->GetComponentAt(i);
        auto* h = dynamic_cast<PointerHandler*>(c);
        if (h != nullptr && c->IsActiveAndEnabled() && Wants(*h, forDrag)) f(*h);
    }
}

/// Sibling indices from the top of the scene: canvases of equal sort order draw in this order.
void HierarchyKey(const GameObject& object, std::vector<int>& key) {
    // An object with sibling index 2 under a root with index 1 gets {1, 2}. Compared as vectors,
    // that sorts after {1} and before {2}, so a parent comes before its children.
    key.clear();
    for (const GameObject* o = &object; o != nullptr; o = o->Parent())
        key.push_back(o->SiblingIndex());
    std::reverse(key.begin(), key.end());
}

} // namespace

UISystem& UISystem::Get() {
    // Lives as long as the process: scene objects and templates are taken apart at exit after other
    // statics, and their components still call in here on the way out.
    static UISystem* system = new UISystem();
    return *system;
}

void UISystem::AddCanvas(Canvas* canvas) {
    if (std::find(m_canvases.begin(), m_canvases.end(), canvas) == m_canvases.end())
        m_canvases.push_back(canvas);
    m_orderDirty = true;
    m_keysMoved = true;
}

void UISystem::RemoveCanvas(Canvas* canvas) {
    std::erase(m_canvases, canvas);
    // Taken out of the draw order at once, since the canvas may be gone before the next sort.
    std::erase(m_drawOrder, canvas);
    m_orderDirty = true;
    // Erasing shifts the later canvases to other positions, and m_canvasKeys is matched to
    // m_canvases by position, so the keys have to be built again.
    m_keysMoved = true;
}

void UISystem::AddRaycaster(GraphicRaycaster* raycaster) {
    if (std::find(m_raycasters.begin(), m_raycasters.end(), raycaster) == m_raycasters.end())
        m_raycasters.push_back(raycaster);
}

void UISystem::RemoveRaycaster(GraphicRaycaster* raycaster) {
    std::erase(m_raycasters, raycaster);
}

void UISystem::AddStepper(UIStepper* stepper) {
    // A stepper removed and added again during one walk gets a new slot at the end, because its
    // old slot holds null.
    if (std::find(m_steppers.begin(), m_steppers.end(), stepper) == m_steppers.end())
        m_steppers.push_back(stepper);
}

void UISystem::RemoveStepper(UIStepper* stepper) {
    // Cleared, not erased: Update may be walking the list right now.
    for (auto& s : m_steppers)
        if (s == stepper) s = nullptr;
}

int UISystem::DrawIndexOf(const Canvas* canvas) const {
    auto it = std::find(m_drawOrder.begin(), m_drawOrder.end(), canvas);
    return it == m_drawOrder.end() ? -1 : static_cast<int>(it - m_drawOrder.begin());
}

void UISystem::SortCanvases() {
    // The entries, keys and inputs keep their storage from frame to frame; only a new canvas grows them.
    if (m_keysMoved || m_canvasKeys.size() < m_canvases.size()) {
        // Never shrunk: a canvas that comes and goes (a coin label in the world) finds its key's room again.
        if (m_canvasKeys.size() < m_canvases.size()) m_canvasKeys.resize(m_canvases.size());
        // No version counter reaches this value in practice, so it marks a key as out of date.
        for (CanvasKey& k : m_canvasKeys) k.hierarchy = UINT64_MAX;
        m_keysMoved = false;
        m_sortedInput.clear();
    }
    const uint64_t hierarchy = GameObject::HierarchyVersion();
    const uint64_t siblings = GameObject::SiblingOrderVersion();
    bool keysChanged = false;
    m_sortInput.clear();
    for (size_t i = 0; i < m_canvases.size(); ++i) {
        Canvas* c = m_canvases[i];
        if (!c->IsActiveAndEnabled() || !c->IsRootCanvas()) continue;
        CanvasKey& k = m_canvasKeys[i];
        // Building a key walks up the parents, so it is done only when a version counter has
        // moved. An inactive canvas is skipped above and catches up when it returns.
        if (k.hierarchy != hierarchy || k.siblings != siblings) {
            HierarchyKey(c->gameObject(), k.key);
            k.hierarchy = hierarchy;
            k.siblings = siblings;
            keysChanged = true;
        }
        m_sortInput.push_back({c, c->SortOrder()});
    }
    // The same canvases, sort orders and places as for the order drawn now: it stands.
    if (!keysChanged && m_sortInput == m_sortedInput) return;
    const size_t count = m_sortInput.size();
    if (m_sortEntries.size() < count) m_sortEntries.resize(count);
    for (size_t i = 0, n = 0; i < m_canvases.size() && n < count; ++i) {
        // m_sortInput holds a part of m_canvases in the same order, so one pass pairs them. With
        // A, B, C registered and B inactive, the input is A, C and the entries take keys 0 and 2.
        if (m_canvases[i] != m_sortInput[n].canvas) continue;
        m_sortEntries[n] = {m_canvases[i], &m_canvasKeys[i].key, n};
        ++n;
    }
    // std::sort with the registration index as the last key orders exactly as a stable sort would, without
    // the stable sort's buffer.
    std::sort(m_sortEntries.begin(), m_sortEntries.begin() + static_cast<std::ptrdiff_t>(count),
              [](const SortEntry& a, const SortEntry& b) {
                  // Later in the order means on top: sort order decides first, then place in the
                  // hierarchy.
                  if (a.canvas->SortOrder() != b.canvas->SortOrder())
                      return a.canvas->SortOrder() < b.canvas->SortOrder();
                  if (*a.key != *b.key) return *a.key < *b.key;
                  return a.index < b.index;
              });
    m_drawOrder.clear();
    for (size_t i = 0; i < count; ++i)
        m_drawOrder.push_back(m_sortEntries[i].canvas);
    m_sortedInput = m_sortInput;
}

void UISystem::Layout() {
    const glm::ivec2 screen = Input::Get().ScreenSize();
    // Top canvases first: canvases inside them take their mapping from them.
    auto isTop = [](const Canvas* c) {
        for (GameObject* o = c->gameObject().Parent(); o != nullptr; o = o->Parent()) {
            // A disabled canvas above does not count, so the canvases inside it are laid out as
            // top ones.
            if (Canvas* above = o->GetComponent<Canvas>(); above != nullptr && above->Enabled()) return false;
        }
        return true;
    };
    // The elements are laid out again only when something they depend on changed; the canvases' mapping to
    // the screen follows the camera every frame.
    const bool subtree = m_orderDirty || screen != m_layoutScreen ||
                         GameObject::HierarchyVersion() != m_layoutHierarchy ||
                         RectTransform::LayoutVersion() != m_layoutVersion;
    for (Canvas* c : m_canvases)
        if (c->IsActiveAndEnabled() && isTop(c)) c->Layout(screen, subtree);
    for (Canvas* c : m_canvases)
        if (c->IsActiveAndEnabled() && !isTop(c)) c->Layout(screen, subtree);
    // Stored after the layout, so versions moved by the layout itself do not cause another full
    // pass next frame.
    m_layoutScreen = screen;
    m_layoutHierarchy = GameObject::HierarchyVersion();
    m_layoutVersion = RectTransform::LayoutVersion();
    // Sort orders and the hierarchy may change at any time (a window moved to the front): sort every frame;
    // there are only a handful of canvases.
    SortCanvases();
    m_orderDirty = false;
}

void UISystem::Draw(Batch2D& batch) {
    Draw(batch, 0, m_drawOrder.size());
}

void UISystem::Draw(Batch2D& batch, size_t from, size_t to) {
    if (m_orderDirty) Layout();
    to = std::min(to, m_drawOrder.size());
    for (size_t i = from; i < to; ++i)
        m_drawOrder[i]->Draw(batch);
}

size_t UISystem::DrawIndex(const Canvas* canvas) {
    if (m_orderDirty) Layout();
    // A canvas that is not in the order gives its size, so a range from 0 to that index covers all
    // canvases.
    const auto at = std::find(m_drawOrder.begin(), m_drawOrder.end(), canvas);
    return static_cast<size_t>(at - m_drawOrder.begin());
}

void UISystem::RaycastAll(ScreenPoint point, std::vector<RaycastHit>& out) {
    out.clear();
    for (GraphicRaycaster* r : m_raycasters) {
        if (!r->IsActiveAndEnabled()) continue;
        if (auto hit = r->Raycast(point)) out.push_back(*hit);
    }
    std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // Topmost first: later canvases, then greater depth within a canvas, the same ranking by
        // which Raycast picks its one hit.
        if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
        return a.depth > b.depth;
    });
}

std::optional<RaycastHit> UISystem::Raycast(ScreenPoint point) {
    if (m_orderDirty) Layout();
    std::optional<RaycastHit> best;
    for (GraphicRaycaster* r : m_raycasters) {
        if (!r->IsActiveAndEnabled()) continue;
        auto hit = r->Raycast(point);
        if (hit && (!best || hit->canvasIndex > best->canvasIndex ||
                    (hit->canvasIndex == best->canvasIndex && hit->depth > best->depth)))
            best = hit;
    }
    return best;
}

GameObject* UISystem::FindPointerTarget(GameObject* object, bool forDrag) {
    // Climbs from the hit object to the nearest one that takes the pointer. Presses and drags are
    // asked for separately and can end at different objects: a ScrollView takes only drags, so a
    // press on a button inside it can find the button as pointer target and the ScrollView as drag
    // target.
    for (GameObject* o = object; o != nullptr; o = o->Parent()) {
        bool found = false;
        ForEachHandler(o, forDrag, [&](PointerHandler&) { found = true; });
        if (found) return o;
    }
    return nullptr;
}

UISystem::PointerState& UISystem::State(int64_t id) {
    // A state outlives the release of its pointer and is reused for the next event with the same
    // id; Reset is what drops them.
    for (PointerState& s : m_pointers)
        if (s.id == id) return s;
    m_pointers.push_back(PointerState{});
    m_pointers.back().id = id;
    return m_pointers.back();
}

GameObject* UISystem::PressedObject(int64_t pointerId) const {
    for (const PointerState& s : m_pointers)
        if (s.id == pointerId && s.down && !s.pressCanceled) return s.pressed;
    return nullptr;
}

float UISystem::DragThreshold() const {
    // Ten units of the reference width in screen pixels: 20 on a screen twice as wide as the
    // reference.
    return 10.0f * static_cast<float>(Input::Get().ScreenSize().x) / Canvas::kReferenceWidth;
}

void UISystem::UpdateHover(PointerState& s, GameObject* target) {
    if (s.hovered == target) return;
    GameObject* old = s.hovered;
    // Stored before the callbacks, so a handler that causes another hover update or a Forget works
    // on the new state.
    s.hovered = target;
    ForEachHandler(old, false, [&](PointerHandler& h) { h.OnPointerExit(s.data); });
    ForEachHandler(target, false, [&](PointerHandler& h) { h.OnPointerEnter(s.data); });
}

void UISystem::HandlePointer(const PointerEvent& event) {
    PointerState& s = State(event.id);
    s.data.pointerId = event.id;
    s.data.delta = event.position - s.data.position;
    s.data.position = event.position;
    auto hit = Raycast(event.position);
    s.data.hit = hit ? hit->object : nullptr;
    GameObject* target = FindPointerTarget(s.data.hit, false);

    switch (event.type) {
    case PointerEventType::Down: {
        s.down = true;
        s.dragging = false;
        s.pressCanceled = false;
        s.data.pressPosition = event.position;
        s.data.delta = ScreenPoint{0.0f};
        s.data.heldTime = 0.0f;
        UpdateHover(s, target);
        s.pressed = target;
        s.dragTarget = FindPointerTarget(s.data.hit, true);
        ForEachHandler(s.pressed, false, [&](PointerHandler& h) { h.OnPointerDown(s.data); });
        ForEachHandler(s.dragTarget, true, [&](PointerHandler& h) { h.OnInitializePotentialDrag(s.data); });
        break;
    }
    case PointerEventType::Move: {
        UpdateHover(s, target);
        if (!s.down) break;
        // The drag starts only past the threshold, and the pressed element loses its press before
        // OnBeginDrag, so scrolling a list does not also click the row under the finger. The same
        // event goes on to OnDrag, so the first movement shows at once.
        if (!s.dragging && s.dragTarget != nullptr &&
            glm::length(event.position - s.data.pressPosition) > DragThreshold()) {
            s.dragging = true;
            if (s.pressed != nullptr && !s.pressCanceled) {
                s.pressCanceled = true;
                ForEachHandler(s.pressed, false, [&](PointerHandler& h) { h.OnPressCanceled(s.data); });
            }
            ForEachHandler(s.dragTarget, true, [&](PointerHandler& h) { h.OnBeginDrag(s.data); });
        }
        if (s.dragging) ForEachHandler(s.dragTarget, true, [&](PointerHandler& h) { h.OnDrag(s.data); });
        break;
    }
    case PointerEventType::Up: {
        if (!s.down) break;
        if (s.dragging) ForEachHandler(s.dragTarget, true, [&](PointerHandler& h) { h.OnEndDrag(s.data); });
        // OnPointerUp goes to the pressed element wherever the pointer is; a click also needs the
        // release to be over it. Null, after a drag took the press, reaches no handler.
        GameObject* pressed = s.pressCanceled ? nullptr : s.pressed;
        ForEachHandler(pressed, false, [&](PointerHandler& h) { h.OnPointerUp(s.data); });
        if (pressed != nullptr && pressed == target)
            ForEachHandler(pressed, false, [&](PointerHandler& h) { h.OnPointerClick(s.data); });
        s.down = false;
        s.dragging = false;
        s.pressed = nullptr;
        s.dragTarget = nullptr;
        // A finger that lifts hovers over nothing; the mouse stays where it is.
        if (event.id != kMousePointerId) UpdateHover(s, nullptr);
        break;
    }
    case PointerEventType::Cancel: {
        if (s.dragging) ForEachHandler(s.dragTarget, true, [&](PointerHandler& h) { h.OnEndDrag(s.data); });
        // Nothing is clicked: the press ends with OnPressCanceled in place of OnPointerUp, unless
        // a drag has already cancelled it.
        if (!s.pressCanceled)
            ForEachHandler(s.pressed, false, [&](PointerHandler& h) { h.OnPressCanceled(s.data); });
        s.down = false;
        s.dragging = false;
        s.pressed = nullptr;
        s.dragTarget = nullptr;
        UpdateHover(s, nullptr);
        break;
    }
    }
}

void UISystem::Update(float dt) {
    Layout();
    Input& input = Input::Get();
    // When Update runs again within one input frame, the same events are not handled twice.
    if (input.FrameSerial() != m_lastInputFrame) {
        m_lastInputFrame = input.FrameSerial();
        for (const PointerEvent& e : input.Events())
            HandlePointer(e);
    }
    if (input.MousePresent()) {
        PointerState& mouse = State(kMousePointerId);
        // Catches mouse movement that came without an event, so hover follows it; while the button
        // is down, movement is left to HandlePointer.
        if (!mouse.down && mouse.data.position != input.PointerPosition()) {
            mouse.data.delta = input.PointerPosition() - mouse.data.position;
            mouse.data.position = input.PointerPosition();
            auto hit = Raycast(mouse.data.position);
            mouse.data.hit = hit ? hit->object : nullptr;
            UpdateHover(mouse, FindPointerTarget(mouse.data.hit, false));
        }
    }
    for (PointerState& s : m_pointers) {
        if (!s.down || s.pressCanceled || s.pressed == nullptr) continue;
        // The graphic hit at the last event may be gone by now; the pressed element is known to be alive.
        s.data.hit = s.pressed;
        s.data.heldTime += dt;
        ForEachHandler(s.pressed, false, [&](PointerHandler& h) { h.OnPointerHeld(s.data, dt); });
    }
    // Steppers added during the walk are stepped too; removed ones are skipped and dropped afterwards.
    for (size_t i = 0; i < m_steppers.size(); ++i) {
        if (UIStepper* stepper = m_steppers[i]) stepper->UIStep(dt);
    }
    std::erase(m_steppers, nullptr);
}

void UISystem::Forget(const GameObject* object) {
    // Matches this object only, not its children, and calls no handlers, so the caller has to
    // reset its own state, as ScrollView::OnDisable does. A pointer that is still down sends the
    // object no more drag calls until a new press.
    for (PointerState& s : m_pointers) {
        if (s.pressed == object) s.pressed = nullptr;
        if (s.dragTarget == object) {
            s.dragTarget = nullptr;
            s.dragging = false;
        }
        if (s.hovered == object) s.hovered = nullptr;
        if (s.data.hit == object) s.data.hit = nullptr;
    }
}

void UISystem::Reset() {
    // Forgets presses and hovers without telling the handlers; registered canvases, raycasters and
    // steppers stay.
    m_pointers.clear();
}

TapResult Tap(GameObject& target) {
    // Calls the handlers directly, with no raycast and no PointerState: an element covered by
    // another is still tapped, and real pointers are not disturbed. The checks run first, so a
    // failure names its reason before any handler has been called.
    const std::string path = target.Path();
    if (!target.ActiveInHierarchy()) return {false, "'" + path + "' is not active"};
    if (!CanvasGroup::AllowsRaycasts(target)) return {false, "'" + path + "' lets the pointer through"};
    GameObject* handler = UISystem::FindPointerTarget(&target, false);
    if (handler == nullptr) return {false, "nothing at '" + path + "' takes taps"};
    if (Button* b = handler->GetComponent<Button>(); b != nullptr && !b->IsInteractable())
        return {false, "'" + path + "' is not interactable"};
    PointerEventData data;
    data.pointerId = kCodeTapId;
    data.hit = &target;
    if (RectTransform* rt = target.GetComponent<RectTransform>()) {
        if (auto box = rt->ScreenRect()) data.position = data.pressPosition = box->Center();
    }
    ForEachHandler(handler, false, [&](PointerHandler& h) { h.OnPointerDown(data); });
    ForEachHandler(handler, false, [&](PointerHandler& h) { h.OnPointerUp(data); });
    ForEachHandler(handler, false, [&](PointerHandler& h) { h.OnPointerClick(data); });
    return {true, {}};
}

TapResult TapPath(GameObject& root, std::string_view path) {
    GameObject* target = root.Find(path);
    if (target == nullptr) return {false, "no object at '" + std::string(path) + "'"};
    return Tap(*target);
}

} // namespace engine::ui
