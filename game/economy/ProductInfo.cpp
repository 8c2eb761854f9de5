#include "game/economy/ProductInfo.h"

#include <cmath>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/ReusedArgs.h"
#include "game/frame/RefFloor.h"
#include "game/frame/RefIllustration.h"
#include "game/frame/Send.h"
#include "game/harbour/LockLayout.h"
#include "game/harbour/MoveHelp.h"

void ProductInfo::RecycleSetData(FloorInfo* floor, int modelIndex_) {
    floorInfo = floor;
    PreProces = SpeedMulProcess();
    HasReachStage = 0;
    modelIndex = modelIndex_;
    Progress = 0.0f;
    IsNeedPause = false;
    FirstComplete = false;
    BlockFloorinfo.clear();
    if (!floor || !floor->FactoryInfo) return;
    const int position = floor->GetFloorID();
    if (!FactoryMgr::Instance().isFirstWorldType(floor->FactoryID) && (position == 1 || position == 2)) {
        for (int index = 2; index <= 4; ++index) BlockFloorinfo.push_back(floor->FactoryInfo->GetFloorInfoFromIndex(index));
    }
}

float ProductInfo::SpeedMulProcess() const { return floorInfo && floorInfo->isLongFloor() ? 446.0f : 150.0f; }

bool ProductInfo::IsComplete() const { return floorInfo && Progress >= floorInfo->ChannelInfo.OverDistance; }

bool ProductInfo::NeedClear() const { return !floorInfo || Progress >= floorInfo->LineLength(); }

void ProductInfo::ClearData() {
    if (floorInfo) floorInfo->RemoveProductInfo(this);
}

void ProductInfo::ChangeModel(int model) {
    modelIndex = model;
    Send::SendMsg(SendType::ProductInfoChangeModel, {std::any(this)});
}

int ProductInfo::Update(float speedMul, float Speed) {
    if (!floorInfo) return 0;
    int stage = 0;
    const bool canMove = floorInfo->ChannelInfo.CanMoveUpFrom(Progress, stageHint, stage);
    return Step(speedMul, Speed, canMove, stage);
}

int ProductInfo::Step(float speedMul, float Speed, bool canMove, int stage) {
    if (!floorInfo) return 0;
    const float dt = engine::GetFrameTime().deltaTime();
    if (!canMove) {
        // The stage just found is where the boat is held: the lock is called for it.
        LockLayout::Call(floorInfo->doorInfos, stage, true);
        if (!HasReachLastDoor && stage == floorInfo->ChannelInfo.MaxStage()) HasReachLastDoor = true;
        return stage;
    }
    if (Progress <= PreProces) {
        Progress += dt * speedMul * Speed * SpeedMulRateAtStart;
    } else if (BlockFloorinfo.empty() || !NeedPause()) {
        Progress += dt * speedMul * Speed * (FirstComplete ? 1.5f : 1.0f);
    }
    if (!FirstComplete && (IsComplete() || HasReachStage < stage)) Milestones(stage);
    // Leaving the line takes the item off the floor's list: nothing of it may be touched afterwards.
    if (NeedClear()) ClearData();
    return stage;
}

void ProductInfo::Milestones(int stage) {
    if (IsComplete()) {
        floorInfo->LastDoorReOpen();
        FirstComplete = true;
        static ReusedArgs::Site site;
        ReusedArgs args(site, 3);
        args.Set(0, floorInfo->RefFloor->FloorID).Set(1, std::string("SID")).Set(2, this);
        Send::SendMsg(SendType::ProductMoveComplete, args.Args());
    }
    if (!FirstComplete && HasReachStage < stage) PayStage(stage);
}

void ProductInfo::PayStage(int stage) {
    HasReachStage = stage;
    floorInfo->AddCoin(stage);
    if (modelIndex <= 0) return;
    const RefIllustration* model = RefIllustration::GetRef(modelIndex);
    if (!model || model->IncomePlus <= 0.0f || !floorInfo->FactoryInfo) return;
    const double bonus = floorInfo->GetFloorRealGain() * model->IncomePlus;
    floorInfo->FactoryInfo->AddCoin(bonus);
    // Only the factory on screen shows the bonus; the arguments are not even built for the others.
    if (!FactoryMgr::Instance().IsCurrntChooseFactory(floorInfo->FactoryID)) return;
    static ReusedArgs::Site site;
    ReusedArgs args(site, 2);
    FactoryMgr::Instance().CoSendEven(floorInfo->FactoryID, SendType::PlusReward, args.Set(0, this).Set(1, bonus).Args());
}

const engine::Vec3& ProductInfo::PointOn(const MoveHelp& path) const {
    const engine::Spline* spline = path.GetSpline();
    if (!spline) {
        m_point = PointMemo{};
        return m_point.point;
    }
    const uint64_t world = spline->Attached() ? spline->transform().WorldRevision() : 0;
    if (m_point.spline == spline && m_point.revision == spline->Revision() && m_point.worldRevision == world &&
        m_point.progress == Progress)
        return m_point.point;
    m_point.spline = spline;
    m_point.revision = spline->Revision();
    m_point.worldRevision = world;
    m_point.progress = Progress;
    // Only the position is needed here, so the turn of the path there is not worked out (that is most of
    // the cost of a full evaluation).
    m_point.point = spline->EvaluatePosition(spline->DistanceToFraction(Progress));
    return m_point.point;
}

bool ProductInfo::FloorBlock(const FloorInfo* other) const {
    if (Progress <= CheckMaxDistance || !floorInfo || !floorInfo->moveHelp) return false;
    return FloorBlockAt(other, PointOn(*floorInfo->moveHelp));
}

bool ProductInfo::FloorBlockAt(const FloorInfo* other, const engine::Vec3& here) const {
    if (!other || !other->moveHelp) return false;
    for (const auto& item : other->productInfoList) {
        const engine::Vec3& there = item->PointOn(*other->moveHelp);
        if (InTheWay(here, there)) return true;
    }
    return false;
}

ProductInfo::Reach ProductInfo::ReachOn(const MoveHelp& path) const {
    const engine::Spline* spline = path.GetSpline();
    if (spline) {
        const uint64_t world = spline->Attached() ? spline->transform().WorldRevision() : 0;
        if (m_point.spline == spline && m_point.revision == spline->Revision() && m_point.worldRevision == world) {
            if (m_point.progress == Progress) return {m_point.point, 0.0f};
            // The way travelled since, and a unit more for rounding in the evaluations.
            const double moved = spline->DistanceSpeedBound() * std::abs(static_cast<double>(Progress) - m_point.progress);
            if (moved < 1.0e6) return {m_point.point, static_cast<float>(moved) + 1.0f};
        }
    }
    return {PointOn(path), 0.0f};
}

bool ProductInfo::InTheWay(const engine::Vec3& here, const engine::Vec3& there) {
    return here.x - 150.0f < there.x && there.x < here.x && here.z < there.z && there.z < here.z + 60.0f;
}

bool ProductInfo::OutOfTheWay(const Reach& here, const Reach& there) {
    // InTheWay's box, widened on every side by both boats' reach.
    const float r = here.radius + there.radius;
    return there.at.x + r <= here.at.x - 150.0f || there.at.x - r >= here.at.x || there.at.z + r <= here.at.z ||
           there.at.z - r >= here.at.z + 60.0f;
}

bool ProductInfo::NeedPause() const {
    if (!FirstComplete) return false;
    // Only the boats that can be in the way are placed exactly: most are far off, and where a boat was a
    // little while ago bounds where it can be now.
    bool placed = false;
    engine::Vec3 here{0.0f};
    bool reached = false;
    Reach near;
    for (const FloorInfo* floor : BlockFloorinfo) {
        if (!floor) {
            engine::LogError("item == null");
            continue;
        }
        // Below the check distance no floor blocks, but every missing floor of the list is still reported.
        if (Progress <= CheckMaxDistance || !floorInfo->moveHelp) continue;
        if (!floor->moveHelp) continue;
        if (!reached) {
            near = ReachOn(*floorInfo->moveHelp);
            reached = true;
        }
        for (const auto& item : floor->productInfoList) {
            if (OutOfTheWay(near, item->ReachOn(*floor->moveHelp))) continue;
            // Where this boat is does not change between the boats it looks at.
            if (!placed) {
                here = PointOn(*floorInfo->moveHelp);
                placed = true;
            }
            if (InTheWay(here, item->PointOn(*floor->moveHelp))) return true;
        }
    }
    return false;
}
