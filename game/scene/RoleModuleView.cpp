/*
 * Shows one observation tower and passes its button presses on. SetDataAndViews looks up the parts
 * of the tower object, builds views for the visitors already there and brings decks, hint and lock
 * screen up to date. From then on Update steps the visitor views and the store display, while the
 * On... methods react to single events. Visitor views are drawn from the ViewDistribute pools and
 * go back there when finished or in ClearView. ClearView must run before another tower is set,
 * because it also takes the listeners off the old buttons.
 */
#include "game/scene/RoleModuleView.h"

#include <algorithm>
#include <any>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/Send.h"
#include "game/frame/ToolMgr.h"
#include "game/frame/ViewDistribute.h"
#include "game/harbour/RoleModule.h"
#include "game/scene/AnimatorTool.h"
#include "game/scene/FxEarnProxy.h"
#include "game/scene/ShowFlyEffectMgr.h"
#include "game/scene/Util.h"
#include "game/ui/TopDataWindow.h"
#include "game/ui/WindowMgr.h"

namespace {

// A missing child and a child without a particle system both give null, so whoever plays the
// effect tests the pointer first.
engine::ParticleSystem* Particles(engine::GameObject* root, std::string_view path) {
    engine::GameObject* o = Util::GetChild(root, path);
    return o ? o->GetComponent<engine::ParticleSystem>() : nullptr;
}

// Gives the target the collected coins or diamonds fly to, or null when the top window is not
// there or has no such icon.
engine::GameObject* CounterIcon(bool diamond) {
    auto* top = dynamic_cast<TopDataWindow*>(WindowMgr::Instance().GetWindow("TopDataWindow"));
    if (top == nullptr) return nullptr;
    engine::ui::Image* icon = diamond ? top->imgDiamond : top->imgCoin;
    return icon ? &icon->gameObject() : nullptr;
}

/// Gives back to their pool, in order, the views `done` says are finished with (it may step the others).
template <class View, class Done> void RecycleWhere(std::vector<std::unique_ptr<View>>& views, Done done) {
    // The index stays put after an erase, because the next view slides into the freed slot: with
    // a, b, c and b finished, c is looked at next, again at index 1. So `done` runs exactly once
    // per view, which matters when it also moves the view.
    for (size_t i = 0; i < views.size();) {
        if (!done(*views[i])) {
            ++i;
            continue;
        }
        // Clear comes first, while the view is still owned here; after the move the slot holds an
        // empty pointer that erase removes.
        views[i]->Clear();
        ViewDistribute::Instance().PoolOf<View>().Recycle(std::move(views[i]));
        views.erase(views.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace

void RoleModuleView::SetDataAndViews(engine::GameObject* TOw, RoleModule* module,
                                     engine::GameObject* reward) {
    TowObj = TOw;
    roleModule = module;
    ObsTowReward = reward;
    if (TowObj == nullptr || roleModule == nullptr) return;
    // Visitors leaving and arriving share RoleWalkViews, since both just follow a road; those on a
    // deck have their own list.
    for (const auto& walker : roleModule->OutInfos)
        AddRoleWalk(walker);
    for (const auto& walker : roleModule->ComeInfos)
        AddRoleWalk(walker);
    for (const auto& visitor : roleModule->RoleInTowInfos)
        AddRoleInTow(visitor);
    UnlockRoot = TowObj->Find("Unlock");
    LockRoot = TowObj->Find("Lock");
    Layers.SetView(TowObj->Find("Unlock/Layers"));
    diamondView.SetView(TowObj->Find("Unlock/Diamonds"));
    moneyView.SetView(TowObj->Find("Unlock/Reward Pack/Store"));
    CollectionFX = Particles(TowObj, "Unlock/Reward Pack/CollectionFX");
    unlockLayerFX = Particles(TowObj, "UnlockFX");
    PriceUpFX = Particles(TowObj, "LevelUp");
    UIObj = TowObj->Find("Unlock/Fishing groundUI");
    DiamondNum = Util::GetChildControl<engine::ui::Label>(UIObj, "Canvas/diamond");
    CoinNum = Util::GetChildControl<engine::ui::Label>(UIObj, "Canvas/money");
    btnCollect = Util::GetChildControl<engine::ui::Button>(UIObj, "Canvas/btnCollect");
    btnUnlock = Util::GetChildControl<engine::ui::Button>(TowObj, "Lock/UnlockUI/Canvas/btnUnlock");
    TipTr = TowObj->Find("Unlock/Hint");
    TipAnim = TipTr ? TipTr->GetComponent<engine::Animator>() : nullptr;
    // Comes after the lookups, since it needs the new button pointers.
    BindButtons();
    if (LockRoot) LockRoot->SetActive(false);
    RefreshLayer();
    SetTipTr();
    OnDiamondChange();
    SetLockUI();
}

void RoleModuleView::BindButtons() {
    // Unbinding first keeps a repeated call on the same buttons from adding the listeners twice,
    // which would collect twice per press.
    UnbindButtons();
    if (btnCollect) m_collectListener = btnCollect->onClick.AddListener([this] { Collect(); });
    if (btnUnlock) m_unlockListener = btnUnlock->onClick.AddListener([this] { CallUnlock(); });
}

void RoleModuleView::UnbindButtons() {
    if (btnCollect && m_collectListener >= 0) btnCollect->onClick.RemoveListener(m_collectListener);
    if (btnUnlock && m_unlockListener >= 0) btnUnlock->onClick.RemoveListener(m_unlockListener);
    // An id of -1 means no listener, so a second call removes nothing.
    m_collectListener = m_unlockListener = -1;
}

void RoleModuleView::RecycleLeft() {
    // Only asks whether each visitor is over and moves no view, unlike the same loop in Update,
    // where the condition itself steps the view.
    RecycleWhere(RoleWalkViews, [](const RoleWalkView& v) { return !v.roleWalkInfo || v.roleWalkInfo->isOver(); });
    RecycleWhere(RoleInTowViews,
                 [](const RoleInTowView& v) { return !v.roleInTowInfo || v.roleInTowInfo->isOver(); });
}

void RoleModuleView::AddRoleWalk(const std::shared_ptr<RoleWalkInfo>& info) {
    if (!info) return;
    // Finished views go back before a new one is asked for, so they are already in the pool when
    // Get runs.
    RecycleLeft();
    auto view = ViewDistribute::Instance().PoolOf<RoleWalkView>().Get();
    view->SetData(info, TowObj);
    RoleWalkViews.push_back(std::move(view));
}

void RoleModuleView::AddRoleInTow(const std::shared_ptr<RoleInTowInfo>& info) {
    if (!info) return;
    RecycleLeft();
    auto view = ViewDistribute::Instance().PoolOf<RoleInTowView>().Get();
    view->SetData(info, TowObj);
    RoleInTowViews.push_back(std::move(view));
}

void RoleModuleView::Update(float deltaTime) {
    // Stepping and sorting out happen in one pass: a view whose Update returns false leaves the
    // list in the same frame.
    RecycleWhere(RoleWalkViews, [](RoleWalkView& v) { return !v.Update(); });
    RecycleWhere(RoleInTowViews, [deltaTime](RoleInTowView& v) { return !v.Update(deltaTime); });
    CheckMoneyUpdate();
}

void RoleModuleView::CheckMoneyUpdate() {
    if (roleModule == nullptr) return;
    diamondView.UpdateView(roleModule->HasStoreDiamondNum());
    // The piles and diamonds are passed on every frame, but a label's text is rebuilt only when
    // its listener reports a change.
    if (diamondListenner.Update(roleModule->HasStoreDiamondNum()) && DiamondNum)
        DiamondNum->SetText(std::to_string(roleModule->HasStoreDiamondNum()));
    moneyView.UpdateView(roleModule->StartCoinViewNum());
    if (listenner.Update(roleModule->StoreMoney())) Util::SetText(CoinNum, roleModule->StoreMoney());
}

RoleInTowView* RoleModuleView::ViewOf(const RoleInTowInfo* info) const {
    // Visitors are matched by the address of their info, not by token or model; null means this
    // visitor has no view at present.
    for (const auto& view : RoleInTowViews)
        if (view->roleInTowInfo.get() == info) return view.get();
    return nullptr;
}

void RoleModuleView::ShowCoin(const RoleInTowInfo* info, double amount) {
    RoleInTowView* view = ViewOf(info);
    if (view == nullptr || view->RoleModel == nullptr) return;
    engine::GameObject* label = ObjectPool::Instance().Get("Particle", "coinCount", false);
    if (label == nullptr) return;
    engine::Vec3 at = view->RoleModel->transform().Position();
    // Steps back against the camera's view direction so the label stands before the model: with
    // Forward (0, 0, 1) a visitor at z 50 gets its label at z 30. Without a main camera it stays
    // at the visitor's own position.
    if (const engine::Camera* camera = engine::Camera::Main())
        at -= camera->gameObject().transform().Forward() * CoinTowardCamera;
    label->transform().SetPosition(at);
    if (auto* proxy = Util::AddMissingComponent<FxEarnProxy>(label)) proxy->SetData(amount, true);
}

void RoleModuleView::RefreshLayer() {
    if (roleModule == nullptr) return;
    const int level = roleModule->DeckLevel();
    if (LayerListenner.Update(level)) {
        // Deck levels count from 1 and the models from 0, so level 3 selects index 2; level 0
        // passes -1 and hides the unlocked part.
        Layers.UpdateView(level - 1);
        if (UnlockRoot) UnlockRoot->SetActive(level > 0);
    }
    // Outside the check on the level, because CanUnlock can change while the level stays the same.
    SetLockUI();
}

void RoleModuleView::SetLockUI() {
    if (roleModule == nullptr || LockRoot == nullptr) return;
    // A tower that is shut and cannot be unlocked yet shows neither the lock screen nor the decks.
    LockRoot->SetActive(roleModule->DeckLevel() <= 0 && roleModule->CanUnlock());
}

void RoleModuleView::SetTipTr() {
    if (TipTr == nullptr || roleModule == nullptr) return;
    // The hint rises 20 units with each deck: level 0 puts it at 20, level 3 at 80.
    Util::SetPosY(TipTr, 20.0f * static_cast<float>(roleModule->DeckLevel()) + 20.0f);
}

void RoleModuleView::OnAddLayer() {
    // Plays the effect and lifts the hint; the deck model itself is switched by RefreshLayer.
    if (unlockLayerFX) unlockLayerFX->Play();
    SetTipTr();
}

void RoleModuleView::OnPriceUp() {
    if (PriceUpFX) PriceUpFX->Play();
}

void RoleModuleView::OnFloorUnlock() {
    if (roleModule == nullptr) return;
    if (!roleModule->HasUnlock() && roleModule->CanUnlock()) {
        // The view is reused between towers, so the factory is remembered now and compared when
        // the delay ends. If the view was cleared or shows another tower by then, the camera stays
        // where it is.
        const int factory = roleModule->FactoryID();
        ToolMgr::DelayCallBack(
            [this, factory] {
                if (roleModule != nullptr && roleModule->FactoryID() == factory) Focus();
            },
            2.0f);
    }
    SetLockUI();
}

void RoleModuleView::OnDiamondChange() {
    if (TipTr == nullptr || roleModule == nullptr) return;
    if (roleModule->HasUnlock() && roleModule->HasAnyCanlvUp()) {
        TipTr->SetActive(true);
        // While either hint animation is running it is left alone, so repeated diamond changes do
        // not restart it.
        if (!AnimatorTool::isAnimationName(TipAnim, "faceShowAnim") &&
            !AnimatorTool::isAnimationName(TipAnim, "faceAnim"))
            AnimatorTool::PlayAnimation(TipAnim, "faceShowAnim");
    } else {
        // Going to idle before hiding means neither hint animation is current the next time, so
        // "faceShowAnim" plays from its start again.
        AnimatorTool::PlayAnimation(TipAnim, "JustIdle");
        TipTr->SetActive(false);
    }
}

void RoleModuleView::Collect() {
    if (roleModule == nullptr) return;
    const engine::Vec3 from =
        ObsTowReward ? ObsTowReward->transform().Position() : TowObj->transform().Position();
    // Three flying coins per pile, at most 20: 4 piles send 12, while 7 piles would make 21 and
    // send 20. The number is for show and says nothing of the amount paid.
    const int coins = std::min(3 * roleModule->StartCoinViewNum(), 20);
    if (coins > 0) {
        ShowFlyEffectMgr::Instance().ShowFlyEffect_world2UI(from, "coin_02", CounterIcon(false), coins,
                                                            nullptr, 1.0f, 0.8f, 0.0f);
        if (CollectionFX) CollectionFX->Play();
    }
    const int diamonds = std::min(roleModule->HasStoreDiamondNum(), 8);
    if (diamonds > 0)
        ShowFlyEffectMgr::Instance().ShowFlyEffect_world2UI(from, "diamond_11", CounterIcon(true), diamonds,
                                                            nullptr, 1.0f, 0.8f, 0.0f);
    // Sent last, because the coin and diamond counts above are read from the store that this
    // message pays out. It goes out even when nothing flies.
    Send::SendMsg(SendType::CollectObsTowReward, {std::any(roleModule->FactoryID())});
}

void RoleModuleView::CallUnlock() {
    if (roleModule == nullptr || !roleModule->CallUnlock()) return;
    Focus();
}

void RoleModuleView::Focus() {
    if (btnUnlock == nullptr) return;
    // The unlock button a little below the middle of the screen, clear of the bottom bar, close enough to
    // read.
    Send::SendMsg(SendType::CameraFocus, {std::any(btnUnlock->gameObject().transform().Position()),
                                          std::any(FocusAt), std::any(FocusZoom)});
}

void RoleModuleView::ClearView() {
    // The views leave an empty pointer behind as they move to the pool, so the list is cleared
    // only after the loop.
    for (auto& view : RoleWalkViews) {
        view->Clear();
        ViewDistribute::Instance().PoolOf<RoleWalkView>().Recycle(std::move(view));
    }
    RoleWalkViews.clear();
    for (auto& view : RoleInTowViews) {
        view->Clear();
        ViewDistribute::Instance().PoolOf<RoleInTowView>().Recycle(std::move(view));
    }
    RoleInTowViews.clear();
    diamondView.Clear();
    moneyView.Clear();
    Layers.Clear();
    // The listeners forget the last tower's values, so the next tower is not compared with them.
    listenner.Clear();
    LayerListenner.Clear();
    diamondListenner.Clear();
    UnbindButtons();
    // With no module most operations return at once, and a camera move still waiting from
    // OnFloorUnlock does nothing.
    roleModule = nullptr;
}
