/*
 * Shows the unlock controls for the floor that the factory's GetLastFloor returns, and passes the
 * player's taps on to that floor. SetData supplies the factory; RefreshUI then picks the floor,
 * moves the holder canvas to its anchor and shows one of three groups according to the floor's
 * state. Taps change the floor through FloorInfo and end in another RefreshUI, so the state is
 * always read back from the floor. Gold and diamond messages update only the marks and the button
 * animation. The newest overlay built is the one Current returns.
 */
#include "game/ui/FactoryUI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FloorInfo.h"
#include "game/frame/CoDelegator.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/harbour/FactoryUIPosData.h"
#include "game/scene/Util.h"
#include "game/services/MyAdManager.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/OverlayCanvas.h"

using engine::GameObject;

namespace {

// The prefixes end in a slash because Under joins the two parts without adding one.
constexpr const char* kPermit = "TimeLock/BuildingPermit/";
constexpr const char* kPending = "TimeLock/BuildingPermitPending/";

std::string Under(const char* group, const char* path) {
    return std::string(group) + path;
}

void Toast(const char* key) {
    if (MsgTipWindow* tip = MsgTipWindow::Instance()) tip->ShowTip(key);
}

void SetScale(engine::Animator* anim, bool on) {
    if (anim == nullptr || !anim->gameObject().ActiveInHierarchy()) return;
    // Written only on a change, so repeated refreshes leave a running animation as it is.
    if (anim->GetBool("Scale") != on) anim->SetBool("Scale", on);
}

// Returns a reference, so that the constructor and the destructor can assign the pointer through
// it.
FactoryUI*& CurrentOverlay() {
    static FactoryUI* current = nullptr;
    return current;
}

} // namespace

FactoryUI* FactoryUI::Current() {
    return CurrentOverlay();
}

// Falls back to the origin when there is no holder or it has no Canvas, so a caller cannot tell
// that case from a real point at zero.
engine::Vec3 FactoryUI::WorldPoint() const {
    const auto* canvas = m_holder != nullptr ? m_holder->GetComponent<engine::ui::Canvas>() : nullptr;
    return canvas != nullptr ? canvas->WorldPoint() : engine::Vec3(0.0f);
}

FactoryUI::FactoryUI(GameObject* overlay) : ItemGO(overlay) {
    CurrentOverlay() = this;
    Trans = overlay != nullptr ? &overlay->transform() : nullptr;
    Lock = Util::GetChild(overlay, "Lock");
    txtCost = Util::GetChildControl<engine::ui::Label>(overlay, "Lock/btnUpgrade/Text");
    btnUnlock = Util::GetChildControl<engine::ui::Button>(overlay, "Lock/btnUpgrade");
    animUnlock = Util::GetChildControl<engine::Animator>(overlay, "Lock/btnUpgrade");
    btnUnlockImg = Util::GetChild(overlay, "Lock/btnUpgrade/Not");
    TimeLock = Util::GetChild(overlay, "TimeLock");
    BuildingPermit = Util::GetChild(overlay, "TimeLock/BuildingPermit");
    txtBuildingCost = Util::GetChildControl<engine::ui::Label>(overlay, Under(kPermit, "btnUpgrade/Text"));
    btnBuilding = Util::GetChildControl<engine::ui::Button>(overlay, Under(kPermit, "btnUpgrade"));
    animBuildingUnlock = Util::GetChildControl<engine::Animator>(overlay, Under(kPermit, "btnUpgrade"));
    SkipBuildingNot = Util::GetChild(overlay, Under(kPermit, "btnUpgrade/Not"));
    BuildingPermitPending = Util::GetChild(overlay, "TimeLock/BuildingPermitPending");
    txtTime = Util::GetChildControl<engine::ui::Label>(overlay, Under(kPending, "TextTime"));
    txtSkipCost = Util::GetChildControl<engine::ui::Label>(overlay, Under(kPending, "btnDiamond/Text"));
    btnAD = Util::GetChildControl<engine::ui::Button>(overlay, Under(kPending, "btnSkip"));
    btnSkip = Util::GetChildControl<engine::ui::Button>(overlay, Under(kPending, "btnDiamond"));
    SkipNot = Util::GetChild(overlay, Under(kPending, "btnDiamond/Not"));
    ConfirmObj = Util::GetChild(overlay, "Conform");
    ConfirmBtn = Util::GetChildControl<engine::ui::Button>(overlay, "Conform/btnUpgrade");
    // The overlay lives as long as the game: its listeners are never removed.
    if (btnUnlock != nullptr) btnUnlock->onClick.AddListener([this] { OnUnlockClick(); });
    if (btnBuilding != nullptr) btnBuilding->onClick.AddListener([this] { OnBuildingUnlockClick(); });
    if (btnAD != nullptr) btnAD->onClick.AddListener([this] { OnADClick(); });
    if (btnSkip != nullptr) btnSkip->onClick.AddListener([this] { OnSkipClick(); });
    if (ConfirmBtn != nullptr) ConfirmBtn->onClick.AddListener([this] { ConfirmUpgrade(); });
    // The overlay hangs under a holder canvas of its own, and the two are switched together. The
    // holder stays hidden until SetData.
    m_holder = OverlayCanvas::Create("Factory");
    OverlayCanvas::Hang(overlay, m_holder);
    Util::SetExpandActive(m_holder, false);
}

// Only the bus and the routines are touched: the overlay's objects may already be gone.
FactoryUI::~FactoryUI() {
    // A newer overlay may already have taken the place, and its pointer must survive this one's
    // end.
    if (CurrentOverlay() == this) CurrentOverlay() = nullptr;
    Send::UnregisterMsg(SendType::GoldChange, this, &FactoryUI::OnGoldChange);
    Send::UnregisterMsg(SendType::DiamondChange, this, &FactoryUI::OnDiamondChange);
    // The waiting routine holds this, so it must not run after the destructor.
    if (CoDelayAnim) CoDelegator::StopCoroutine(*CoDelayAnim);
}

void FactoryUI::SetData(SampleView::FactoryView* view, ::FactoryInfo* factory) {
    FactoryView = view;
    FactoryInfo = factory;
    SetExpandActive(true);
    RefreshUI();
    RefreshAnim();
    FreshBtnNot();
    FreshDiamondBtnNot();
    // SetData may be called again for another factory without a ClearData between; the flag keeps
    // the handlers registered once.
    if (!m_subscribed) {
        Send::RegisterMsg(SendType::GoldChange, this, &FactoryUI::OnGoldChange);
        Send::RegisterMsg(SendType::DiamondChange, this, &FactoryUI::OnDiamondChange);
        m_subscribed = true;
    }
}

void FactoryUI::ClearData() {
    Send::UnregisterMsg(SendType::GoldChange, this, &FactoryUI::OnGoldChange);
    Send::UnregisterMsg(SendType::DiamondChange, this, &FactoryUI::OnDiamondChange);
    m_subscribed = false;
    SetExpandActive(false);
}

void FactoryUI::OnGoldChange(const SendArgs&) {
    RefreshAnim();
    FreshBtnNot();
}

void FactoryUI::OnDiamondChange(const SendArgs&) {
    FreshDiamondBtnNot();
}

void FactoryUI::SetExpandActive(bool active) {
    Util::SetExpandActive(ItemGO, active);
    Util::SetExpandActive(m_holder, active);
}

// More than a test: it picks the floor again and schedules the button animation, so FloorInfo may
// point to another floor after the call.
bool FactoryUI::IsCanRefresh() {
    if (FactoryInfo == nullptr) {
        engine::LogError("FactoryInfo is null!");
        return false;
    }
    FloorInfo = FactoryInfo->GetLastFloor(false);
    RefreshAnim();
    return FloorInfo != nullptr;
}

// Needs a non-null FloorInfo; its callers have been through IsCanRefresh first.
void FactoryUI::ShowPrice(engine::ui::Label* label) const {
    const double price = FloorInfo->GetUnlockCost();
    if (price <= 0.0)
        Util::SetText(label, "Free");
    else
        Util::SetText(label, price);
}

void FactoryUI::RefreshUI() {
    if (!IsCanRefresh()) {
        SetExpandActive(false);
        return;
    }
    // Has to come before RefreshUnlock, which gives up while ItemGO is inactive in the hierarchy.
    SetExpandActive(true);
    // Lock, TimeLock and Conform stand together at the floor's anchor: the canvas moves there.
    if (engine::Transform* anchor =
            FactoryUIPosData::Instance().GetMoveHelp(FloorInfo->GetFloorID(), FactoryInfo->FactoryID))
        OverlayCanvas::PlaceAt(m_holder, anchor->Position());
    const FloorState s = FloorInfo->State;
    // permit chooses TimeLock over Lock. A floor in state Lock with TotalUnlockTime 0 shows Lock,
    // and with 30 it shows TimeLock. CompleteCutDown never sets permit, so exactly one of the
    // three groups is shown.
    bool permit = false;
    if (s == FloorState::Unlock || s == FloorState::WaitCutDown) {
        permit = true;
        RefreshUnlock();
    } else {
        ShowPrice(txtCost);
        if (FloorInfo->TotalUnlockTime > 0.0f && s == FloorState::Lock) {
            permit = true;
            RefreshUnlock();
        }
    }
    Util::SetExpandActive(Lock, s != FloorState::CompleteCutDown && !permit);
    Util::SetExpandActive(TimeLock, permit);
    Util::SetExpandActive(ConfirmObj, s == FloorState::CompleteCutDown);
    FreshBtnNot();
    FreshDiamondBtnNot();
}

// Chooses between the two halves of TimeLock: the price before the countdown has started, the
// remaining time and skip cost while it runs.
void FactoryUI::RefreshUnlock() {
    if (ItemGO == nullptr || !ItemGO->ActiveInHierarchy() || !IsCanRefresh()) return;
    const bool waiting = FloorInfo->State == FloorState::WaitCutDown;
    Util::SetExpandActive(BuildingPermit, !waiting);
    Util::SetExpandActive(BuildingPermitPending, waiting);
    if (waiting)
        RefreshWaitCutDown();
    else
        ShowPrice(txtBuildingCost);
}

// Fractions are dropped and negative input counts as zero: 3725.9 becomes 3725 and gives
// "1:02:05", and -4 gives "0:00:00". Hours are neither padded nor wrapped at 24.
std::string FactoryUI::FormatRemaining(double seconds) {
    const auto total = static_cast<std::int64_t>(std::max(0.0, std::floor(seconds)));
    const std::int64_t hours = total / 3600;
    const int minutes = static_cast<int>(total / 60 % 60);
    const int secs = static_cast<int>(total % 60);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%lld:%02d:%02d", static_cast<long long>(hours), minutes, secs);
    return buf;
}

void FactoryUI::RefreshWaitCutDown() {
    if (FloorInfo == nullptr) return;
    // TotalUnlockTime is in minutes, hence the 60. With 30 minutes and a progress of 0.25, 0.75 *
    // 30 * 60 leaves 1350 seconds, shown as "0:22:30".
    const double remaining = (1.0 - FloorInfo->GetUnlockTimeProgress()) * FloorInfo->TotalUnlockTime * 60.0;
    if (txtTime != nullptr) txtTime->SetText(FormatRemaining(remaining));
    Util::SetText(txtSkipCost, FloorInfo->GetSkipUnlockTimeCost());
}

void FactoryUI::FreshBtnNot() {
    if (FloorInfo == nullptr) {
        Util::SetExpandActive(SkipBuildingNot, false);
        return;
    }
    // A balance equal to the price is enough, so the mark appears only when the price is strictly
    // higher.
    const bool tooDear = FloorInfo->GetUnlockCost() > CurrencyMgr::Instance().Gold();
    Util::SetExpandActive(btnUnlockImg, tooDear);
    Util::SetExpandActive(SkipBuildingNot, tooDear);
}

void FactoryUI::FreshDiamondBtnNot() {
    const bool tooDear =
        FloorInfo != nullptr && CurrencyMgr::Instance().Diamond() < FloorInfo->GetSkipUnlockTimeCost();
    Util::SetExpandActive(SkipNot, tooDear);
}

// Stops a waiting update before scheduling a new one, so several refreshes in a row end in a
// single update. The floor is read when that update runs, which lets it see the latest one.
void FactoryUI::RefreshAnim() {
    if (CoDelayAnim) CoDelegator::StopCoroutine(*CoDelayAnim);
    CoDelayAnim = ToolMgr::DelayCallBack([this] {
        // The routine is finishing, so its handle is dropped; otherwise the next RefreshAnim would
        // try to stop it.
        CoDelayAnim.reset();
        const bool can = FloorInfo != nullptr && FloorInfo->CanUnlock();
        SetScale(animUnlock, can);
        SetScale(animBuildingUnlock, can);
    });
}

// Both unlock buttons end here. A missing floor gets the same toast as one that cannot be
// unlocked.
void FactoryUI::Unlock(bool /*isBuilding*/) {
    if (FloorInfo != nullptr && FloorInfo->CanUnlock())
        Upgrade(false);
    else
        Toast("Not much cash");
}

void FactoryUI::Upgrade(bool adSelectCard) {
    if (FloorInfo == nullptr) return;
    FloorInfo->TryUnlock(false, adSelectCard);
    // Runs whatever TryUnlock did, because the floor's state decides which group is shown next.
    RefreshUI();
}

void FactoryUI::OnUnlockClick() {
    Unlock(false);
}
void FactoryUI::OnBuildingUnlockClick() {
    Unlock(true);
}

void FactoryUI::OnADClick() {
    // Nothing changes on the tap itself; the floor is skipped ahead only when the ad manager calls
    // back.
    MyAdManager::Instance().ShowRewardAD(AdType::skip_unlock_time, [this] { SuccessAD(); });
}

void FactoryUI::SuccessAD() {
    if (FloorInfo == nullptr) return;
    FloorInfo->TrySkipUnlockTime(UnLockType::AD);
    RefreshUI();
}

void FactoryUI::OnSkipClick() {
    if (FloorInfo == nullptr) return;
    if (FloorInfo->CanSkipUnlockTime()) {
        FloorInfo->TrySkipUnlockTime(UnLockType::Diamond);
        RefreshUI();
    } else {
        Toast("Not much diamonds");
    }
}

void FactoryUI::ConfirmUpgrade() {
    if (FloorInfo == nullptr) return;
    ::FloorInfo* floor = FloorInfo;
    // The local pointer keeps the confirmed floor for the message below, since a refresh set off
    // by this call could point FloorInfo at another one. The leading :: is needed because the
    // member hides the type of the same name.
    floor->UpgradeSuccess();
    // The unlock is announced only for the factory the player has chosen.
    if (FactoryInfo != nullptr && FactoryInfo->IsCurrntChooseFactory()) {
        Send::SendMsg(SendType::FloorUnlock, {std::any(floor)});
        // Releasing unreferenced resources is the platform's business; nothing is cached per floor here.
    }
    // Comes last and picks the floor again, so the overlay moves on to the next one or hides when
    // there is none.
    RefreshUI();
}
