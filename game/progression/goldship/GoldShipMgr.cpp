/*
 * Launches the treasure boat and pays its sum out as the boat advances. AddGoldShipAtCurWorld
 * picks a floor, adds the boat and splits the reward into parts; Update, which has to run after
 * the floor has moved its boats, then holds the ship back when blocked, steers the camera and
 * pays. The pointers product and selectFloorInfo are set together and cleared together, after the
 * last part or in Reset, and a set product means that a ship is under way.
 */
#include "game/progression/goldship/GoldShipMgr.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/Send.h"
#include "game/harbour/MoveHelp.h"
#include "game/progression/goldship/GoldShipConsole.h"
#include "game/progression/tips/TipMgr.h"
#include "game/scene/FactoryView.h"
#include "game/scene/FactoryViewMgr.h"
#include "game/scene/FloorView.h"
#include "game/scene/FxEarnProxy.h"
#include "game/scene/ProductView.h"
#include "game/scene/Util.h"
#include "game/ui/MsgTipWindow.h"

namespace {

/// The built floor whose newest boat is furthest along (`most`) or least far along; the first wins ties.
FloorInfo* SelectFloor(FactoryInfo* factory, ProductInfo*& out, bool most) {
    // Null until a boat is found, then the best so far; it is set together with the returned
    // floor. With newest boats at 120, 400 and 400, `most` picks the second floor and its opposite
    // the first.
    out = nullptr;
    if (factory == nullptr) return nullptr;
    FloorInfo* best = nullptr;
    for (const auto& floor : factory->FloorDic()) {
        if (floor->Level() <= 0 || floor->productInfoList.empty()) continue;
        ProductInfo* last = floor->productInfoList.back().get();
        if (out == nullptr || (most ? last->Progress > out->Progress : last->Progress < out->Progress)) {
            out = last;
            best = floor.get();
        }
    }
    return best;
}

/// The first floor that is built and running, for a ship launched before any boat is on a line.
FloorInfo* FirstBuilt(FactoryInfo* factory) {
    for (const auto& floor : factory->FloorDic())
        if (floor->Level() > 0 && floor->State == FloorState::Unlock) return floor.get();
    return nullptr;
}

} // namespace

FloorInfo* GoldShipMgr::SelectOneFloor(FactoryInfo* factory, ProductInfo*& out) {
    return SelectFloor(factory, out, true);
}
FloorInfo* GoldShipMgr::SelectMinFloor(FactoryInfo* factory, ProductInfo*& out) {
    return SelectFloor(factory, out, false);
}

void GoldShipMgr::Refuse(std::string_view tip) {
    if (MsgTipWindow* window = MsgTipWindow::Instance()) window->ShowTip(std::string(tip));
    TipMgr::Instance().tipGift.CallGoldShipGift();
}

void GoldShipMgr::Init() {
    Reset();
    RegisterGoldShipConsole();
}

// The refusals all come before the first field is written, so a ship already sailing is left as it
// is.
bool GoldShipMgr::AddGoldShipAtCurWorld(double reward) {
    FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
    if (factory == nullptr || factory->HasUnlockFloorNum() < 1) {
        Refuse(Tip2);
        return false;
    }
    if (HasGoldShip()) {
        Refuse(Tio);
        return false;
    }
    ProductInfo* ahead = nullptr;
    FloorInfo* floor = SelectOneFloor(factory, ahead);
    if (floor == nullptr) floor = FirstBuilt(factory);
    if (floor == nullptr) {
        Refuse(Tip2);
        return false;
    }
    AllReward = reward;
    selectFloorInfo = floor;
    // The model -1 marks the golden boat; ShipStillOnLine tells it from a reused boat by the
    // negative index.
    product = floor->AddProductInfo_force(floor->NewProductInfo(), -1);
    // With the view ending at 460, diff is 410, which makes 20 parts (20.5 cut down) and a PerGap
    // of 20.5; a reward of 6000 pays 300 each. The first part is due at 50 and the last at 50 + 19
    // * 20.5 = 439.5, one gap before the end.
    const float diff = static_cast<float>(floor->ChannelInfo.ViewEndProcess()) - StartOffset;
    // A channel shorter than one gap still pays its treasure, in one part.
    GetMoneyTime = std::max(1, static_cast<int>(diff / kGap));
    LogGetMoneyTime = 0;
    focusTime = kFocusTime;
    PerGap = diff / static_cast<float>(GetMoneyTime);
    add = AllReward / GetMoneyTime;
    if (floor->isLongFloor()) product->ForceAddProgress(kLongFloorStart);
    // Read after the jump, or the first Update would take the jump for movement of that frame.
    lastProgress = product->Progress;
    engine::LogInfo("GoldShip launched on floor " + std::to_string(floor->GetFloorID()) + " paying " +
                    std::to_string(GetMoneyTime) + " parts");
    return true;
}

bool GoldShipMgr::ShipStillOnLine() const {
    if (product == nullptr || selectFloorInfo == nullptr) return false;
    // A boat that left the line is kept for reuse; the golden one is the one still on it with its model.
    for (const auto& held : selectFloorInfo->productInfoList)
        if (held.get() == product) return product->modelIndex < 0;
    return false;
}

bool GoldShipMgr::IsBlocked() const {
    if (!ShipStillOnLine()) return false;
    for (const auto& other : selectFloorInfo->productInfoList) {
        if (other.get() == product) continue;
        // A golden ship at stage 1 is held by unfinished boats ahead of it up to stage 3; one at
        // stage 4 is far enough off.
        if (other->Progress > product->Progress && other->HasReachStage <= product->HasReachStage + 2 &&
            !other->IsComplete())
            return true;
    }
    return false;
}

void GoldShipMgr::Update() {
    Update(engine::GetFrameTime().deltaTime());
}

void GoldShipMgr::Update(float dt) {
    if (product == nullptr) return;
    if (!ShipStillOnLine()) {
        // Its floor was rebuilt under it (a new world): the treasure left is lost with it.
        engine::LogWarning("GoldShip left its canal before paying out");
        Reset();
        return;
    }
    if (product->Progress > lastProgress && IsBlocked()) {
        // The floor has moved it this frame; the same step backwards keeps it where it was.
        product->IsNeedPause = true;
        product->Update(FactoryMgr::Instance().GetGameSpeedMul() * selectFloorInfo->ConveyorSpeedMul, -10.0f);
    } else {
        product->IsNeedPause = false;
    }
    // Stored after a possible step back, so the next frame's movement is measured from where the
    // ship was held.
    lastProgress = product->Progress;
    if (focusTime > 0.0f) {
        focusTime -= dt;
        if (selectFloorInfo->moveHelp != nullptr &&
            FactoryMgr::Instance().IsCurrntChooseFactory(selectFloorInfo->FactoryID)) {
            const engine::Vec3 at = selectFloorInfo->moveHelp->GetByDistance(product->Progress).position;
            Send::SendMsg(SendType::CameraFocus,
                          {std::any(at), std::any(engine::Vec2(0.5f, 0.5f)), std::any(70.0f)});
        }
    }
    // A held ship still gets the camera above, but no payment.
    if (product->IsNeedPause) return;
    // At most one part is paid per call: a boat at 350 with a PerGap of 20.5 has passed 15
    // checkpoints (50 to 337) and collects them over 15 updates.
    if (LogGetMoneyTime < GetMoneyTime && product->Progress >= StartOffset + PerGap * LogGetMoneyTime) {
        ++LogGetMoneyTime;
        CurrencyMgr::Instance().AddCoin(add);
        // Has to come before the pointers are cleared, as it reads both.
        ShowInstalment();
        if (LogGetMoneyTime >= GetMoneyTime) {
            engine::LogInfo("黄金船结束了");
            product->IsNeedPause = false;
            product = nullptr;
            selectFloorInfo = nullptr;
        }
    }
}

// Display only: the coins are already in the balance, so a missing view, model or pooled label
// just skips the effect.
void GoldShipMgr::ShowInstalment() {
    if (!FactoryMgr::Instance().IsCurrntChooseFactory(selectFloorInfo->FactoryID)) return;
    SampleView::FactoryView* view = SampleView::FactoryViewMgr::Instance().CurrentFactoryView();
    SampleView::FloorView* floor = view != nullptr ? view->GetFloorViewWithInfo(selectFloorInfo) : nullptr;
    SampleView::ProductView* boat = floor != nullptr ? floor->GetProductViewByInfo(product) : nullptr;
    engine::GameObject* model = boat != nullptr ? boat->ItemGO : nullptr;
    engine::GameObject* anchor = model != nullptr ? model->Find("BoatCount") : nullptr;
    if (anchor == nullptr) anchor = model;
    if (anchor == nullptr) return;
    engine::GameObject* label = ObjectPool::Instance().Get("Particle", "coinCount", false);
    if (label == nullptr) return;
    label->transform().SetPosition(anchor->transform().Position());
    if (auto* proxy = Util::AddMissingComponent<FxEarnProxy>(label)) proxy->SetData(add, false);
}

void GoldShipMgr::Reset() {
    // Dropping the pointer does not take the boat off its floor, so the hold is lifted first;
    // nothing here could lift it afterwards.
    if (product != nullptr) product->IsNeedPause = false;
    product = nullptr;
    selectFloorInfo = nullptr;
    LogGetMoneyTime = GetMoneyTime = 0;
    focusTime = 0.0f;
}
