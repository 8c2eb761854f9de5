/*
 * Runs a spin from the button to the payout. OnSpinClick asks for a video, whose reward callback
 * is StartSpin; that draws the prize, turns the wheel by a tween and leaves the payment to
 * OnSpinEnd when the tween completes. The tweener field is the shared sign of a running spin, and
 * the click handlers do nothing while it is active. RefreshList must have placed the segments
 * before a spin, because the stopping angle is read from them.
 */
#include "game/progression/wheel/SpinWindow.h"

#include <any>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/frame/RefDataTypes.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/RefSpin.h"
#include "game/progression/wheel/SpinMgr.h"
#include "game/scene/Util.h"
#include "game/services/MyAdManager.h"
#include "game/services/NoAdsMgr.h"

void SpinWindow::InitCtrl() {
    engine::GameObject* root = &gameObject();
    btnClose = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnClose");
    btnSpin = Util::GetChildControl<engine::ui::Button>(root, "Root/BG/btnHire");
    spinParent = Util::GetChild(root, "Root/BG/spinBg");
    txtPlus = Util::GetChildControl<engine::ui::Label>(root, "Root/BG/txtPlus");
    // Emptied first so that a second InitCtrl does not double the segments. The children's order
    // matters: RefreshList gives child i the prize i.
    viewList.clear();
    if (spinParent == nullptr) return;
    for (int i = 0; i < spinParent->ChildCount(); ++i)
        viewList.emplace_back(spinParent->GetChild(i));
}

void SpinWindow::OnPreOpen() {
    RefreshList();
    RefreshPlus();
}

void SpinWindow::InitMsg() {
    Listen(btnClose, [this] { OnCloseClick(); });
    Listen(btnSpin, [this] { OnSpinClick(); });
    Send::RegisterMsg(SendType::RewadPlusCountChange, this, &SpinWindow::OnPlusChange);
    Send::RegisterMsg(SendType::RefreshSecondTime, this, &SpinWindow::OnPlusChange);
}

void SpinWindow::ClearMsg() {
    ClearButtons();
    Send::UnregisterMsg(SendType::RewadPlusCountChange, this, &SpinWindow::OnPlusChange);
    Send::UnregisterMsg(SendType::RefreshSecondTime, this, &SpinWindow::OnPlusChange);
}

void SpinWindow::RefreshList() {
    const auto& infos = SpinMgr::Instance().infoList;
    const int n = static_cast<int>(infos.size());
    for (int i = 0; i < static_cast<int>(viewList.size()); ++i) {
        if (i < n) {
            // The prizes share the circle evenly: with 8 of them the step is -45 degrees, so
            // segment 2 sits at -90. Division by n is reached only when i < n, so n is never 0
            // here.
            viewList[i].SetData(&infos[i], static_cast<float>(i) * (-360.0f / static_cast<float>(n)));
        } else {
            viewList[i].Clear();
        }
    }
}

void SpinWindow::RefreshPlus() {
    if (txtPlus == nullptr) return;
    const NoAdsMgr& caps = NoAdsMgr::Instance();
    // With a limit of 5 and 2 videos used, the label ends in "3/5"; at 5 used it reads "0/5" and
    // the button is drawn as unable to act.
    const int m = caps.GetMaxLimitCount(AdType::Spin);
    const int u = caps.GetRewardPlusCount(AdType::Spin);
    // Redrawn every second, so a change of language reaches it too.
    txtPlus->SetText(RefLanguage::GetValue("Free Ads:") + " " + std::to_string(m - u) + "/" + std::to_string(m));
    // With no spins left today the button looks it; tapped, it still says why.
    Util::ShowCanAct(btnSpin, m - u > 0);
}

void SpinWindow::OnSpinClick() {
    if (IsSpinning()) return;
    MyAdManager::Instance().ShowRewardAD(AdType::Spin, [this] { StartSpin(); });
}

void SpinWindow::OnCloseClick() {
    if (IsSpinning()) return;
    CloseWindow();
}

void SpinWindow::StartSpin() {
    // One spin at a time: the tweener is overwritten below, and the console calls this method
    // without passing through OnSpinClick.
    if (IsSpinning()) return;
    const int index = SpinMgr::Instance().GetSpinIndex();
    // Set before the wheel moves, because the console reads it as soon as this method returns.
    lastIndex = index;
    engine::LogInfo("Get Spin: " + std::to_string(index));
    // The video can end after the window has gone: the watched video still pays, without the wheel.
    if (!hasOpen || spinParent == nullptr) {
        OnSpinEnd(index);
        return;
    }
    float a = 0.0f;
    for (const SpinView& view : viewList)
        if (view.spinInfo != nullptr && view.spinInfo->refSpin->Index == index) a = view.angle;
    engine::Transform& wheel = spinParent->transform();
    // The wheel rests where the last spin left it, so the turn is measured from there. For a
    // segment at -45 and a wheel at 90 the turn is 45 - 90 + 1080 = 1035, ending at 1125, which is
    // 45 after three whole turns.
    const float z = wheel.LocalEulerAngles().z;
    // Three whole turns and then the way round to the drawn segment, so the wheel ends at -a.
    tweener = engine::TweenManager::Get()
                  .RotateBy(wheel, {0.0f, 0.0f, (-a - z) + 1080.0f}, kSpinSeconds)
                  .SetUnscaled()
                  .LinkTo(*spinParent)
                  .OnComplete([this, index] {
                      // Cleared before the payout, so that IsSpinning no longer reports this spin
                      // to anything the payout sets off.
                      tweener = engine::Tween();
                      OnSpinEnd(index);
                  });
}

void SpinWindow::OnSpinEnd(int index) {
    const SpinInfo* info = SpinMgr::Instance().GetSpinInfo(index);
    // Index 0, which GetSpinIndex returns when nothing can be drawn, ends here unless a row has
    // that Index: it is logged and nothing is paid.
    if (info == nullptr) {
        engine::LogError("SpinWindow: no prize row " + std::to_string(index));
        return;
    }
    const double value = info->GetRewardValue();
    info->GetReward();
    const engine::Vec3 at = gameObject().transform().Position();
    if (info->refSpin->RewardType == RewardType::Diamond) {
        // Diamonds pass their own count, cut to a whole number, since the message carries an int.
        Send::SendMsg(SendType::ShowFlyCoin,
                      {std::any(CurrencyType::Diamond), std::any(at), std::any(static_cast<int>(value))});
    } else {
        Send::SendMsg(SendType::ShowFlyCoin, {std::any(CurrencyType::Cash), std::any(at), std::any(20)});
    }
}
