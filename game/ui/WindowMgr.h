// The window manager: creates windows by class name, opens and closes them, groups and pooled masks.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "game/frame/Singleton.h"
#include "game/ui/MaskItemView.h"
#include "game/ui/WindowClassName.h"

class BaseWindow;

/// Every dialog, pop-up and overlay is a window made from the resource "ui/Win_" + its class name the first
/// time it is asked for, and kept (inactive while closed) for the life of the game. Opening a window closes
/// the other members of its group, puts it on top of its layer canvas and, for a modal one, slides a
/// dimming mask in directly behind it.
class WindowMgr : public Singleton<WindowMgr> {
public:
    /// Every window ever created by name; a name whose creation failed maps to nullptr. Changed only by the
    /// manager's own operations (ScreenHeld keeps its answer until they change the lists).
    std::map<std::string, BaseWindow*, std::less<>> allList;
    /// Names of the open windows, in the order they were opened; changed only by the manager, as allList.
    std::vector<std::string> openList;
    /// Every mask object ever created.
    std::vector<std::unique_ptr<MaskItemView>> maskItemViewList;

    void Init() {}
    /// Forgets every window and mask without closing or destroying anything.
    void Clear();

    template <class T>
    void OpenWindow() {
        OpenWindow(WindowClassName<T>());
    }
    void OpenWindow(std::string_view winName);
    template <class T>
    void CloseWindow() {
        CloseWindow(WindowClassName<T>());
    }
    void CloseWindow(std::string_view winName);
    void CloseGroupWindow(int group);

    /// The window of that name, created on first request (nullptr when it cannot be made).
    BaseWindow* GetWindow(std::string_view name);
    BaseWindow* InstantiateWin(std::string_view winName);
    void WinSetParent(BaseWindow* window);
    /// A free mask (or a new one), placed directly behind the window.
    MaskItemView* GetMaskView(engine::GameObject& win);
    /// A UI piece from "ui/Prefab/" + name (the mask and the close-on-empty cover), its template kept.
    engine::GameObject* InstantiateUIPrefab(std::string_view name);

    bool IsOpen(std::string_view name) const;
    /// The back button (Escape, the phone's back key): the top modal window answers it (OnBack), one window
    /// per press. With no such window open, or while a system window covers the screen (the loading
    /// screen, the curtain of a factory switch, a video), it does nothing. True when a window acted.
    bool Back();
    /// A dialog or a system window (a video, the curtain, loading) is open over the HUD: offers that come
    /// by themselves wait until it has gone.
    bool ScreenHeld() const;
    /// Steps the windows that move on their own (toasts, the black curtain) once per frame.
    void Update(float dt);

    /// Connects the game-state switch to the window manager.
    static void ConnectGameState();

private:
    std::map<std::string, std::unique_ptr<engine::Template>, std::less<>> m_prefabs;
    std::vector<BaseWindow*> m_stepping;  ///< reused every frame
    uint64_t m_backFrame = 0;             ///< the input frame whose back press was answered
    /// Grows whenever allList or openList change; ScreenHeld's answer is kept for one value of it (it is
    /// asked several times a frame, by tips, flying rewards and the guide's hands).
    uint64_t m_listsVersion = 1;
    mutable uint64_t m_heldVersion = 0;
    mutable bool m_held = false;
};
