// The base of every window: its hooks, opening and closing with animations, mask and close-on-empty.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class Button;
class CanvasGroup;
} // namespace engine::ui

class WindowInfo;
struct MaskItemView;

/// A window is a piece of interface made from its resource the first time it is asked for and kept for the
/// life of the game: closed, it is only inactive. Every open runs OnPreOpen, InitMsg, the open animation and
/// then OnOpen; every close runs ClearMsg, OnPreClose, the close animation and then OnClose. A window
/// therefore hears messages and button taps only while it is open. Animations run on real time, so they
/// play also while the game is paused.
///
/// Windows derive from BaseWindowWrapper of themselves, are reached through their Instance() and opened and
/// closed only through the window manager.
class BaseWindow : public engine::Component {
public:
    BaseWindow() = default;
    BaseWindow(const BaseWindow& other) : Component(other) {}

    engine::GameObject* emptyClose = nullptr;       ///< the close-on-empty cover, when the window has one
    MaskItemView* mask = nullptr;                   ///< the mask attached while open
    bool hasOpen = false;                           ///< between a successful open and the start of a close
    engine::Tween tweener;                          ///< the running open or close tween
    engine::ui::CanvasGroup* canvasGroup = nullptr; ///< group alpha of the window root

    /// The window's authored settings (a default set when the resource has none).
    WindowInfo& windowInfo();
    /// The class name the window is known by.
    virtual const std::string& WindowName() const = 0;

    virtual void InitCtrl() {}
    virtual void DestroyUI() {}
    virtual void OnPreOpen() {}
    virtual void OnOpen() {}
    virtual void OnPreClose() {}
    /// Detaches the mask and deactivates the window; every override calls it.
    virtual void OnClose();
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void InitBtn() {}
    /// Asks the window manager to close this window (close buttons and close-on-empty call it).
    virtual void CloseWindow();
    /// The back button while this window is the top one: what its close button would do (with the same
    /// refusals: a turning wheel ignores it), or a plain close for a window that closes when tapped around.
    /// False when the window waits for an answer and stays.
    virtual bool OnBack();
    /// Every frame while the window is active (toasts count down, the curtain moves).
    virtual void OnUpdate(float /*dt*/, float /*unscaledDt*/) {}

    void DoOpen();
    void DoClose(bool needPlay);

    /// Creation, once, by the window manager: the close-on-empty cover, InitCtrl and the group alpha.
    void OnCreated();

protected:
    /// Adds a click listener that ClearButtons removes (add in InitMsg, clear in ClearMsg).
    void Listen(engine::ui::Button* button, std::function<void()> onClick);
    void ClearButtons();

private:
    void ResetWindow();
    void PlayOpenAnim();
    void PlayCloseAnim();
    void AddMask();
    void AddClose();
    void KillTween();

    WindowInfo* m_windowInfo = nullptr;
    engine::Tween m_fade;  ///< the fade that runs beside the scale of ScaleAndAlpha
    std::vector<std::pair<engine::ui::Button*, int>> m_listeners;
};
