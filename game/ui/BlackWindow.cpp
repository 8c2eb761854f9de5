/*
 * Moves the curtain with one value, timer, that Place turns into both height and alpha. OpenBlack
 * starts it at 1 and OnUpdate counts down to 0, then runs the action; CloseBlack counts it back up
 * to 1 and the window closes. Without AutoClose the caller has to call CloseBlack.
 */
#include "game/ui/BlackWindow.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/ToolMgr.h"
#include "game/scene/Util.h"

void BlackWindow::InitCtrl() {
    BlackImg = Util::GetChildControl<engine::ui::Image>(&gameObject(), "BlackImg");
    BlackTR = Util::GetChildControl<engine::ui::RectTransform>(&gameObject(), "BlackImg");
}

float BlackWindow::GetUIWindowHeight() const {
    const glm::ivec2 screen = engine::Input::Get().ScreenSize();
    // Without a usable screen size 16:9 is assumed: 750 * 16 / 9 is about 1333 units.
    if (screen.x <= 0 || screen.y <= 0) return UIWidth * 16.0f / 9.0f;
    return UIWidth * static_cast<float>(screen.y) / static_cast<float>(screen.x);
}

void BlackWindow::Place(float offsetRate, float alpha) {
    if (BlackTR != nullptr) BlackTR->SetAnchoredPosition({0.0f, GetUIWindowHeight() * offsetRate});
    Util::SetAlpha(BlackImg, alpha);
}

void BlackWindow::OpenBlack(std::function<void()> act, bool autoClose, float speed) {
    timer = 1;
    WindowMgr::Instance().OpenWindow<BlackWindow>();
    action = std::move(act);
    AutoClose = autoClose;
    Speed = speed;
    IsOpen = true;
    IsWorking = true;
    Place(1.0f, 0.0f);
}

void BlackWindow::OnOpen() { Place(1.0f, 0.0f); }

void BlackWindow::CloseBlack() {
    timer = 0;
    Place(0.0f, 1.0f);
    IsOpen = false;
    IsWorking = true;
}

void BlackWindow::OnUpdate(float dt, float) {
    if (!IsWorking) return;
    if (IsOpen) {
        // At Speed 0.5 the full travel takes two seconds.
        timer -= Speed * dt;
        if (timer <= 0) {
            timer = 0;
            IsWorking = false;
            ToolMgr::DelayCallBack([this] {
                if (action) action();
                if (AutoClose) CloseBlack();
            });
        }
        Place(timer, 1 - timer);
    } else {
        // After a frame of 0.02 s, one of 0.3 s exceeds 0.2 and is held; the next is compared with
        // 0.3.
        if (dt > 10 * lastdeltaTime) {
            // A spike after the heavy change: hold the curtain this frame, and measure from this one.
            lastdeltaTime = dt;
            return;
        }
        Place(timer, 1 - timer);
        timer += dt * Speed;
        if (timer >= 1) {
            IsWorking = false;
            WindowMgr::Instance().CloseWindow<BlackWindow>();
            timer = 1;
        }
    }
    lastdeltaTime = dt;
}
