// The fishing ground of one factory: its machines, the fish in flight, the dock, the ships and the store.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/frame/DateTime.h"
#include "game/frame/UpdateTimer.h"
#include "game/harbour/FishMachineInfo.h"
#include "game/harbour/FishStore.h"

class FactoryInfo;
class FishInfo;
class FishShip;
class LVInfo;
class LVInfoGroup;
class MoveHelp;

/// Factories 2, 5 and 8 have a fishing ground beside their floors. Once unlocked, up to four machines catch
/// fish that swim to the dock; visiting ships take twenty at a time, and every full ship that leaves pays
/// twenty seconds of the factory's floor income (more with the fish price level) into the store. The store
/// also gains a diamond every two minutes of play. The player collects the store into the balances.
///
/// The simulation runs every frame for every fishing ground; its announcements (new fish, new ship, money
/// stored, ship gone) go out only for the factory on screen, the only one with views.
class FishModule {
  public:
    static constexpr int MaxFishMachine = 4;
    static constexpr float DiamondCreatCD = 120.0f; ///< seconds of play per stored diamond
    static constexpr float FishShipSpeed = 20.0f;   ///< world units per second
    static constexpr int MaxCoinView = 10;          ///< coin piles the store shows at most
    static constexpr double InterstitialGapSeconds = 60.0;

    explicit FishModule(FactoryInfo* factory);
    ~FishModule();
    FishModule(const FishModule&) = delete;
    FishModule& operator=(const FishModule&) = delete;

    void Update();
    /// A fish caught by machine `index` starts its swim to the dock.
    void AddFish(int index);
    /// A fish on `path`: one that arrived and that no view shows any longer, or a new one.
    std::shared_ptr<FishInfo> NewFish(MoveHelp* path, int lineIndex);
    /// Keeps a fish that arrived, to swim again.
    void RetireFish(std::shared_ptr<FishInfo> fish);
    /// A new ship, starting its first leg in.
    void CallNewFish();
    /// Takes the ship out at the end of this frame's Update.
    void RemoveFish(FishShip* fishShip);
    /// Pays one full ship into the store; returns the amount before the income and boost multipliers.
    double AddMoneyStore();
    double RecalIncome(double AddCoin) const;
    /// Pays the store out into the balances (an empty store too), then perhaps an interstitial.
    void Collect();
    bool HasUnlock() const;
    /// Two floors must be open before the fishing ground can be bought.
    bool CanUnlock() const;
    /// Buys the first machine: false (and nothing changes) when it is already open, cannot be unlocked yet
    /// or cannot be paid.
    bool CallUnlock();
    bool HasAnyCanlvUp() const;
    void RefreshMachine();
    /// World reset: no fish, ships or waiting fish; machines locked. The store is kept.
    void Reset();

    int MachineNum() const;   ///< the machine-count level (0: locked)
    int FishPriceLv() const;  ///< the fish price level
    int FactoryID() const;
    bool IsCurrent() const;   ///< this factory is the one on screen

    int HasStoreDiamondNum() const { return m_hasStoreDiamondNum; }
    void SetHasStoreDiamondNum(int value);
    int StartCoinViewNum() const { return m_startCoinViewNum; }
    void SetStartCoinViewNum(int value);
    double StoreMoney() const { return m_storeMoney; }
    void SetStoreMoney(double value);

    /// Writes how far the diamond timer has run (on `SaveGame`), so that a restart does not start it again.
    void SaveDiamondTimer() const;
    std::string DiamondKey() const;
    std::string DiamondTimerKey() const;
    std::string CoinViewKey() const;
    std::string MoneyKey() const;

    std::vector<std::shared_ptr<FishInfo>> fishInfos; ///< fish swimming to the dock
    std::vector<FishMachineInfo> FishMachineInfos;    ///< always four, index 0..3
    FactoryInfo* factoryInfo = nullptr;
    FishStore fishStore;
    std::vector<std::shared_ptr<FishShip>> FishShips; ///< arriving, loading or leaving, oldest first
    LVInfoGroup* lVInfoGroup = nullptr;
    LVInfo* machineNumInfo = nullptr;
    LVInfo* IncomeLvinfo = nullptr;
    UpdateTimer DiamondUpdateTimer{DiamondCreatCD, false};
    std::vector<FishShip*> RemoveShipCache; ///< ships that finished leaving this frame

    /// When an interstitial was last allowed after a collection, shared by every fishing ground.
    static DateTime& LastShowInterAD();

  private:
    static constexpr size_t kMaxSpareFish = 64;
    /// Fish that reached the dock, kept to swim again: fish come and go several times a second.
    std::vector<std::shared_ptr<FishInfo>> m_spareFish;
    int m_hasStoreDiamondNum = 0;
    int m_startCoinViewNum = 0;
    double m_storeMoney = 0.0;
};
