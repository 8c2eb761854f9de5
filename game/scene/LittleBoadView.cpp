/*
 * Ties one tow-boat berth's pooled models to its data. SetModel takes the berth and the boat from
 * the pool, looks up their children by path, hooks the buy button and binds ViewMachine to the
 * info's state machine; Clear undoes all of this. In between, Refresh decides which parts show,
 * RefreshAtMoneyChange shows whether the price can be paid, and Update drives the state view that
 * moves the boat. A tap on the button or on the collider ends in ClickLvUp, which only sends a
 * message. The child pointers belong to the pooled models and are meant for use only between
 * SetModel and Clear.
 */
#include "game/scene/LittleBoadView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FloorInfo.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/harbour/BoatModule.h"
#include "game/harbour/LittleBoadBackState.h"
#include "game/harbour/LittleBoadGoToMission.h"
#include "game/harbour/LittleBoadKeepMission.h"
#include "game/harbour/LittleBoadWatingState.h"
#include "game/harbour/PathDataTool.h"
#include "game/harbour/TowBoatPosData.h"
#include "game/scene/FxEarnProxy.h"
#include "game/scene/LittleBoadBackView.h"
#include "game/scene/LittleBoadGoToMissionView.h"
#include "game/scene/LittleBoadKeepMissionView.h"
#include "game/scene/LittleBoadWatingStateView.h"
#include "game/scene/Util.h"

namespace SampleView {

namespace {

/// The berth model of a floor: the fishing-ground layout moors its two low floors at its own dock.
const char* BoatPierName(int floorID, int factoryID) {
    return !PathDataTool::IsSecondLayout(factoryID) || floorID > 3 ? "TowBoat_Z" : "TowBoat_Z_2";
}

engine::ParticleSystem* Particles(engine::GameObject* obj, const char* path) {
    return Util::GetChildControl<engine::ParticleSystem>(obj, path);
}

void PlayIdle(engine::Animator* anim) {
    if (anim != nullptr) anim->Play("JustIdle");
}

} // namespace

// Pairs each trip state with the view that draws it. The views are made once here and serve every
// boat this berth view is later given.
LittleBoadView::LittleBoadView() {
    ViewMachine.AddPrelativeStata<LittleBoadBackState>(std::make_unique<LittleBoadBackView>());
    ViewMachine.AddPrelativeStata<LittleBoadKeepMission>(std::make_unique<LittleBoadKeepMissionView>());
    ViewMachine.AddPrelativeStata<LittleBoadWatingState>(std::make_unique<LittleBoadWatingStateView>());
    ViewMachine.AddPrelativeStata<LittleBoadGoToMission>(std::make_unique<LittleBoadGoToMissionView>());
}

// Keeps raw pointers to info and module, so both must outlive the binding, up to Clear. With a
// null info or floor it logs and returns before any model is taken or the machine is bound.
void LittleBoadView::SetModel(::LittleBoatInfo* info, BoatModule* module) {
    LittleBoatInfo = info;
    boatModules = module;
    if (info == nullptr || info->floor == nullptr) {
        engine::LogError("LittleBoatInfo.floor == null");
        return;
    }
    ID = info->floor->GetFloorID();
    // Zero-based, so that Refresh can compare it with the number of boats bought: floor 1 has
    // index 0.
    index = ID - 1;
    TowPier = ObjectPool::Instance().Get("Boat", BoatPierName(ID, info->FactoryID), false);
    if (TowPier != nullptr)
        if (engine::Transform* anchor = TowBoatPosData::Instance().GetMoveHelp(ID, info->FactoryID)) {
            TowPier->transform().SetPosition(anchor->Position());
            TowPier->transform().SetRotation(anchor->Rotation());
        }
    Boat = ObjectPool::Instance().Get("Boat", "TowBoat", false);
    UnlockCollider = Util::GetChild(TowPier, "Lock/UnlockObj");
    UIRoot = Util::GetChild(TowPier, "Lock/BoatUnlockUI");
    unlockBtn = Util::GetChildControl<engine::ui::Button>(TowPier, "Lock/BoatUnlockUI/Bg/btnUpgrade");
    animator = Util::GetChildControl<engine::Animator>(TowPier, "Lock/BoatUnlockUI/Bg/btnUpgrade");
    NeedCoin = Util::GetChildControl<engine::ui::Label>(TowPier, "Lock/BoatUnlockUI/Bg/Text");
    NoMoneyBlock = Util::GetChild(TowPier, "Lock/BoatUnlockUI/Bg/btnUpgrade/Not");
    Unlock = Util::GetChild(TowPier, "Unlock");
    Lock = Util::GetChild(TowPier, "Lock");
    UnlockAnimObj = Util::GetChild(TowPier, "Lock/BoatUnlockUI/Unlock/suo");
    UnlockAnim = Util::GetChildControl<engine::Animator>(TowPier, "Lock/BoatUnlockUI/Unlock/suo");
    BoatTr = Util::GetChild(TowPier, "Lock/TowBoat");
    RopoObj = Util::GetChild(Boat, "Rope");
    BoatRopoTr = Util::GetChild(Boat, "Rope/TexturedRope/FrontEnd");
    RopeLine = Util::GetChild(Boat, "Rope/TexturedRope/Line");
    LevelUp = Particles(Boat, "HealOnce02");
    wave = Particles(Boat, "wave");
    // Starts the boat on the resting marker, so it has a sensible place before a state view first
    // moves it.
    if (Boat != nullptr && BoatTr != nullptr) {
        Boat->transform().SetPosition(BoatTr->transform().Position());
        Boat->transform().SetRotation(BoatTr->transform().Rotation());
    }
    // Only the marker's own model is hidden; its transform is still read by the waiting view to
    // hold the boat at the berth.
    Util::SetExpandActive(BoatTr, false);
    if (unlockBtn != nullptr) {
        // Dropping the earlier listener first keeps a repeated SetModel on the same button from
        // sending two buy messages for one click.
        unlockBtn->onClick.RemoveListener(m_btnListener);
        m_btnListener = unlockBtn->onClick.AddListener([this] { ClickLvUp(); });
    }
    ViewMachine.SetData(this, &info->stateMachine);
    Modles.clear();
    // Slot i - 1 holds model i, so ShowModle(2) shows "TowBoatLV3". Lookups are stored unchecked,
    // which keeps the later slots in step.
    for (int i = 1; i <= 5; ++i)
        Modles.push_back(Util::GetChild(Boat, "TowBoatLV" + std::to_string(i)));
    Refresh();
}

void LittleBoadView::Refresh() {
    if (LittleBoatInfo == nullptr || boatModules == nullptr) return;
    const int n = boatModules->GetCulNumLv();
    const bool factoryOpen = boatModules->factoryInfo != nullptr && boatModules->factoryInfo->IsUnlock();
    const bool bought = LittleBoatInfo->HasUnlock;
    // With n = 2 in an open factory, berths 0 and 1 show their moorings and boats once bought,
    // berth 2 shows its buy panel, and berth 3 shows neither.
    Util::SetExpandActive(Lock, factoryOpen && index <= n && !bought);
    Util::SetExpandActive(Unlock, factoryOpen && index < n && bought);
    Util::SetExpandActive(Boat, index < n && bought);
    Util::SetExpandActive(UIRoot, m_uiActive);
    if (NeedCoin != nullptr) NeedCoin->SetText(ToolMgr::ACNum(boatModules->NextUnlockBoatCost()));
    // Has to come after Lock is switched above, because it does nothing while Lock is inactive.
    RefreshAtMoneyChange();
}

void LittleBoadView::RefreshAtMoneyChange() {
    if (Lock == nullptr || !Lock->ActiveSelf() || boatModules == nullptr) return;
    // Gold equal to the price is enough: a cost of 500 with 500 gold shows the panel as
    // affordable.
    if (boatModules->NextUnlockBoatCost() <= CurrencyMgr::Instance().Gold()) {
        Util::SetExpandActive(NoMoneyBlock, false);
        if (animator != nullptr) {
            // An animator in "faceShowAnim" is left to play on; the return also skips the padlock
            // steps below for this call.
            if (animator->IsInState("faceShowAnim")) return;
            animator->Play("faceAnim");
        }
        Util::SetExpandActive(UnlockAnimObj, true);
        if (UnlockAnim != nullptr) UnlockAnim->Play("faceAnim");
    } else {
        Util::SetExpandActive(NoMoneyBlock, true);
        PlayIdle(animator);
        PlayIdle(UnlockAnim);
        Util::SetExpandActive(UnlockAnimObj, false);
    }
}

void LittleBoadView::ClickLvUp() {
    if (LittleBoatInfo == nullptr) return;
    // The message names the factory and the profit type but no berth; the berth on sale follows
    // from the pier's level count. Gold is not checked here.
    Send::SendMsg(SendType::CallInfoLvUp,
                  {std::any(LittleBoatInfo->FactoryID), std::any(LVProfitType::TowBoad_Num)});
}

bool LittleBoadView::DealClick(const engine::GameObject* clicked) {
    if (clicked == nullptr || UnlockCollider == nullptr || Lock == nullptr || !Lock->ActiveInHierarchy())
        return false;
    // Walks up through the parents, so a hit on a child of the collider counts as a hit on the buy
    // spot.
    for (const engine::GameObject* o = clicked; o != nullptr; o = o->Parent())
        if (o == UnlockCollider) {
            ClickLvUp();
            return true;
        }
    return false;
}

void LittleBoadView::Update() {
    ViewMachine.Update();
}

void LittleBoadView::SetUIActive(bool isActive) {
    // The wish is remembered because Refresh applies it again; without it the next refresh would
    // undo a hidden panel.
    m_uiActive = isActive;
    Util::SetExpandActive(UIRoot, isActive);
}

void LittleBoadView::ShowEarn(double gain) {
    if (Boat == nullptr) return;
    engine::GameObject* label = ObjectPool::Instance().Get("Particle", "coinCount", false);
    if (label == nullptr) return;
    // Must come before SetData, which takes the label's current place as the point it rises from.
    label->transform().SetPosition(Boat->transform().Position() + engine::Vec3(0.0f, 10.0f, 0.0f));
    if (auto* proxy = Util::AddMissingComponent<FxEarnProxy>(label)) proxy->SetData(gain, true);
}

void LittleBoadView::ShowModle(int showModleIndex) {
    // An index outside the list, such as -1, matches no slot and hides every model.
    for (size_t i = 0; i < Modles.size(); ++i)
        Util::SetExpandActive(Modles[i], static_cast<int>(i) == showModleIndex);
}

void LittleBoadView::SetRope(bool shown) {
    Util::SetExpandActive(RopoObj, shown);
}

void LittleBoadView::DrawRope() {
    if (RopoObj == nullptr || RopeLine == nullptr || BoatRopoTr == nullptr) return;
    // Both ends are read as they stand now, so the boat and the rope's end must be moved before
    // this call.
    Util::StretchBetween(RopeLine->transform(), RopoObj->transform().Position(), BoatRopoTr->transform().Position());
}

void LittleBoadView::Clear() {
    // Cleared while the models are still held, since the state views reach them through this view.
    ViewMachine.Clear();
    SetRope(false);
    // The button goes back to the pool and can outlive this view, while its listener captures
    // this; it must be removed before the berth is recycled.
    if (unlockBtn != nullptr) unlockBtn->onClick.RemoveListener(m_btnListener);
    m_btnListener = -1;
    // Undoes the hiding done in SetModel, so the pooled berth is returned with its marker shown.
    Util::SetExpandActive(BoatTr, true);
    if (TowPier != nullptr) ObjectPool::Instance().Recycle(TowPier, true);
    if (Boat != nullptr) ObjectPool::Instance().Recycle(Boat, true);
    // The pool may hand these objects to another user, so no pointer into them is kept.
    TowPier = Boat = UnlockCollider = UIRoot = NoMoneyBlock = Unlock = Lock = UnlockAnimObj = BoatTr =
        nullptr;
    RopoObj = BoatRopoTr = RopeLine = nullptr;
    unlockBtn = nullptr;
    animator = UnlockAnim = nullptr;
    NeedCoin = nullptr;
    LevelUp = wave = nullptr;
    Modles.clear();
    LittleBoatInfo = nullptr;
    boatModules = nullptr;
}

} // namespace SampleView
