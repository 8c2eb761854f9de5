// A harbour site: its five floors and the bank of coins they have earned and the player has not collected.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/economy/FloorInfo.h"

class RefFloor;

/// A factory is one harbour site: the five floors of one factory number and its bank. Every payout lands in
/// the bank, multiplied by the running boosts and double income, and the player moves it to the balance by
/// collecting. Every factory runs in every frame, not only the one on screen.
class FactoryInfo {
public:
    static constexpr std::string_view FACTORY_COIN_KEY = "FACTORY_COIN_KEY";
    static constexpr int MAX_FLOOR_LEVEL = 25;
    static constexpr int MAX_FLOOR_COUNT = 5;

    FactoryInfo(int factoryID, const std::vector<const RefFloor*>& records);
    FactoryInfo(const FactoryInfo&) = delete;
    FactoryInfo& operator=(const FactoryInfo&) = delete;

    double Coin() const { return m_coin; }
    void SetCoin(double value);
    int MaxFloorLevel() const { return MAX_FLOOR_LEVEL; }
    /// The floors in the order of their records in the floor table.
    const std::vector<std::unique_ptr<FloorInfo>>& FloorDic() const { return floorDic; }

    void AddCoin(double gain);
    void CollectCoin();
    /// Writes the bank to the store.
    void SaveData() const;
    /// Writes the bank when it changed since it was last written (once a frame, before the frame's commit).
    void SaveDataIfChanged();
    void Update(float speedMul);
    void RefreshSecondIncome();
    void RefreshProfit();
    void RefreshFloorData();
    void OffTimeGain(std::int64_t offTime);
    void Reset();

    bool IsCurrntChooseFactory() const;
    bool IsUnlock() const;
    int HasUnlockFloorNum() const;
    bool HasCanUnlockFloor() const;
    FloorInfo* GetLastFloor(bool isUnlock) const;
    int GetCanUpgradeCount() const;
    bool IsFinished() const;
    FloorInfo* GetFloorInfoFromID(int floorID) const;
    FloorInfo* GetFloorInfoFromIndex(int index) const;
    std::string GetSaveKey(std::string_view key) const;

    int FactoryID = 0;
    double FloorsPerSecondIncome = 0.0;

private:
    double m_coin = 0.0;
    /// The bank changed since it was last written. A bank changes many times a frame; it is written once, with
    /// the frame's commit, so that after a crash the bank and the coin balance are as they were at one frame.
    bool m_coinChanged = false;
    std::string m_coinKey; ///< its save key, made once
    std::vector<std::unique_ptr<FloorInfo>> floorDic;
};
