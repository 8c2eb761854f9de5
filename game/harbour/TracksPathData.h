// The tractor tracks beside every floor's locks: a left and a right one per floor position and layout.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/frame/Singleton.h"
#include "game/harbour/MoveHelp.h"

/// Tractors drive on two tracks along the upper half of each floor's line. "TracksPathData/TracksPathData_1"
/// and "_2" have one child per floor position; its first child holds the left track, its second the right.
class TracksPathData : public Singleton<TracksPathData> {
  public:
    void Init();

    MoveHelp* GetMoveHelp(int FloorID, bool isLeft, int WorldID) const;

    std::vector<std::unique_ptr<MoveHelp>> LeftPaths_1;
    std::vector<std::unique_ptr<MoveHelp>> RightPaths_1;
    std::vector<std::unique_ptr<MoveHelp>> LeftPaths_2;
    std::vector<std::unique_ptr<MoveHelp>> RightPaths_2;
};
