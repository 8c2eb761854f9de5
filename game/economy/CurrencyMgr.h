// The player's two balances: coins and diamonds.
#pragma once

#include <string_view>

#include "game/frame/RefDataTypes.h"
#include "game/frame/Singleton.h"

/// Coins (`Cash`) are earned by the floors and harbour modules and spent on levels, floors, factories and
/// research; diamonds are the premium currency for skips, boosts, CEOs and collection ships. Both balances
/// stay whole numbers (halves go to the even neighbour), are written to the store at every change and are
/// announced with `GoldChange` / `DiamondChange`. Coin income and spending also count for the missions.
/// Nothing clamps a balance: callers check that the player can pay (balance >= price) before they spend.
class CurrencyMgr : public Singleton<CurrencyMgr> {
public:
    static constexpr std::string_view GOLD = "Gold";           ///< save key of the coin balance
    static constexpr std::string_view DIAMOND_KEY = "Diamond"; ///< save key of the diamond balance

    /// Restores both balances as stored, without rounding and without messages.
    void Init();
    void Clear() {}
    void InitMsg() {}
    void ClearMsg() {}

    double Gold() const { return m_gold; }
    /// Keeps the value rounded, stores the value itself ("0" format) and sends `GoldChange` with
    /// [value - old balance, new balance].
    void SetGold(double value);
    double Diamond() const { return m_diamond; }
    /// Keeps and stores the rounded value and sends `DiamondChange` with no arguments.
    void SetDiamond(double value);

    /// Coins earned: the balance grows and `MissionValueAdd` [Earn, value, 0] is sent.
    void AddCoin(double value);
    /// Coins spent: the balance shrinks and `MissionValueAdd` [Spend, |value|, 0] is sent.
    void MinusCoin(double value);
    void AddDiamond(double value) { SetDiamond(m_diamond + value); }
    void MinusDiamond(double value) { SetDiamond(m_diamond - value); }

    /// The balance of a currency kind (0 for a kind that is neither).
    double GetBalance(CurrencyType type) const;

private:
    friend class Singleton<CurrencyMgr>;
    CurrencyMgr() = default;

    double m_gold = 0.0;
    double m_diamond = 0.0;
};
