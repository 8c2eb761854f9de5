// The toast: a short message that shows itself for a moment and closes again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/anim/Animator.h"
#include "game/frame/CoDelegator.h"
#include "game/scene/AnimatorTool.h"
#include "game/scene/Util.h"
#include "game/ui/BaseWindowWrapper.h"

/// A toast shows a localized message for `closeTime` seconds, then plays its "Close" animation for half a
/// second and closes. A second message while one is showing only replaces the text: the countdown goes on.
/// The close button cuts the wait short. The two toasts of the game (the general one and the one of the
/// advertising side) are separate windows built on this.
///
/// Children: "Root/imgBG/txtTitle" (the text), "Root/imgBG" (the animator), "Root/btnClose".
template <class T>
class ToastWindow : public BaseWindowWrapper<T> {
public:
    ToastWindow() = default;
    ToastWindow(const ToastWindow& other) : BaseWindowWrapper<T>(other) {}

    engine::ui::Label* txtTitle = nullptr;
    engine::Animator* m_anim = nullptr;
    engine::ui::Button* btnClose = nullptr;
    float curTime = 0;
    float closeTime = 1.5f;
    std::optional<engine::RoutineHandle> coDelay;  ///< the pending closing routine

    static constexpr float kClosingSeconds = 0.5f;

    /// Shows the localized text of the key `titleStr`, formatted with `objs`.
    void ShowTip(const std::string& titleStr, const std::vector<std::string>& objs = {}) {
        Util::SetTextFormat(txtTitle, titleStr, objs);
        WindowMgr::Instance().OpenWindow<T>();
    }

    void InitCtrl() override {
        engine::GameObject* root = &this->gameObject();
        txtTitle = Util::GetChildControl<engine::ui::Label>(root, "Root/imgBG/txtTitle");
        m_anim = Util::GetChildControl<engine::Animator>(root, "Root/imgBG");
        btnClose = Util::GetChildControl<engine::ui::Button>(root, "Root/btnClose");
    }
    void OnPreOpen() override { curTime = 0; }
    void OnOpen() override {
        if (m_anim != nullptr) AnimatorTool::AnimationStop(m_anim);
        if (coDelay) {
            CoDelegator::StopCoroutine(*coDelay);
            coDelay.reset();
        }
    }
    void InitMsg() override { this->Listen(btnClose, [this] { OnCloseClick(); }); }
    void ClearMsg() override { this->ClearButtons(); }

    void OnUpdate(float dt, float) override {
        if (coDelay) return;
        curTime += dt;
        if (curTime < closeTime) return;
        curTime = 0;
        if (m_anim != nullptr) m_anim->SetTrigger("Close");
        coDelay = CoDelegator::StartCoroutine(CoClose(), "ToastClose");
    }

    void OnCloseClick() {
        if (!coDelay) curTime = closeTime;
    }

private:
    engine::Routine CoClose() {
        co_await engine::WaitSeconds(kClosingSeconds);
        coDelay.reset();
        WindowMgr::Instance().CloseWindow<T>();
    }
};
