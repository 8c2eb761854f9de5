// A factory's production floor: its level, prestige and building timer, its formulas, and its canal.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/FloorState.h"
#include "game/economy/ProductInfo.h"
#include "game/frame/RefDataTypes.h"
#include "game/harbour/AbsWaterLeveInfo.h"
#include "game/harbour/ChannelInfo.h"
#include "game/harbour/DoorInfo.h"
#include "game/harbour/LockLayout.h"
#include "game/harbour/MoveHelp.h"
#include "game/harbour/TractorInfo.h"

class FactoryInfo;
class RefFloor;

/// A floor is one production line of a factory, at one of the five positions. It starts locked; bought with
/// coins it waits out a building timer (that diamonds or a video can skip), and once built it has a level from
/// 1 to 25, raised with coins, and can be prestiged at 25: back to level 1 for four times the gain, as many
/// times as its position. While built it keeps boats travelling up its canal through a staircase of locks;
/// each stage a boat reaches on its first pass pays gain × 5 into the factory's bank. The floor holds the
/// economy's formulas: gain, line speed, income per second, level-up, unlock and skip prices.
class FloorInfo {
public:
    static constexpr float BASE_SPEED = 0.55f;
    static constexpr double BASE_DATA_MUL = 2.0;
    static constexpr double BASE_GAIN = 10.0;
    static constexpr double DISTANCE = 2.0;
    static constexpr double BASE_LEVEL_GAIN = 7.0;
    static constexpr int STEP_MUL = 5;
    static constexpr double INCOME_BOOST_MUL = 3.0;
    static constexpr double INCOME_NORMAL_MUL = 1.0;
    static constexpr int MAX_FLOOR_COUNT = 5;
    static constexpr float REFRESH_TIME = 1.0f;
    static constexpr double NEW_BALANCE_MUL = 3.0;
    static constexpr int LAST_STEP_Level = 15;
    static constexpr float ProductinfoSpeed = 10.0f;
    static constexpr float TractorSpeed = 10.0f;
    static constexpr double IncomeNeedMul = 5.0;
    static constexpr std::string_view FLOOR_LEVEL = "FLOOR_LEVEL";
    static constexpr std::string_view FLOOR_UNLOCK_TIME = "FLOOR_UNLOCK_TIME";
    static constexpr std::string_view FLOOR_PRESTIGE_LEVEL = "FLOOR_PRESTIGE_LEVEL";

    /// `record` is the floor's row of the floor table and must be given; `factory` owns the floor.
    FloorInfo(::FactoryInfo* factory, const ::RefFloor* record);
    ~FloorInfo();
    FloorInfo(const FloorInfo&) = delete;
    FloorInfo& operator=(const FloorInfo&) = delete;

    // Saved values: every setter writes its key at once.
    int Level() const { return m_level; }
    void SetLevel(int value);
    int64_t UnlockTime() const { return m_unlockTime; }
    void SetUnlockTime(int64_t value);
    int PrestigeLv() const { return m_prestigeLv; }
    void SetPrestigeLv(int value);
    double Gain() const { return gain; }

    // Queries.
    int GetFloorID() const;
    bool IsMax() const { return m_level > 24; }
    bool IsPrestigeMax() const { return m_prestigeLv >= GetFloorID(); }
    /// The canal's look step by level (1..5); the lock chambers refill faster on a higher one.
    int GetShowStep() const {
        if (m_level <= LAST_STEP_Level) return m_level / STEP_MUL + 1;
        return (m_level - LAST_STEP_Level) / 10 + 4;
    }
    float GetStepProgress() const;
    double GetGain() const;
    float GetSpeed();
    /// The line speed of the current level from the product table (the base speed without a record).
    float LevelSpeed() const;
    double GetPerSecondIncome() const;
    double GetFloorRealGain() const { return gain * IncomeNeedMul; }
    double GetPrestigeProfit(int lv) const;
    double GetUpgradeCost() const;
    double GetUnlockCost() const;
    double GetSkipUnlockTimeCost() const;
    float GetUnlockTime() const;
    float GetUnlockTimeProgress() const;
    bool CanUpgrade() const;
    bool CanUnlock() const;
    bool CanSkipUnlockTime() const;
    /// The floor's line is one of the long ones (decided by the factory and the floor's place; fixed).
    bool isLongFloor() const { return m_isLongFloor; }
    std::string GetSaveKey(std::string_view stem) const;
    /// Length of the line path (0 when the floor has no path). Asked at every step of every boat.
    float LineLength() const { return moveHelp ? moveHelp->Lenght : 0.0f; }

    // Actions.
    bool TryUpgrade();
    bool TryUnlock(bool skipTime, bool isAdUnlock);
    bool TrySkipUnlockTime(UnLockType type);
    void UpgradeSuccess();
    void PrestigeUpgrade();
    void Reset();
    void Update(float speedMul);
    void RefreshProfit();
    void RefreshData();
    void CheckUnlockTimeProgress();

    // The line's boats.
    void AddCoin(int stage);
    /// Puts a boat on the line; the floor owns it from then on. Returns the boat (none when it was none).
    ProductInfo* AddProductInfo(std::unique_ptr<ProductInfo> item, int modelIndex);
    ProductInfo* AddProductInfo_force(std::unique_ptr<ProductInfo> item, int modelIndex);
    /// A boat ready to be put on the line: a spare one of this floor, or a new one.
    std::unique_ptr<ProductInfo> NewProductInfo();
    void RemoveProductInfo(ProductInfo* item);

    // The locks and tractors.
    void Call(float Process, bool isUp) { LockLayout::Call(doorInfos, ChannelInfo.RelatedToStatge(Process, true), isUp); }
    void LastDoorReOpen();
    float GetCurWaterY(float Process, bool isUp) const;
    static int HasWaterNum(int FloorID);
    void RefreshTractorInfosNum();
    /// Tow boats working the floor: two, four or six as its level grows.
    int GetHasTroctorNum() const {
        if (State != FloorState::Unlock) return 0;
        const int steps = m_level <= 15 ? m_level / 10 + 1 : (m_level - 15) / 20 + 4;
        if (steps <= 0) return 0;
        if (steps == 1) return 2;
        if (steps <= 3) return 4;
        return 6;
    }

    const ::RefFloor* RefFloor = nullptr;
    ::FactoryInfo* FactoryInfo = nullptr;
    int FactoryID = 0;
    int CurStepLevel = 1; ///< level within the current block of five (1..5)
    FloorState State = FloorState::Lock;
    ::FactoryType FactoryType = ::FactoryType::Chicken;
    float TotalUnlockTime = 0.0f; ///< building time in minutes
    bool IsAdUnlock = false;
    std::vector<std::unique_ptr<ProductInfo>> productInfoList; ///< the boats on the line, oldest first
    ProductInfo* curActiveProductInfo = nullptr;
    float achieveProfit = 1.0f;
    double gain = 0.0;
    float productTime = 0.0f;
    float minuteToSecond = 60.0f;
    int baseCost = 10;
    int baseCostMul = 2;
    float curTime = 0.0f;
    double CurPrestigeProfit = 1.0;
    float ConveyorSpeedMul = 1.0f;
    float productPriceMul = 1.0f;
    float efficiencyMul = 1.0f;
    float revenueMul = 1.0f;
    ::MoveHelp* moveHelp = nullptr;
    std::vector<DoorInfo> doorInfos;
    std::vector<std::unique_ptr<AbsWaterLeveInfo>> waterLevelInfos;
    ::ChannelInfo ChannelInfo;
    std::vector<TractorInfo> TractorInfos;

private:
    void CreatShipUpdate();
    void Produce();
    int RawRemainder() const;
    bool IsCurrentFactory() const;

    int m_level = 0;
    bool m_isLongFloor = false;
    int64_t m_unlockTime = 0;
    int m_prestigeLv = 0;
    std::vector<std::unique_ptr<ProductInfo>> m_spareProducts; ///< boats that left the line, ready to reuse
};
