// A factory's tow-boat pier: its five boats and the levels that buy and improve them.
#pragma once

#include <memory>
#include <vector>

#include "game/harbour/LittleBoatInfo.h"

class FactoryInfo;
class LVInfo;
class LVInfoGroup;

/// The pier has a berth for each of the factory's five floors. The pier's level group decides how many of
/// the boats are bought (in floor order), how fast they tow (`SpeedUpRate`) and what share of the floor's
/// stage pay they earn (`IncomeRate`).
class BoatModule {
  public:
    static constexpr int BoatCount = 5;

    explicit BoatModule(FactoryInfo& factory);
    BoatModule(const BoatModule&) = delete;
    BoatModule& operator=(const BoatModule&) = delete;

    std::vector<std::unique_ptr<LittleBoatInfo>> CurActiveBoatInfos; ///< one per floor position, in order
    LVInfoGroup* lVInfoGroup = nullptr;
    LVInfo* TowBoad_NumlVInfo = nullptr;
    LVInfo* TowBoad_SpeedLVInfo = nullptr;
    LVInfo* TowBoad_IncomeLVInfo = nullptr;
    FactoryInfo* factoryInfo;

    /// 0.2 + 0.04 per speed level: a towed boat gets a second move at ten times this speed.
    float SpeedUpRate() const;
    /// 0.2 + 0.02 per income level: the share of five times the floor's gain paid per towed stage.
    float IncomeRate() const;
    void Update();
    /// The next boat in floor order is bought (the count level has just risen).
    void AddBoat();
    int GetCulNumLv() const;
    /// Speed level + income level: the views pick the boats' model by it.
    int GeIncomeLvPlusSpeedLv() const;
    /// The price of the next boat.
    double NextUnlockBoatCost() const;
    bool HasAnyCanlvUp() const;
    /// A new run: no boat is bought. A boat out on a trip finishes it and then stays at its berth.
    void Reset();
};
