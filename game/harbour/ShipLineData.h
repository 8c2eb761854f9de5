// The product line of every floor position in both factory layouts, with the line's division points.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/frame/Singleton.h"
#include "game/harbour/MoveHelp.h"

/// Each floor's boats travel its line: a canal whose stages are marked by division points (the fractions
/// where the waits before the gates and the end of the first pass lie). One line per floor position and
/// layout, read from "ShipLineData/ShipLineData_1" and "_2" (the children of "World_1").
class ShipLineData : public Singleton<ShipLineData> {
  public:
    /// Reads both layouts (once, at start-up).
    void Init();

    /// The line of floor `FloorID` (1..5 cycling) in the layout of factory `WorldID`.
    MoveHelp* GetMoveHelp(int FloorID, int WorldID) const;
    /// The division fractions (0..1, increasing) of that line.
    const std::vector<double>& GetDiviedeData(int FloorID, int WorldID) const;

    std::vector<std::unique_ptr<MoveHelp>> ShipMoveHelp_World1;
    std::vector<std::vector<double>> DividesData_1;
    std::vector<std::unique_ptr<MoveHelp>> ShipMoveHelp_World2;
    std::vector<std::vector<double>> DividesData_2;

  private:
    void ReadLayout(const char* name, std::vector<std::unique_ptr<MoveHelp>>& lines,
                    std::vector<std::vector<double>>& divides);
};
