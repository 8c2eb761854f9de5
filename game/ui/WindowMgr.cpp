/*
 * Creates windows from their resources on first request, keeps them for reuse, and opens, closes,
 * steps and masks them. allList maps a name to its window and openList holds the open names in
 * opening order; changes made to them here raise m_listsVersion, which tells ScreenHeld that its
 * cached answer is stale. Opening records the name before DoOpen and closing removes it before
 * DoClose, so code run by those calls already sees the new list.
 */
#include "game/ui/WindowMgr.h"

#include <algorithm>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "game/frame/GameStateMgr.h"
#include "game/frame/LocalAssetMgr.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/UIComponents.h"
#include "game/ui/UIRootTwoD.h"
#include "game/ui/WindowInfo.h"

void WindowMgr::Clear() {
    allList.clear();
    openList.clear();
    ++m_listsVersion;
    maskItemViewList.clear();
}

BaseWindow* WindowMgr::GetWindow(std::string_view name) {
    // A null entry counts as found: a resource that failed to load is not tried again until Clear
    // empties the map.
    if (auto it = allList.find(name); it != allList.end()) return it->second;
    return InstantiateWin(name);
}

BaseWindow* WindowMgr::InstantiateWin(std::string_view winName) {
    RegisterGameUIComponents();
    const std::string name(winName);
    std::unique_ptr<engine::Template> tmpl = LocalAssetMgr::Instance().Load_UI(name);
    if (tmpl == nullptr) {
        engine::LogError("无法获得窗口" + name + "资源！");
        allList[name] = nullptr;
        ++m_listsVersion;
        return nullptr;
    }
    engine::GameObject* go = tmpl->Instantiate(&UIRootTwoD::Instance().gameObject());
    go->SetName("Win_" + name);
    // Update steps only active windows, so the new copy stays idle until it is opened.
    go->SetActive(false);
    auto* window = go->GetComponent<BaseWindow>();
    if (window == nullptr) {
        engine::LogError("预制上没有挂对应的脚本:" + name);
        // Nothing can use the copy; it goes, and a later request tries the resource again.
        go->Destroy();
        return nullptr;
    }
    window->OnCreated();
    // The copy was made directly under the interface root; this moves it to the canvas of the
    // layer its WindowInfo names.
    WinSetParent(window);
    allList[name] = window;
    ++m_listsVersion;
    return window;
}

void WindowMgr::WinSetParent(BaseWindow* window) {
    if (window == nullptr) return;
    UIRootTwoD::Instance().SortWindow(window->gameObject(), window->windowInfo().windowType);
}

void WindowMgr::OpenWindow(std::string_view winName) {
    BaseWindow* w = GetWindow(winName);
    if (w == nullptr) {
        engine::LogError("open window fail window is null " + std::string(winName));
        return;
    }
    if (w->hasOpen) return;
    // Runs before the name joins openList, so the window is not closed along with its own group.
    // Group 0 excludes nothing.
    if (const int group = w->windowInfo().group; group != 0) CloseGroupWindow(group);
    openList.emplace_back(winName);
    ++m_listsVersion;
    engine::GameObject& go = w->gameObject();
    // The last sibling lies in front: among 4 children the window gets index 3.
    if (go.Parent() != nullptr) go.SetSiblingIndex(go.Parent()->ChildCount() - 1);
    w->DoOpen();
}

void WindowMgr::CloseWindow(std::string_view winName) {
    BaseWindow* w = GetWindow(winName);
    if (w == nullptr) {
        engine::LogError("open window fail window is null " + std::string(winName));
        return;
    }
    if (!w->hasOpen) return;
    if (auto it = std::find(openList.begin(), openList.end(), winName); it != openList.end()) {
        openList.erase(it);
        ++m_listsVersion;
    }
    w->DoClose(true);
}

void WindowMgr::CloseGroupWindow(int group) {
    // Closing a window can take its name out of openList, which would upset a loop over the list
    // itself, so a copy is walked.
    const std::vector<std::string> open = openList;
    for (const std::string& name : open) {
        BaseWindow* w = GetWindow(name);
        if (w != nullptr && w->windowInfo().group == group) w->CloseWindow();
    }
}

bool WindowMgr::IsOpen(std::string_view name) const {
    return std::find(openList.begin(), openList.end(), name) != openList.end();
}

bool WindowMgr::ScreenHeld() const {
    // The scan below runs again only after a list change; until then the stored answer is
    // returned.
    if (m_heldVersion == m_listsVersion) return m_held;
    m_held = false;
    for (const std::string& name : openList) {
        const auto it = allList.find(name);
        // Looks in allList and not through GetWindow, so that a mere query cannot load a window.
        if (it == allList.end() || it->second == nullptr) continue;
        const WindowType type = it->second->windowInfo().windowType;
        if (type == WindowType::Modal || type == WindowType::System) {
            m_held = true;
            break;
        }
    }
    m_heldVersion = m_listsVersion;
    return m_held;
}

engine::GameObject* WindowMgr::InstantiateUIPrefab(std::string_view name) {
    auto it = m_prefabs.find(name);
    if (it == m_prefabs.end()) {
        RegisterGameUIComponents();
        // A failed load is stored as well, so later requests for that name return null without
        // another attempt.
        it = m_prefabs.emplace(std::string(name), LocalAssetMgr::Instance().Load_UIPrefab(name)).first;
    }
    return it->second ? it->second->Instantiate(&UIRootTwoD::Instance().gameObject()) : nullptr;
}

MaskItemView* WindowMgr::GetMaskView(engine::GameObject& win) {
    MaskItemView* view = nullptr;
    for (auto& m : maskItemViewList) {
        // A mask can be reused once its state is back to None and its object still exists; when
        // none qualifies, a new one is made.
        if (m->State == UIMaskState::None && m->ItemGO != nullptr && !m->ItemGO->IsDestroyed()) {
            view = m.get();
            break;
        }
    }
    if (view == nullptr) {
        engine::GameObject* go = InstantiateUIPrefab("WindowMask");
        if (go == nullptr) return nullptr;
        maskItemViewList.push_back(std::make_unique<MaskItemView>(go));
        view = maskItemViewList.back().get();
    }
    engine::GameObject* maskGo = view->ItemGO;
    maskGo->SetLayer(win.Layer());
    maskGo->SetName("Mask");
    engine::GameObject* parent = win.Parent();
    maskGo->SetParent(parent, false);
    // The mask takes the window's place and the window the one after it: the mask lies directly behind.
    const int index = win.SiblingIndex();
    // With the window at index 2, the mask goes to 2 and the window to 3. The index is read after
    // the mask has joined the parent, since that step may shift the siblings.
    maskGo->SetSiblingIndex(index);
    win.SetSiblingIndex(maskGo->SiblingIndex() + 1);
    view->State = UIMaskState::Use;
    maskGo->SetActive(true);
    return view;
}

bool WindowMgr::Back() {
    // Newest first, skipping Normal and Tips windows: if a Normal, a Modal and a Tips window were
    // opened in that order, the Modal one gets the press. A System window met on the way ends the
    // search.
    for (auto it = openList.rbegin(); it != openList.rend(); ++it) {
        BaseWindow* w = GetWindow(*it);
        if (w == nullptr || !w->hasOpen) continue;
        const WindowType type = w->windowInfo().windowType;
        if (type == WindowType::System) {
            engine::LogInfo("back: " + *it + " covers the screen");
            return false;
        }
        if (type != WindowType::Modal) continue;
        // Copied because OnBack may close the window and erase its entry, leaving the iterator
        // invalid for the log line.
        const std::string name = *it;
        const bool acted = w->OnBack();
        engine::LogInfo("back: " + name + (acted ? " answered" : " waits for an answer"));
        return acted;
    }
    return false;
}

void WindowMgr::Update(float dt) {
    const engine::Input& input = engine::Input::Get();
    // The serial keeps one press from being handled twice when Update runs more than once in an
    // input frame; a second Back could reach the dialog beneath.
    if (input.BackPressed() && input.FrameSerial() != m_backFrame) {
        m_backFrame = input.FrameSerial();
        Back();
    }
    const float unscaled = engine::GetFrameTime().unscaledDeltaTime();
    // A copy: a window's step may open, close or create windows.
    m_stepping.clear();
    for (auto& [name, w] : allList)
        if (w != nullptr && w->gameObject().ActiveInHierarchy()) m_stepping.push_back(w);
    // Activity is checked again here, since the step of an earlier window may have hidden this
    // one.
    for (BaseWindow* w : m_stepping)
        if (w->gameObject().ActiveInHierarchy()) w->OnUpdate(dt, unscaled);
}

void WindowMgr::ConnectGameState() {
    // The hooks capture nothing and look the manager up at each call, so they hold no pointer to
    // it.
    GameStateMgr::Instance().windowHooks.closeGroupWindow = [](int group) { WindowMgr::Instance().CloseGroupWindow(group); };
    GameStateMgr::Instance().windowHooks.openWindow = [](const std::string& name) { WindowMgr::Instance().OpenWindow(name); };
}
