// The stages of a floor's canal: where each stage ends along the line and whether a boat may move on.
#pragma once

#include <cstddef>
#include <vector>

#include "game/harbour/DoorInfo.h"

class FloorInfo;
class MoveHelp;
class ProductInfo;

/// A floor's canal is cut into stages by authored division points along its line. Stage 0 is the open canal
/// at the bottom, each following stage waits for the gate below it to be down, and the last stage is open
/// water again. The channel answers which stage a distance along the line lies in and whether a boat there
/// may move.
class ChannelInfo {
public:
    ChannelInfo() = default;
    /// `lineLength` is the length of the floor's line path; `fractions` the division points 0..1 along it;
    /// `doors` the floor's gates, bottom first.
    ChannelInfo(FloorInfo* floor, const MoveHelp* line, double lineLength, const std::vector<double>& fractions,
                const std::vector<DoorInfo>* doors);

    // Asked by every boat and tow boat several times a frame: kept here so the callers inline them.
    int RelatedToStatge(double CurDistance, bool isGoUp) const {
        const double* ends = FixedDistanceDivede.data();
        const int count = static_cast<int>(FixedDistanceDivede.size());
        if (isGoUp) {
            for (int i = 0; i < count; ++i)
                if (ends[i] >= CurDistance) return i;
        } else {
            for (int i = count - 1; i >= 0; --i)
                if (CurDistance <= ends[i]) return i;
        }
        return 0;
    }
    bool CanMove(double CurDistance, bool isGoUp, int& Stage) const {
        Stage = RelatedToStatge(CurDistance, isGoUp);
        return MayLeave(Stage, isGoUp);
    }
    /// RelatedToStatge going up for a boat whose stage was `hint` when last asked: a boat mostly stays in
    /// its stage, so that one is tried first. Any hint gives the same answer; the hint becomes the answer.
    int StageUpFrom(double CurDistance, int& hint) const {
        const double* ends = FixedDistanceDivede.data();
        const int h = hint;
        if (h >= 0 && h < static_cast<int>(FixedDistanceDivede.size()) && ends[h] >= CurDistance &&
            (h == 0 || ends[h - 1] < CurDistance))
            return h;
        hint = RelatedToStatge(CurDistance, true);
        return hint;
    }
    /// CanMove going up, with StageUpFrom's hint.
    bool CanMoveUpFrom(double CurDistance, int& hint, int& Stage) const {
        Stage = StageUpFrom(CurDistance, hint);
        return MayLeave(Stage, true);
    }
    int MaxStage() const { return static_cast<int>(FixedDistanceDivede.size()) - 2; }
    bool isLastStage(int Statge) const { return static_cast<int>(FixedDistanceDivede.size()) == Statge + 1; }
    /// The product has passed the point where the floor lets the next boat be its current one.
    bool HasReazhOverPOs(const ProductInfo& productInfo) const;
    /// The end of the second-to-last stage (the golden ship sails to it).
    double ViewEndProcess() const;

    FloorInfo* floorInfo = nullptr;
    std::vector<double> FixedDistanceDivede; ///< stage ends in world units, the line length last
    double OverDistance = 0.0;               ///< where a boat's first pass is over
    std::vector<double> FixedPresentDivede;  ///< the division fractions
    const MoveHelp* moveHelp = nullptr;

private:
    double EndAt(int index) const;
    /// A boat in `Stage` may move unless the gate it waits at is still up.
    bool MayLeave(int Stage, bool isGoUp) const {
        const int count = static_cast<int>(FixedDistanceDivede.size());
        if (Stage == 0 || Stage >= count - 1) return true;
        const int gate = isGoUp ? Stage - 1 : Stage;
        // A layout without that gate has nothing to hold the boat.
        if (!m_doors || gate < 0 || gate >= static_cast<int>(m_doors->size())) return true;
        return (*m_doors)[static_cast<size_t>(gate)].height <= 0.0f;
    }

    const std::vector<DoorInfo>* m_doors = nullptr;
};
