/*
 * Drives what the player sees on one pier: a pooled view for each active boat, three particle
 * effects, the upgrade hint and the boat model step. Setup looks up the named children of the pier
 * and fills AllView; the refresh and event calls then fan out over that list until ClearViews
 * hands the views back. CurSteop remembers the highest model step reached, which decides when a
 * new look is presented.
 */
#include "game/scene/BoatViewModule.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "game/frame/ViewDistribute.h"
#include "game/harbour/BoatModule.h"
#include "game/scene/Util.h"
#include "game/ui/NewFloorWindow.h"

namespace SampleView {

namespace {
void Play(engine::ParticleSystem* ps) {
    if (ps != nullptr) ps->Play();
}
} // namespace

void BoatViewModule::SetDataAndViews(engine::GameObject* pier, BoatModule* module) {
    obj = pier;
    boatModules = module;
    UnlockBoat = Util::GetChildControl<engine::ParticleSystem>(pier, "UnlockFX");
    SpeedUp = Util::GetChildControl<engine::ParticleSystem>(pier, "SpeedFx");
    PriceLvUp = Util::GetChildControl<engine::ParticleSystem>(pier, "LevelUp");
    CanLvUpTipObj = Util::GetChild(pier, "Hint");
    CanLvUpTipAnim = Util::GetChildControl<engine::Animator>(pier, "Hint");
    PierFocusCenter = Util::GetChild(pier, "PierFocusCenter");
    if (module != nullptr)
        for (const auto& boat : module->CurActiveBoatInfos) {
            // Each view is on loan from the pool; ClearViews clears it before giving it back, so
            // the next user does not meet this boat's data.
            auto view = ViewDistribute::Instance().PoolOf<LittleBoadView>().Get();
            view->SetModel(boat.get(), module);
            AllView.push_back(std::move(view));
        }
    AllRefreshAtMoneyChange();
    CheckNeedChangeBoatModle(true);
    // The check above can only raise CurSteop, so the value left from the previous factory is
    // overwritten here, which also lets it fall.
    CurSteop = NearSHowModleIndex();
}

void BoatViewModule::ClearViews() {
    for (auto& view : AllView) {
        view->Clear();
        ViewDistribute::Instance().PoolOf<LittleBoadView>().Recycle(std::move(view));
    }
    AllView.clear();
    boatModules = nullptr;
    obj = nullptr;
    UnlockBoat = SpeedUp = PriceLvUp = nullptr;
    CanLvUpTipObj = PierFocusCenter = nullptr;
    CanLvUpTipAnim = nullptr;
}

void BoatViewModule::Update() {
    for (const auto& view : AllView)
        view->Update();
}

void BoatViewModule::AllRefresh() {
    for (const auto& view : AllView)
        view->Refresh();
    AllRefreshAtMoneyChange();
}

void BoatViewModule::AllRefreshAtMoneyChange() {
    for (const auto& view : AllView)
        view->RefreshAtMoneyChange();
    const bool any = boatModules != nullptr && boatModules->HasAnyCanlvUp();
    Util::SetExpandActive(CanLvUpTipObj, any);
    if (CanLvUpTipAnim == nullptr) return;
    // The bobbing is started only when neither hint state is playing; otherwise every change of
    // money would restart it.
    if (!any)
        CanLvUpTipAnim->Play("JustIdle");
    else if (!CanLvUpTipAnim->IsInState("faceShowAnim") && !CanLvUpTipAnim->IsInState("faceAnim"))
        CanLvUpTipAnim->Play("faceAnim");
}

int BoatViewModule::NearSHowModleIndex() const {
    const int s = boatModules != nullptr ? boatModules->GeIncomeLvPlusSpeedLv() : 0;
    int model = 0;
    // Step ascends, so the last threshold not above the sum wins: 12 levels pass 0, 4 and 10 and
    // give index 2.
    for (size_t i = 0; i < Step.size(); ++i)
        if (Step[i] <= s) model = static_cast<int>(i);
    return model;
}

void BoatViewModule::CheckNeedChangeBoatModle(bool isInit) {
    const int model = NearSHowModleIndex();
    // A window opens only for a step above the highest so far, and never during setup; the boats
    // get the current model either way.
    if (model > CurSteop) {
        CurSteop = model;
        if (!isInit)
            if (NewFloorWindow* window = NewFloorWindow::Instance()) window->ShowModle(CurSteop);
    }
    for (const auto& view : AllView)
        view->ShowModle(model);
}

void BoatViewModule::OnSpeedUp() {
    for (const auto& view : AllView)
        Play(view->LevelUp);
    Play(SpeedUp);
    CheckNeedChangeBoatModle(false);
}

void BoatViewModule::OnShowBoatPriceUp() {
    Play(PriceLvUp);
    CheckNeedChangeBoatModle(false);
}

void BoatViewModule::OnUnlockBoat() {
    Play(UnlockBoat);
    // Step 0 is never above CurSteop, so the check for a new model cannot present the first look;
    // the first boat bought does it here.
    if (boatModules != nullptr && boatModules->GetCulNumLv() == 1)
        if (NewFloorWindow* window = NewFloorWindow::Instance()) window->ShowModle(0);
}

void BoatViewModule::SetUIActive(bool isActive) {
    for (const auto& view : AllView)
        view->SetUIActive(isActive);
}

void BoatViewModule::ShowEarn(double gain, const LittleBoatInfo* boat) {
    // The boat is matched by address, so the sender must pass the same object the view was given.
    for (const auto& view : AllView)
        if (view->LittleBoatInfo == boat) {
            view->ShowEarn(gain);
            return;
        }
}

void BoatViewModule::DealClick(const engine::GameObject* clicked) {
    for (const auto& view : AllView)
        if (view->DealClick(clicked)) return;
}

} // namespace SampleView
