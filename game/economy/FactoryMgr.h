// The root of the economy: every factory, the current one, the speed boost, auto-collect and the run's end.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/economy/FactoryInfo.h"
#include "game/frame/BroadcastCallBack.h"
#include "game/frame/SendType.h"
#include "game/frame/Singleton.h"

class RefWorld;
class RefMap;

/// The factory manager builds every factory of the game with its floors from the floor table at start-up and
/// runs all of them in every frame, whichever is on screen. It knows the current factory and world, keeps
/// the total income per second, runs the two timed video rewards (the speed boost: everything three times as
/// fast; auto-collect: every bank emptied into the balance each second) and notices when the whole content
/// is complete, which starts the world reset.
class FactoryMgr : public Singleton<FactoryMgr> {
public:
    static constexpr int CycleNum = 3;
    static constexpr std::string_view CURRENT_FACTORY_ID_KEY = "CURRENT_FACTORY_ID_KEY";
    static constexpr std::string_view CUR_WORLD_ID_KEY = "CUR_WORLD_ID_KEY";
    static constexpr std::string_view SHOW_NEXT_WORLD = "SHOW_NEXT_WORLD";
    static constexpr float MAX_BOOST_TIME = 300.0f;
    static constexpr float MAX_COLLEC_TIME = 600.0f;
    static constexpr int EndWorld = 8;
    static constexpr int StartWorld = 1;
    static constexpr int InitWorldID = 1;
    static constexpr int InitFactoryID = 1;

    void Init();
    void Clear();
    void Update();
    /// Writes the banks that changed this frame; the platform calls it just before the frame's commit.
    void SaveChangedBanks();

    int CurFactoryID() const { return m_curFactoryID; }
    void SetCurFactoryID(int value);
    int CurWorldID() const { return m_curWorldID; }
    void SetCurWorldID(int value);
    bool ShowNextWorld() const { return m_showNextWorld; }
    void SetShowNextWorld(bool value);
    const std::vector<std::unique_ptr<FactoryInfo>>& FactoryDic() const { return factoryDic; }

    FactoryInfo* GetCurrentFactory() const;
    FactoryInfo* GetFacotryInfoFromID(int factoryID) const;
    bool IsCurrntChooseFactory(int factoryID) const { return factoryID == m_curFactoryID; }
    int GetNextFactoryID(bool isNext) const;
    FactoryInfo* GetNextFactory(bool isNext) const;
    bool IsShowNextWorld() const;
    bool IsShowPreWorld() const;
    const RefMap* GetMapFromID(int id) const;
    float GetGameSpeedMul() const { return BoostOpen ? BoostMul : 1.0f; }
    float GetBoostSpeedMul() const { return BoostOpen ? BoostMul : 1.0f; }
    int GetCollectTime() const;
    int GetMaxCollectTime() const;
    int GetBoostTime() const;
    bool HasIncome() const { return FactorysPerSecondIncome > 0.0; }
    bool isFirstWorldType(int factoryID) const;
    /// Sends the message only when the factory is the one on screen.
    void CoSendEven(int factoryID, SendType type, const SendArgs& values) const;

    void RefreshProfit();
    void RefreshTotalPerSecondIncome();
    void TotalCollect();
    bool CheckAllComplete();
    void Reset();

    float BoostMul = 3.0f;
    bool BoostOpen = false;
    bool AutoCollect = false;
    const ::RefWorld* RefWorld = nullptr;
    double FactorysPerSecondIncome = 0.0;
    float collectTime = 0.0f;
    float lastCollectTime = 0.0f;
    float offsetCollectTime = 1.0f;
    float boostTime = 0.0f;
    float extraAutoTime = 0.0f;
    float extraBoostTime = 0.0f;

private:
    friend class Singleton<FactoryMgr>;
    FactoryMgr() = default;

    void InitMsg();
    void ClearMsg();
    void OnSaveGame();
    void OnOpenBoost();
    void OnCEOUpgrade();
    void OnResearchRefresh();
    void OnOfflineTimeGain(const SendArgs& args);
    void OnOpenAutoCollect();
    void OnTrySetTotalSecondIncome();
    void OnAchievementProfitChange();

    int m_curFactoryID = InitFactoryID;
    int m_curWorldID = InitWorldID;
    bool m_showNextWorld = false;
    std::vector<std::unique_ptr<FactoryInfo>> factoryDic; ///< in order of first appearance in the floor table
};
