/*
 * Shows the countdown card of the ad now playing, with the state read afresh from AdService at
 * each refresh. Opening notes the remaining time as the full length of the bar, and later updates
 * measure against it. The ad must therefore already be playing when the window opens.
 */
#include "game/ui/AdCardWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/services/AdService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/scene/Util.h"

void AdCardWindow::InitCtrl() {
    engine::GameObject* root = &gameObject();
    txtKind = Util::GetChildControl<engine::ui::Label>(root, "Root/Card/txtKind");
    txtCount = Util::GetChildControl<engine::ui::Label>(root, "Root/Card/txtCount");
    imgFill = Util::GetChildControl<engine::ui::Image>(root, "Root/Card/Bar/Fill");
    btnClose = Util::GetChildControl<engine::ui::Button>(root, "Root/btnClose");
}

void AdCardWindow::OnPreOpen() {
    const engine::AdService& ads = engine::AdService::Get();
    // The lower bound keeps Refresh from dividing by zero when no time is left.
    m_total = std::max(0.001f, static_cast<float>(ads.SecondsLeft()));
    // The ad service's own card speaks the device's words, not the game's texts.
    if (txtKind != nullptr)
        txtKind->SetText(ads.PlayingFormat() == engine::AdFormat::Rewarded ? "Rewarded video" : "Advertisement");
    Refresh();
}

// The button closes the ad at the service; this handler does not close the window itself.
void AdCardWindow::InitMsg() { Listen(btnClose, [] { engine::AdService::Get().Close(); }); }
void AdCardWindow::ClearMsg() { ClearButtons(); }

void AdCardWindow::OnUpdate(float, float) {
    if (hasOpen) Refresh();
}

void AdCardWindow::Refresh() {
    const engine::AdService& ads = engine::AdService::Get();
    const double left = ads.SecondsLeft();
    // Rounded up, so 4.2 seconds left reads "5"; the number disappears once closing is allowed.
    if (txtCount != nullptr) txtCount->SetText(ads.CanClose() ? "" : std::to_string(static_cast<int>(std::ceil(left))));
    // With 15 seconds in total and 6 left, the bar is filled to 1 - 6 / 15 = 0.6.
    if (imgFill != nullptr) imgFill->SetFillAmount(1.0f - static_cast<float>(left) / m_total);
    if (btnClose != nullptr) Util::SetExpandActive(&btnClose->gameObject(), ads.CanClose());
}
