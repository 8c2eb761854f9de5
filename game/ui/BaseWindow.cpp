/*
 * Runs a window through creation, opening and closing. DoOpen resets the root, lets the derived
 * window fill itself and start listening, activates the object, then animates; DoClose goes the
 * other way and deactivates it at the end. The two animations share the tweener and m_fade
 * handles, and starting either one kills what the other left running. OnOpen and OnClose are
 * reached from the end of the tween, or at once when there is nothing to animate. OnCreated has to
 * come before the first open, because it supplies the canvasGroup that the fades write to.
 */
#include "game/ui/BaseWindow.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISystem.h"
#include "game/ui/MaskItemView.h"
#include "game/ui/WindowInfo.h"
#include "game/ui/WindowMgr.h"

WindowInfo& BaseWindow::windowInfo() {
    if (m_windowInfo == nullptr) {
        m_windowInfo = gameObject().GetComponent<WindowInfo>();
        // A resource without settings behaves as a fresh set would.
        if (m_windowInfo == nullptr) m_windowInfo = gameObject().AddComponent<WindowInfo>();
    }
    return *m_windowInfo;
}

// InitCtrl runs after the cover is made but before canvasGroup is looked up, so an override cannot
// count on canvasGroup yet.
void BaseWindow::OnCreated() {
    AddClose();
    InitCtrl();
    canvasGroup = gameObject().GetComponent<engine::ui::CanvasGroup>();
    if (canvasGroup == nullptr) canvasGroup = gameObject().AddComponent<engine::ui::CanvasGroup>();
}

// Comes at the end of the close animation, so the mask stays up while the window is still moving
// or fading.
void BaseWindow::OnClose() {
    if (mask != nullptr) {
        mask->Release();
        mask = nullptr;
    }
    gameObject().SetActive(false);
}

void BaseWindow::CloseWindow() { WindowMgr::Instance().CloseWindow(WindowName()); }

bool BaseWindow::OnBack() {
    for (const char* path : {"Root/BG/btnClose", "Root/btnClose"}) {
        engine::GameObject* close = gameObject().Find(path);
        if (close == nullptr || !close->ActiveInHierarchy()) continue;
        // Through the button, as a finger on it: whatever the window checks before it closes still holds.
        return engine::ui::Tap(*close).ok;
    }
    if (!windowInfo().closeOnEmpty) return false;
    CloseWindow();
    return true;
}

// OnPreOpen and InitMsg run while a closed window is still inactive, so its content is ready
// before it shows. With OpenAnimType::None, OnOpen runs inside PlayOpenAnim, before AddMask has
// attached the mask.
void BaseWindow::DoOpen() {
    hasOpen = true;
    ResetWindow();
    OnPreOpen();
    InitMsg();
    gameObject().SetActive(true);
    PlayOpenAnim();
    AddMask();
}

// Listeners go first, so messages and taps are no longer handled while the close animation plays.
void BaseWindow::DoClose(bool needPlay) {
    hasOpen = false;
    ClearMsg();
    OnPreClose();
    if (needPlay) {
        PlayCloseAnim();
    } else {
        KillTween();
        OnClose();
    }
}

// Undoes what a close animation leaves behind: the root at defaultPos, at scale 0 or at alpha 0.
void BaseWindow::ResetWindow() {
    gameObject().transform().SetLocalPosition(windowInfo().openPos);
    gameObject().transform().SetLocalScale(engine::Vec3(1.0f));
    if (canvasGroup != nullptr) canvasGroup->SetAlpha(1.0f);
}

void BaseWindow::AddMask() {
    if (!windowInfo().mask) return;
    // A window reopened during its close animation never reached OnClose and still holds its old
    // mask.
    if (mask != nullptr) {
        mask->Release();
        mask = nullptr;
    }
    mask = WindowMgr::Instance().GetMaskView(gameObject());
}

void BaseWindow::AddClose() {
    if (!windowInfo().closeOnEmpty || emptyClose != nullptr) return;
    engine::GameObject* cover = WindowMgr::Instance().InstantiateUIPrefab("WindowClose");
    if (cover == nullptr) return;
    cover->SetLayer(gameObject().Layer());
    cover->SetName("EmptyClose");
    cover->SetParent(&gameObject(), false);
    // First among the siblings means drawn behind the window's content, so the cover gets only the
    // taps that miss it.
    cover->SetSiblingIndex(0);
    emptyClose = cover;
    if (auto* button = cover->GetComponent<engine::ui::Button>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { CloseWindow(); });
    }
}

void BaseWindow::Listen(engine::ui::Button* button, std::function<void()> onClick) {
    if (button == nullptr) return;
    // The handle is kept with its button because ClearButtons needs both to remove exactly this
    // listener.
    m_listeners.emplace_back(button, button->onClick.AddListener(std::move(onClick)));
}

void BaseWindow::ClearButtons() {
    for (auto& [button, handle] : m_listeners) button->onClick.RemoveListener(handle);
    m_listeners.clear();
}

void BaseWindow::KillTween() {
    if (tweener) tweener.Kill();
    if (m_fade) m_fade.Kill();
    tweener = {};
    m_fade = {};
}

namespace {

engine::Tween Fade(engine::ui::CanvasGroup* group, float from, float to, float duration) {
    // With a null group the tween still runs its full time, so a completion set on it still
    // arrives.
    return engine::TweenManager::Get().Value(from, to, duration, [group](float a) {
        if (group != nullptr) group->SetAlpha(a);
    });
}

} // namespace

void BaseWindow::PlayOpenAnim() {
    KillTween();
    const WindowInfo& info = windowInfo();
    engine::Transform& tr = gameObject().transform();
    auto& tweens = engine::TweenManager::Get();
    const float t = info.animTime;
    switch (info.openAnimType) {
    case OpenAnimType::None: OnOpen(); return;
    case OpenAnimType::Custom:
        engine::LogError("未实现");
        OnOpen();
        return;
    case OpenAnimType::Position:
        tr.SetLocalPosition(info.defaultPos);
        tweener = tweens.Move(tr, info.openPos, t, true);
        break;
    case OpenAnimType::Scale:
        tr.SetLocalScale(engine::Vec3(0.0f));
        tweener = tweens.Scale(tr, 1.0f, t);
        break;
    case OpenAnimType::Alpha:
        if (canvasGroup != nullptr) canvasGroup->SetAlpha(0.0f);
        tweener = Fade(canvasGroup, 0.0f, 1.0f, t);
        break;
    case OpenAnimType::ScaleAndAlpha:
        if (canvasGroup != nullptr) canvasGroup->SetAlpha(0.0f);
        tr.SetLocalScale(engine::Vec3(0.0f));
        // Set to real time here because the shared tail below only configures tweener.
        m_fade = Fade(canvasGroup, 0.0f, 1.0f, t).SetUnscaled();
        tweener = tweens.Scale(tr, 1.0f, t);
        break;
    }
    tweener.SetUnscaled().OnComplete([this] {
        // Cleared before OnOpen, so that a tween OnOpen starts, for example by closing the window,
        // keeps its handle.
        tweener = {};
        OnOpen();
    });
}

void BaseWindow::PlayCloseAnim() {
    KillTween();
    const WindowInfo& info = windowInfo();
    engine::Transform& tr = gameObject().transform();
    auto& tweens = engine::TweenManager::Get();
    const float t = info.animTime;
    // Fading from the current alpha avoids a jump when the window is closed halfway through its
    // opening fade.
    const float alpha = canvasGroup != nullptr ? canvasGroup->Alpha() : 1.0f;
    switch (info.closeAnimType) {
    case OpenAnimType::None: OnClose(); return;
    case OpenAnimType::Custom:
        engine::LogError("未实现");
        OnClose();
        return;
    case OpenAnimType::Position:
        tr.SetLocalPosition(info.openPos);
        tweener = tweens.Move(tr, info.defaultPos, t, true);
        break;
    case OpenAnimType::Scale: tweener = tweens.Scale(tr, 0.0f, t); break;
    case OpenAnimType::Alpha: tweener = Fade(canvasGroup, alpha, 0.0f, t); break;
    case OpenAnimType::ScaleAndAlpha:
        m_fade = Fade(canvasGroup, alpha, 0.0f, t).SetUnscaled();
        tweener = tweens.Scale(tr, 0.0f, t);
        break;
    }
    tweener.SetUnscaled().OnComplete([this] {
        tweener = {};
        OnClose();
    });
}
