/*
 * Mirrors one fishing module in the scene. SetDataAndViews finds the scene parts, binds the
 * buttons and creates views for what the module already holds; AddFish and AddFishShip bring later
 * arrivals, and Update advances them and returns finished ones to the pools. Taps and buttons lead
 * to the level window, the unlocking or the collection. ClearView ends the binding by setting
 * fishModule to null, which many of the methods test before doing work.
 */
#include "game/scene/FishModuleView.h"

#include <algorithm>
#include <any>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/frame/CoDelegator.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/frame/ViewDistribute.h"
#include "game/harbour/FishInfo.h"
#include "game/harbour/FishModule.h"
#include "game/harbour/FishShip.h"
#include "game/progression/levelgroups/PlusUpgradeWindow.h"
#include "game/scene/FishMachineView.h"
#include "game/scene/FishView.h"
#include "game/scene/FxEarnProxy.h"
#include "game/scene/ShipView.h"
#include "game/scene/ShowFlyEffectMgr.h"
#include "game/scene/Util.h"
#include "game/ui/TopDataWindow.h"
#include "game/ui/WindowMgr.h"

namespace {

// Tries the exact path first and falls back to a deep search, so an effect is still found when it
// sits elsewhere under the root. Null means there is no such effect, which PlayFx accepts.
engine::ParticleSystem* ParticlesAt(engine::GameObject* root, std::string_view path) {
    engine::GameObject* obj = root ? root->Find(path) : nullptr;
    if (obj == nullptr && root != nullptr) obj = Util::DeepFind(root, path);
    return obj ? obj->GetComponent<engine::ParticleSystem>() : nullptr;
}

// Gives the counter that flying coins or diamonds head for, or null while the top window or its
// icon is not there.
engine::GameObject* TopCounter(bool diamond) {
    auto* top = dynamic_cast<TopDataWindow*>(WindowMgr::Instance().GetWindow("TopDataWindow"));
    if (top == nullptr) return nullptr;
    engine::ui::Image* icon = diamond ? top->imgDiamond : top->imgCoin;
    return icon ? &icon->gameObject() : nullptr;
}

} // namespace

// Defined here because the header only forward-declares the view classes held in unique_ptr, and
// destroying them needs the complete types.
FishModuleView::FishModuleView() = default;
FishModuleView::~FishModuleView() = default;

void FishModuleView::SetDataAndViews(engine::GameObject* TOw, FishModule* module) {
    TowObj = TOw;
    fishModule = module;
    if (TOw == nullptr || module == nullptr) return;
    UnlockRoot = TOw->Find("Unlock");
    LockUIRoot = TOw->Find("Lock");
    ObsTowCollider = TOw->Find("Unlock/Colider");
    CollectCollider = TOw->Find("Unlock/CollectColider");
    UIObj = TOw->Find("Unlock/Fishing groundUI");
    btnUnlock = Util::GetChildControl<engine::ui::Button>(TOw, "Lock/UnlockUI/Canvas/btnUnlock");
    DiamondNum = Util::GetChildControl<engine::ui::Label>(UIObj, "Canvas/diamond");
    CoinNum = Util::GetChildControl<engine::ui::Label>(UIObj, "Canvas/money");
    btnCollect = Util::GetChildControl<engine::ui::Button>(UIObj, "Canvas/btnCollect");
    TipTr = TOw->Find("Unlock/Hint");
    TipAnim = TipTr ? TipTr->GetComponent<engine::Animator>() : nullptr;
    ObsTowCenter = TOw->Find("Center");
    unlockLayerFX = ParticlesAt(TOw, "UnlockFX");
    PriceUpFX = ParticlesAt(TOw, "LevelUp");
    CollectionFX = ParticlesAt(TOw, "Unlock/Reward Pack/CollectionFX");
    // The lock screen starts hidden; Refresh at the end shows it again if the module calls for it.
    Util::SetExpandActive(LockUIRoot, false);
    UnbindButtons();
    if (btnUnlock != nullptr) m_unlockListener = btnUnlock->onClick.AddListener([this] { CallUnlock(); });
    if (btnCollect != nullptr) m_collectListener = btnCollect->onClick.AddListener([this] { Collect(); });
    FishMachineViews.clear();
    // Scene names count from 1 and machine indices from 0, so index 0 belongs to Fishing_spot_1. A
    // view is created for a missing spot too, which keeps the position in the vector equal to the
    // machine index that OnAddFishMash relies on.
    for (int i = 0; i < FishModule::MaxFishMachine; ++i) {
        auto view = ViewDistribute::Instance().FishMachineViewPool().Get();
        view->SetData(TOw->Find("Unlock/Machines/Fishing_spot_" + std::to_string(i + 1)), i, module);
        FishMachineViews.push_back(std::move(view));
    }
    diamondView.SetView(TOw->Find("Unlock/Diamonds"));
    moneyView.SetView(TOw->Find("Unlock/Reward Pack/Store"));
    listenner.Clear();
    // Fish and ships already under way get their views here, since AddFish and AddFishShip
    // otherwise handle single arrivals.
    for (const auto& fish : module->fishInfos) AddFish(fish);
    for (const auto& ship : module->FishShips) AddFishShip(ship);
    // Comes after the machine views are made, because Refresh walks them to set which spots are
    // shown.
    Refresh();
    OnDiamondChange();
}

// Zero stands for "no listener", so a repeated call does nothing. The listeners capture this view,
// which is why ClearView has to remove them.
void FishModuleView::UnbindButtons() {
    if (btnUnlock != nullptr && m_unlockListener != 0) btnUnlock->onClick.RemoveListener(m_unlockListener);
    if (btnCollect != nullptr && m_collectListener != 0) btnCollect->onClick.RemoveListener(m_collectListener);
    m_unlockListener = m_collectListener = 0;
}

void FishModuleView::Update() {
    if (fishModule == nullptr) return;
    for (size_t i = 0; i < fishViews.size();) {
        if (fishViews[i]->UpdateView()) {
            ++i;
            continue;
        }
        // A finished fish is cleared, handed to the pool and erased without advancing the index,
        // as the next one slides into its place. With A, B and C in flight and B finished, C moves
        // to index 1 and is still updated this frame.
        fishViews[i]->Clear();
        ViewDistribute::Instance().FishViewPool().Recycle(std::move(fishViews[i]));
        fishViews.erase(fishViews.begin() + static_cast<long>(i));
    }
    for (size_t i = 0; i < ShipViews.size();) {
        // A ship is updated before its end is tested, so its view sees the final state once before
        // going back to the pool.
        ShipViews[i]->Update();
        if (ShipViews[i]->fishShipInfo == nullptr || !ShipViews[i]->fishShipInfo->isOver) {
            ++i;
            continue;
        }
        ShipViews[i]->Clear();
        ViewDistribute::Instance().ShipViewPool().Recycle(std::move(ShipViews[i]));
        ShipViews.erase(ShipViews.begin() + static_cast<long>(i));
    }
    CheckMoneyUpdate();
}

void FishModuleView::CheckMoneyUpdate() {
    if (fishModule == nullptr) return;
    // UpdateView is called before the label is tested, so the diamonds in the scene follow the
    // store even without a label. The text is rewritten only when the call reports true.
    if (diamondView.UpdateView(fishModule->HasStoreDiamondNum()) && DiamondNum != nullptr)
        DiamondNum->SetText(std::to_string(fishModule->HasStoreDiamondNum()));
    moneyView.UpdateView(fishModule->StartCoinViewNum());
    // The label follows the stored money, while the piles above follow a separate view count, so
    // the two can change at different times.
    if (listenner.Update(fishModule->StoreMoney()) && CoinNum != nullptr) Util::SetText(CoinNum, fishModule->StoreMoney());
}

void FishModuleView::Refresh() {
    if (fishModule == nullptr) return;
    // At least one machine means the ground is unlocked, and the working part is shown.
    Util::SetExpandActive(UnlockRoot, fishModule->MachineNum() > 0);
    for (auto& machine : FishMachineViews) machine->RefreshActive();
    SetLockUI();
}

void FishModuleView::SetLockUI() {
    if (fishModule == nullptr) return;
    // With no machine the lock screen appears only once unlocking is possible; before that, both
    // the lock screen and the working part stay hidden. From the first machine on, the lock screen
    // is gone.
    Util::SetExpandActive(LockUIRoot, fishModule->MachineNum() <= 0 && fishModule->CanUnlock());
}

void FishModuleView::ClearView() {
    // The delayed callback holds this view, so it is stopped first; otherwise it could still move
    // the camera after the ground has been cleared.
    CoDelegator::StopCoroutine(m_focusLater);
    m_focusLater = {};
    for (auto& fish : fishViews) {
        fish->Clear();
        ViewDistribute::Instance().FishViewPool().Recycle(std::move(fish));
    }
    // Recycling has moved the pointers out and left empty ones in the vector; they must go before
    // the next Update would use them. The same holds for the ships and machines below.
    fishViews.clear();
    for (auto& ship : ShipViews) {
        ship->Clear();
        ViewDistribute::Instance().ShipViewPool().Recycle(std::move(ship));
    }
    ShipViews.clear();
    for (auto& machine : FishMachineViews) {
        machine->Clear();
        ViewDistribute::Instance().FishMachineViewPool().Recycle(std::move(machine));
    }
    FishMachineViews.clear();
    diamondView.Clear();
    moneyView.Clear();
    UnbindButtons();
    // Comes last and switches off the methods that test the module, until SetDataAndViews gives a
    // new one.
    fishModule = nullptr;
}

void FishModuleView::OnFloorUnlock() {
    if (fishModule == nullptr) return;
    if (!fishModule->HasUnlock() && fishModule->CanUnlock()) {
        // A further floor unlock restarts the wait instead of adding a second camera move.
        CoDelegator::StopCoroutine(m_focusLater);
        m_focusLater = ToolMgr::DelayCallBack([this] { Focus(); }, 2.0f);
    }
    Refresh();
}

void FishModuleView::CallUnlock() {
    if (fishModule == nullptr) return;
    // The module changes first, so that Refresh reads the new machine count and swaps the lock
    // screen for the working part.
    fishModule->CallUnlock();
    Refresh();
    Focus();
}

void FishModuleView::Focus() {
    engine::GameObject* at = btnUnlock ? &btnUnlock->gameObject() : LockUIRoot;
    // The button lies on a canvas hung in the scene: the canvas object carries its world place. It is held a
    // little above the bottom bar, with the fishing ground above it.
    while (at != nullptr && at->Parent() != nullptr && at->Name() != "Canvas") at = at->Parent();
    if (at == nullptr) return;
    Send::SendMsg(SendType::CameraFocus,
                  {std::any(at->transform().Position()), std::any(engine::Vec2(0.5f, 0.3f)), std::any(80.0f)});
}

void FishModuleView::AddFish(std::shared_ptr<FishInfo> fishInfo) {
    if (fishInfo == nullptr) return;
    auto view = ViewDistribute::Instance().FishViewPool().Get();
    view->SetData(std::move(fishInfo));
    fishViews.push_back(std::move(view));
}

void FishModuleView::AddFishShip(std::shared_ptr<FishShip> ship) {
    if (ship == nullptr) return;
    auto view = ViewDistribute::Instance().ShipViewPool().Get();
    view->SetData(std::move(ship));
    ShipViews.push_back(std::move(view));
}

void FishModuleView::ShowMoney(double gain) {
    if (UIObj == nullptr) return;
    engine::GameObject* label = ObjectPool::Instance().Get("Particle", "coinCount", false);
    if (label == nullptr) return;
    label->transform().SetPosition(UIObj->transform().Position());
    if (auto* proxy = Util::AddMissingComponent<FxEarnProxy>(label)) proxy->SetData(gain, true);
}

void FishModuleView::OnAddFishMash() {
    if (fishModule == nullptr || unlockLayerFX == nullptr) return;
    // Expects the machine count to be raised already: with 3 machines the newest has index 2. The
    // bounds test covers a count of 0 or one beyond the spots, and a spot missing from the scene
    // gives no effect.
    const int newest = fishModule->MachineNum() - 1;
    if (newest < 0 || newest >= static_cast<int>(FishMachineViews.size()) || FishMachineViews[static_cast<size_t>(newest)]->Root == nullptr)
        return;
    unlockLayerFX->transform().SetPosition(FishMachineViews[static_cast<size_t>(newest)]->Root->transform().Position());
    PlayFx(unlockLayerFX);
}

int FishModuleView::CoinsToFly() const {
    // Three coins fly for each unit of the view count, up to the cap: 4 gives 12, while 7 would
    // give 21 and is held at 20. This number is for show only and does not set the amount paid.
    return fishModule ? std::min(3 * fishModule->StartCoinViewNum(), MaxFlyCoins) : 0;
}
int FishModuleView::DiamondsToFly() const {
    // One flies for each stored diamond up to the cap, so 5 send 5 and 12 send 8.
    return fishModule ? std::min(fishModule->HasStoreDiamondNum(), MaxFlyDiamonds) : 0;
}

void FishModuleView::Collect() {
    if (fishModule == nullptr) return;
    const engine::Vec3 from = UIObj ? UIObj->transform().Position() : engine::Vec3(0.0f);
    // The counts are taken before CollectFishReward goes out, while the store still holds what is
    // being collected. The message is sent even when nothing flies.
    if (const int coins = CoinsToFly(); coins > 0) {
        ShowFlyEffectMgr::Instance().ShowFlyEffect_world2UI(from, "coin_02", TopCounter(false), coins, nullptr, 1.0f,
                                                             0.8f, 0.0f);
        PlayFx(CollectionFX);
    }
    if (const int diamonds = DiamondsToFly(); diamonds > 0)
        ShowFlyEffectMgr::Instance().ShowFlyEffect_world2UI(from, "diamond_11", TopCounter(true), diamonds, nullptr,
                                                             1.0f, 0.8f, 0.0f);
    Send::SendMsg(SendType::CollectFishReward, {std::any(fishModule->FactoryID())});
}

void FishModuleView::OnDiamondChange() {
    if (fishModule == nullptr || TipTr == nullptr) return;
    if (fishModule->HasAnyCanlvUp()) {
        // The hint is made active before its animation is played, and on the way out it is put
        // back to idle before being hidden. The state test avoids restarting the animation while
        // faceShowAnim is running.
        TipTr->SetActive(true);
        if (TipAnim != nullptr && !TipAnim->IsInState("faceShowAnim")) TipAnim->Play("faceAnim");
    } else {
        if (TipAnim != nullptr) TipAnim->Play("JustIdle");
        TipTr->SetActive(false);
    }
}

void FishModuleView::DealClick(engine::GameObject* ClickObj) {
    if (fishModule == nullptr || ClickObj == nullptr) return;
    // The level area is tested first, so it wins if an object lies under both colliders. A tap
    // that hit nothing arrives as null and is ignored above.
    if (ObsTowCollider != nullptr && ClickObj->IsChildOf(*ObsTowCollider)) {
        OpenLevelWindow();
    } else if (CollectCollider != nullptr && ClickObj->IsChildOf(*CollectCollider)) {
        Collect();
    }
}

void FishModuleView::OpenLevelWindow() {
    // Without a level group there is nothing to list, so the window stays closed.
    if (fishModule == nullptr || fishModule->lVInfoGroup == nullptr) return;
    if (PlusUpgradeWindow* window = PlusUpgradeWindow::Instance())
        window->Open(fishModule->lVInfoGroup, ObsTowCenter, {0.5f, 0.55f}, LevelWindowFov, ObservationName);
}

void FishModuleView::OnPriceAdd() { PlayFx(PriceUpFX); }

void FishModuleView::PlayFx(engine::ParticleSystem* fx) {
    if (fx == nullptr) return;
    fx->gameObject().SetActive(true);
    // Stopping first lets the effect start over when it is triggered again while still playing.
    fx->Stop(true);
    fx->Play();
}
