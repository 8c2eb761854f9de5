// One boat on a floor's canal: its progress up the line, the stages it has paid and its way out.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Math.h"

class FloorInfo;
class MoveHelp;

namespace engine {
class Spline;
}

/// A product item is a boat that a built floor sends up its canal. It starts at double speed, stops at every
/// gate that is still up and calls the lock, pays the floor's stage income the first time it enters each
/// stage, and once past the line's completion point sails on half as fast again to the end of the path, where
/// the floor takes it off the line. On the fishing-ground layout a finished boat of the two lowest floors
/// waits for boats of the higher floors that cross just ahead of it.
class ProductInfo {
public:
    static constexpr float CheckMaxDistance = 400.0f;  ///< progress beyond which a finished boat may be held
    static constexpr float SpeedMulRateAtStart = 2.0f; ///< speed factor in the start section

    /// Prepares the item for a floor's line (called by FloorInfo::AddProductInfo).
    void RecycleSetData(FloorInfo* floor, int modelIndex);
    /// One step of movement; returns the item's current stage. Reads the frame's game time.
    int Update(float speedMul, float Speed);
    /// Update with its first question already answered for the boat as it stands: whether it may move
    /// (ChannelInfo::CanMoveUpFrom at its progress) and the stage it is in. The tractors ask it anyway.
    int Step(float speedMul, float Speed, bool canMove, int stage);

    float SpeedMulProcess() const;
    bool NeedPause() const;
    bool FloorBlock(const FloorInfo* other) const;
    bool IsComplete() const;
    bool NeedClear() const;
    void ClearData();
    void ChangeModel(int model);
    void ForceAddProgress(float add) { Progress += add; }
    int GetHasReachStage() const { return HasReachStage; }

    bool IsNeedPause = false; ///< hold flag of the golden ship, read by the tow boats
    FloorInfo* floorInfo = nullptr;
    float Progress = 0.0f;  ///< distance travelled along the floor's path
    float PreProces = 0.0f; ///< end of the start section
    int HasReachStage = 0;  ///< highest stage paid so far
    int modelIndex = 0;     ///< boat model: index of a collection entry
    std::vector<FloorInfo*> BlockFloorinfo;
    bool FirstComplete = false;
    bool HasReachLastDoor = false; ///< has stood at the top gate (the tractors let go then)
    int stageHint = 0;             ///< the stage last found for this boat (ChannelInfo::StageUpFrom)

private:
    /// The first pass is over, or the boat has entered a stage it has not been paid for yet.
    [[gnu::cold]] void Milestones(int stage);
    void PayStage(int stage);
    /// FloorBlock with this boat's point on its own path already known.
    bool FloorBlockAt(const FloorInfo* other, const engine::Vec3& here) const;
    /// A box around where a boat can be: the centre a point it was at, the half size how far it can have
    /// gone since (0 when the centre is where it is).
    struct Reach {
        engine::Vec3 at{0.0f};
        float radius = 0.0f;
    };
    /// Where this boat can be on `path`, from its kept point when it has one for the path as it stands,
    /// else from its point worked out now.
    Reach ReachOn(const MoveHelp& path) const;
    /// A boat at `there` crosses the stretch just ahead of one at `here`.
    static bool InTheWay(const engine::Vec3& here, const engine::Vec3& there);
    /// No boat within `there` can be in the stretch just ahead of any boat within `here`.
    static bool OutOfTheWay(const Reach& here, const Reach& there);
    /// This boat's world point on `path` at its progress. A boat is looked at by every boat it may block
    /// and by each of its tow boats' steps, so the point is kept until the boat, the path or the path's
    /// place in the world changes.
    const engine::Vec3& PointOn(const MoveHelp& path) const;

    struct PointMemo {
        const engine::Spline* spline = nullptr;
        uint64_t revision = 0;
        uint64_t worldRevision = 0; ///< of the path's node; 0 for a path in no scene
        float progress = 0.0f;
        engine::Vec3 point{0.0f};
    };
    mutable PointMemo m_point;
};
