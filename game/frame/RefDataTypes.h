// The enumerations that balance-table cells name, with their name tables for parsing and save keys.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/frame/EnumNames.h"

/// The kind of farm a factory's scene shows.
enum class FactoryType : std::int32_t { Chicken = 1, Cow = 2, Sheep = 3 };
// Each enumeration in this header is paired with a specialization like this one. It gives GetEnum
// the type name for its error line and lists the text of every member, so a new enumerator needs a
// row here too.
template <> struct EnumTraits<FactoryType> {
    static constexpr std::string_view typeName = "FactoryType";
    // The size is written by hand. A row too many does not compile, but a row too few does: the
    // last entry is then value 0 with an empty name. Members start at 1, so the 0 that GetEnum
    // gives for an empty cell equals none of them.
    static constexpr std::array<std::pair<FactoryType, std::string_view>, 3> members{{
        {FactoryType::Chicken, "Chicken"},
        {FactoryType::Cow, "Cow"},
        {FactoryType::Sheep, "Sheep"},
    }};
};

/// What a floor's line carries.
enum class LineProductType : std::int32_t { Egg = 1, Milk = 2, Wool = 3 };
template <> struct EnumTraits<LineProductType> {
    static constexpr std::string_view typeName = "LineProductType";
    // The values 1 to 3 run parallel to Chicken, Cow and Sheep in FactoryType, but the two are
    // separate scoped types, so going from one to the other takes an explicit cast. Here too 0 is
    // no member.
    static constexpr std::array<std::pair<LineProductType, std::string_view>, 3> members{{
        {LineProductType::Egg, "Egg"},
        {LineProductType::Milk, "Milk"},
        {LineProductType::Wool, "Wool"},
    }};
};

/// The two balances.
enum class CurrencyType : std::int32_t { Cash = 0, Diamond = 1 };
// The same word has different numbers in different enumerations: Diamond is 1 here, 2 in
// RewardType and 4 in UnLockType. Map between them member by member; casting RewardType::Diamond
// to this type gives 2, which names nothing.
template <> struct EnumTraits<CurrencyType> {
    static constexpr std::string_view typeName = "CurrencyType";
    static constexpr std::array<std::pair<CurrencyType, std::string_view>, 2> members{{
        {CurrencyType::Cash, "Cash"},
        {CurrencyType::Diamond, "Diamond"},
    }};
};

/// The boost multipliers.
enum class BoostType : std::int32_t {
    // The number is a position, not the factor: Boost_x10 is 3 and Boost_x1000 is 8. RefBoost
    // reads the factor from its own Multiple column, so do not multiply by the enum value.
    Boost_x2 = 0,
    Boost_x4 = 1,
    Boost_x5 = 2,
    Boost_x10 = 3,
    Boost_x20 = 4,
    Boost_x50 = 5,
    Boost_x100 = 6,
    Boost_x500 = 7,
    Boost_x1000 = 8
};
template <> struct EnumTraits<BoostType> {
    static constexpr std::string_view typeName = "BoostType";
    // An empty cell gives Boost_x2 silently, while a misspelt one gives the same value together
    // with an error line.
    static constexpr std::array<std::pair<BoostType, std::string_view>, 9> members{{
        {BoostType::Boost_x2, "Boost_x2"},
        {BoostType::Boost_x4, "Boost_x4"},
        {BoostType::Boost_x5, "Boost_x5"},
        {BoostType::Boost_x10, "Boost_x10"},
        {BoostType::Boost_x20, "Boost_x20"},
        {BoostType::Boost_x50, "Boost_x50"},
        {BoostType::Boost_x100, "Boost_x100"},
        {BoostType::Boost_x500, "Boost_x500"},
        {BoostType::Boost_x1000, "Boost_x1000"},
    }};
};

/// What a CEO manager's skill improves.
enum class CEOSkillType : std::int32_t {
    // Value 0 is a real skill, so it cannot be used to test for "no skill": a RefCEOSkill that has
    // not read its row yet already holds AwayTime.
    AwayTime = 0,
    AwayProfit = 1,
    UpgradePrice1 = 2,
    UpgradePrice2 = 3,
    Profits = 4,
    FactorTime = 5,
    FloorTime = 6
};
template <> struct EnumTraits<CEOSkillType> {
    static constexpr std::string_view typeName = "CEOSkillType";
    static constexpr std::array<std::pair<CEOSkillType, std::string_view>, 7> members{{
        {CEOSkillType::AwayTime, "AwayTime"},
        {CEOSkillType::AwayProfit, "AwayProfit"},
        {CEOSkillType::UpgradePrice1, "UpgradePrice1"},
        {CEOSkillType::UpgradePrice2, "UpgradePrice2"},
        {CEOSkillType::Profits, "Profits"},
        {CEOSkillType::FactorTime, "FactorTime"},
        {CEOSkillType::FloorTime, "FloorTime"},
    }};
};

/// What an achievement counts.
enum class AchievementType : std::int32_t { Product = 0 };
template <> struct EnumTraits<AchievementType> {
    static constexpr std::string_view typeName = "AchievementType";
    // With a single member of value 0, a failed parse and a correct cell both end as Product; only
    // the error line tells them apart.
    static constexpr std::array<std::pair<AchievementType, std::string_view>, 1> members{{
        {AchievementType::Product, "Product"},
    }};
};

/// What a mission counts.
enum class MissionType : std::int32_t {
    // The values have gaps, so they cannot serve as array indexes or loop bounds.
    Null = 0,
    UnlockFactory = 1,
    ReachFloor = 2,
    ReachFloorAny = 3,
    PlayTime = 100,
    Earn = 200,
    Spend = 300
};
template <> struct EnumTraits<MissionType> {
    static constexpr std::string_view typeName = "MissionType";
    // Search this table by the first of each pair, not by position: PlayTime has the value 100 but
    // sits at index 4.
    static constexpr std::array<std::pair<MissionType, std::string_view>, 7> members{{
        {MissionType::Null, "Null"},
        {MissionType::UnlockFactory, "UnlockFactory"},
        {MissionType::ReachFloor, "ReachFloor"},
        {MissionType::ReachFloorAny, "ReachFloorAny"},
        {MissionType::PlayTime, "PlayTime"},
        {MissionType::Earn, "Earn"},
        {MissionType::Spend, "Spend"},
    }};
};

/// Whether a mission counts over all factories or one.
enum class MissionMethod : std::int32_t { Global = 0, Single = 1 };
// A mission row with an empty method cell counts as Global, since that is the member with value 0.
template <> struct EnumTraits<MissionMethod> {
    static constexpr std::string_view typeName = "MissionMethod";
    static constexpr std::array<std::pair<MissionMethod, std::string_view>, 2> members{{
        {MissionMethod::Global, "Global"},
        {MissionMethod::Single, "Single"},
    }};
};

/// What a reward pays.
enum class RewardType : std::int32_t { Coin = 0, Item = 1, Diamond = 2 };
template <> struct EnumTraits<RewardType> {
    static constexpr std::string_view typeName = "RewardType";
    // Only Coin and Diamond have a counterpart in CurrencyType. Item takes the value 1, which is
    // Diamond over there, so a cast would turn an item into diamonds.
    static constexpr std::array<std::pair<RewardType, std::string_view>, 3> members{{
        {RewardType::Coin, "Coin"},
        {RewardType::Item, "Item"},
        {RewardType::Diamond, "Diamond"},
    }};
};

/// How a shop item is unlocked.
enum class UnLockType : std::int32_t { None = 0, Gold = 1, Task = 2, AD = 3, Diamond = 4 };
// None holds 0, so an empty cell reads as no unlock kind rather than as one of the four real ones.
template <> struct EnumTraits<UnLockType> {
    static constexpr std::string_view typeName = "UnLockType";
    static constexpr std::array<std::pair<UnLockType, std::string_view>, 5> members{{
        {UnLockType::None, "None"},
        {UnLockType::Gold, "Gold"},
        {UnLockType::Task, "Task"},
        {UnLockType::AD, "AD"},
        {UnLockType::Diamond, "Diamond"},
    }};
};

/// The kinds of shop items.
enum class ItemType : std::int32_t { TimeWarp = 0, Boost = 1 };
// There is no neutral member: an empty cell reads as TimeWarp, so item rows that mean Boost have
// to say so.
template <> struct EnumTraits<ItemType> {
    static constexpr std::string_view typeName = "ItemType";
    static constexpr std::array<std::pair<ItemType, std::string_view>, 2> members{{
        {ItemType::TimeWarp, "TimeWarp"},
        {ItemType::Boost, "Boost"},
    }};
};

/// Task conditions (no task table is loaded).
enum class TaskType : std::int32_t {
    // Nothing takes 0, so a record whose cell is empty carries no condition. RefDataMgr clears the
    // RefTask map but has no loader for it.
    Nothing = 0,
    SignInDay = 1,
    GradeNum = 2,
    BestScore = 3,
    GameTimes = 4,
    ReliveTimes = 5
};
template <> struct EnumTraits<TaskType> {
    static constexpr std::string_view typeName = "TaskType";
    static constexpr std::array<std::pair<TaskType, std::string_view>, 6> members{{
        {TaskType::Nothing, "Nothing"},
        {TaskType::SignInDay, "SignInDay"},
        {TaskType::GradeNum, "GradeNum"},
        {TaskType::BestScore, "BestScore"},
        {TaskType::GameTimes, "GameTimes"},
        {TaskType::ReliveTimes, "ReliveTimes"},
    }};
};

/// What a timed gift pays.
enum class TipGiftType : std::int32_t { None = 0, Cash = 1, GoldProduct = 2 };
// Cash is 1 here and 0 in CurrencyType, because None takes the zero that an empty cell yields.
template <> struct EnumTraits<TipGiftType> {
    static constexpr std::string_view typeName = "TipGiftType";
    static constexpr std::array<std::pair<TipGiftType, std::string_view>, 3> members{{
        {TipGiftType::None, "None"},
        {TipGiftType::Cash, "Cash"},
        {TipGiftType::GoldProduct, "GoldProduct"},
    }};
};

/// The feature a hint points to.
enum class TipGuideType : std::int32_t {
    Upgrade = 0,
    Research = 1,
    Achievement = 2,
    Mission = 3,
    Farm = 4,
    Shop = 5,
    GoldItem = 6,
    Spin = 7
};
// Values run from 0 without gaps and the rows follow them, so here value and index agree, Spin
// being 7 in both. Keep that order when adding a hint.
template <> struct EnumTraits<TipGuideType> {
    static constexpr std::string_view typeName = "TipGuideType";
    static constexpr std::array<std::pair<TipGuideType, std::string_view>, 8> members{{
        {TipGuideType::Upgrade, "Upgrade"},
        {TipGuideType::Research, "Research"},
        {TipGuideType::Achievement, "Achievement"},
        {TipGuideType::Mission, "Mission"},
        {TipGuideType::Farm, "Farm"},
        {TipGuideType::Shop, "Shop"},
        {TipGuideType::GoldItem, "GoldItem"},
        {TipGuideType::Spin, "Spin"},
    }};
};

/// How hints are picked.
enum class TipGuildShowType : std::int32_t { Sigle = 0, Random = 1 };
template <> struct EnumTraits<TipGuildShowType> {
    static constexpr std::string_view typeName = "TipGuildShowType";
    // The text repeats the enumerator's spelling, Sigle. Changing the string alone would part it
    // from table cells that use the present one.
    static constexpr std::array<std::pair<TipGuildShowType, std::string_view>, 2> members{{
        {TipGuildShowType::Sigle, "Sigle"},
        {TipGuildShowType::Random, "Random"},
    }};
};

/// Research row rarity.
enum class UpgradeType : std::int32_t { Common = 0, Epic = 1 };
// Common is the fallback: an empty or unknown rarity never reads as Epic.
template <> struct EnumTraits<UpgradeType> {
    static constexpr std::string_view typeName = "UpgradeType";
    static constexpr std::array<std::pair<UpgradeType, std::string_view>, 2> members{{
        {UpgradeType::Common, "Common"},
        {UpgradeType::Epic, "Epic"},
    }};
};

/// What a research upgrade raises.
enum class ProfitType : std::int32_t {
    // Zero is ConveyorSpeed, a real effect, so an empty cell still raises something. GoldProduct
    // is 7 here but 2 in TipGiftType.
    ConveyorSpeed = 0,
    ProductPrice = 1,
    Efficiency = 2,
    Revenue = 3,
    AutoCollectTime = 4,
    BoostTime = 5,
    ResearchCost = 6,
    GoldProduct = 7,
    FreeCash = 8
};
template <> struct EnumTraits<ProfitType> {
    static constexpr std::string_view typeName = "ProfitType";
    static constexpr std::array<std::pair<ProfitType, std::string_view>, 9> members{{
        {ProfitType::ConveyorSpeed, "ConveyorSpeed"},
        {ProfitType::ProductPrice, "ProductPrice"},
        {ProfitType::Efficiency, "Efficiency"},
        {ProfitType::Revenue, "Revenue"},
        {ProfitType::AutoCollectTime, "AutoCollectTime"},
        {ProfitType::BoostTime, "BoostTime"},
        {ProfitType::ResearchCost, "ResearchCost"},
        {ProfitType::GoldProduct, "GoldProduct"},
        {ProfitType::FreeCash, "FreeCash"},
    }};
};

/// What a harbour-facility level raises.
enum class LVProfitType : std::int32_t {
    // Unlike ProfitType, this list reserves 0 for None, so a level row with an empty cell can be
    // told from one that names an effect.
    None = 0,
    TowBoad_Num = 1,
    TowBoad_Speed = 2,
    TowBoad_Income = 3,
    ObservationDeckAdd = 4,
    ObservationPrice = 5,
    FishMachineNum = 6,
    FishPrice = 7
};
template <> struct EnumTraits<LVProfitType> {
    static constexpr std::string_view typeName = "LVProfitType";
    // The TowBoad names are spelled alike in enumerator and text; change both together, along with
    // the cells that use them.
    static constexpr std::array<std::pair<LVProfitType, std::string_view>, 8> members{{
        {LVProfitType::None, "None"},
        {LVProfitType::TowBoad_Num, "TowBoad_Num"},
        {LVProfitType::TowBoad_Speed, "TowBoad_Speed"},
        {LVProfitType::TowBoad_Income, "TowBoad_Income"},
        {LVProfitType::ObservationDeckAdd, "ObservationDeckAdd"},
        {LVProfitType::ObservationPrice, "ObservationPrice"},
        {LVProfitType::FishMachineNum, "FishMachineNum"},
        {LVProfitType::FishPrice, "FishPrice"},
    }};
};
