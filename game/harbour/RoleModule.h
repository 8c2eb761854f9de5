// An observation tower: its visitors, its places, its store of coins and diamonds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/frame/DateTime.h"
#include "game/frame/UpdateTimer.h"
#include "game/harbour/RoleInTowInfo.h"
#include "game/harbour/RoleWalkInfo.h"
#include "game/harbour/TokenModule.h"

class FactoryInfo;
class LVInfo;
class LVInfoGroup;

/// The observation tower of one factory. Once the player has opened it, a visitor sets out for it every
/// 20 seconds; at the tower it takes a free place on a deck (or turns away when all are taken), walks up,
/// stays a while taking photos, pays 2.5 seconds of the factory's floor income into the tower's store and
/// walks back down and away. The store also gains a diamond every two minutes; the player collects it.
/// Every tower runs every frame, shown or not. Its levels (decks, ticket price) are the factory's
/// observation tower group.
///
/// Visitors are shared with the views that show them, so that a view never holds a visitor the tower has
/// already let go of.
class RoleModule {
  public:
    static constexpr float CreatCD = 20.0f;
    static constexpr float DiamondCreatCD = 120.0f;
    static constexpr int OneLayerHasLine = 4;
    static constexpr int MaxCoinView = 10;
    static constexpr int SeedCount = 5;
    static constexpr float InterGapSeconds = 60.0f;

    explicit RoleModule(FactoryInfo* factoryInfo);
    RoleModule(const RoleModule&) = delete;
    RoleModule& operator=(const RoleModule&) = delete;

    void Update(float deltaTime);
    /// Pays the store to the player and empties it; an interstitial may follow (at most one a minute).
    void Collect();
    /// World reset: the store's diamonds and coin piles and every visitor go, and every place is free.
    void Reset();
    /// Pays one visitor into the store; returns the coins before boosts.
    double AddMoneyStore();
    double RecalIncome(double AddCoin) const;
    bool HasUnlock() const { return DeckLevel() > 0; }
    /// The factory has more than one canal: the tower can be opened.
    bool CanUnlock() const;
    /// Opens the tower (its first deck level) and sends five visitors on their way. False, with nothing
    /// changed, when it is open already, cannot be opened yet or the level cannot be bought.
    bool CallUnlock();
    bool HasAnyCanlvUp() const;
    /// Places: four on each deck, decks = deck level + 1.
    void TefreshToken();
    /// Five visitors spread along the road in, when the factory and its tower are open.
    void InitRoleInWald(bool NeeCallViewSend);

    int DeckLevel() const;
    int PriceLevel() const;
    int FactoryID() const;

    int HasStoreDiamondNum() const { return m_hasStoreDiamondNum; }
    void SetHasStoreDiamondNum(int value);
    int StartCoinViewNum() const { return m_startCoinViewNum; }
    void SetStartCoinViewNum(int value);
    double StoreMoney() const { return m_storeMoney; }
    void SetStoreMoney(double value);

    /// When an interstitial was last allowed, shared by every tower; now when first asked.
    static DateTime& LastShowInterAD();

    ::TokenModule TokenModule;
    std::vector<std::shared_ptr<RoleWalkInfo>> ComeInfos;
    std::vector<std::shared_ptr<RoleWalkInfo>> OutInfos;
    std::vector<std::shared_ptr<RoleInTowInfo>> RoleInTowInfos;
    FactoryInfo* factoryInfo = nullptr;
    LVInfoGroup* lVInfoGroup = nullptr;
    LVInfo* LayerNumLvinfo = nullptr; ///< deck level; 0 while the tower is shut
    LVInfo* IncomeLvinfo = nullptr;   ///< ticket price level
    UpdateTimer CreatUpdateTimer;
    UpdateTimer DiamondUpdateTimer;

  private:
    std::string SaveKey(const char* stem) const;
    void AddWalker(int model, float process, bool come, bool announce);
    static int RandomModel();

    // The save keys, built once: a visitor pays every few seconds.
    std::string m_diamondKey, m_coinViewKey, m_moneyKey;
    int m_hasStoreDiamondNum = 0;
    int m_startCoinViewNum = 0;
    double m_storeMoney = 0.0;
};
