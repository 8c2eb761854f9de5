// Walks the shipped balance tables once through the real loader and checks that they hold together.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "game/frame/D2TableMgr.h"
#include "game/frame/RefAchievement.h"
#include "game/frame/RefBoost.h"
#include "game/frame/RefCEO.h"
#include "game/frame/RefCEOSkill.h"
#include "game/frame/RefDataMgr.h"
#include "game/frame/RefFloor.h"
#include "game/frame/RefIllustration.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/RefLv.h"
#include "game/frame/RefMap.h"
#include "game/frame/RefMission.h"
#include "game/frame/RefProduct.h"
#include "game/frame/RefShop.h"
#include "game/frame/RefSpin.h"
#include "game/frame/RefTipGift.h"
#include "game/frame/RefTipGuide.h"
#include "game/frame/RefUnits.h"
#include "game/frame/RefUpgrade.h"
#include "game/frame/RefWorld.h"
#include "game/frame/ToolMgr.h"

namespace {

// Before each test the fixture reloads the reference tables into their static cacheMap containers
// by stepping the loader's routine frame by frame. The tests then judge those records in two ways.
// Some compare them with the raw text cells that RawTable reads again from the assets, which shows
// what typed records hide, such as a replaced row or a number that did not parse. Others follow
// ids and texts from one table into another. RawTable relies on the assets root that SetUp sets,
// so call it from a test body.
std::string AssetsDir() {
    // A variable that is set but empty still gives a non-null pointer, so it wins over the source
    // tree and yields an empty path.
    if (const char* env = std::getenv("HARBOUR_ASSETS")) return env;
    // The two parts join as adjacent literals, so HARBOUR_SOURCE_DIR must be defined as a quoted
    // string.
    return HARBOUR_SOURCE_DIR "/assets";
}

/// The raw rows of a shipped table, as the parser reads them.
D2Table RawTable(const std::string& name) {
    auto text = engine::LoadText("refdata/" + name);
    // A text that cannot be loaded becomes an empty table instead of a failure here, so callers
    // have to check for emptiness themselves.
    return text ? D2TableMgr::LoadTableByText(name, *text, 2, 3) : D2Table{};
}

// Returns a set, so neither order nor repetition counts: "{1} of {0}, {0}" gives the same result
// as "{0} {1}". That leaves a translation free to move its placeholders around.
std::set<std::string> Placeholders(const std::string& text) {
    // Static, so the pattern is compiled once and not for every text. It needs at least one digit
    // between the braces; "{name}" does not match.
    static const std::regex kPlaceholder(R"(\{\d+\})");
    std::set<std::string> found;
    // The default-constructed second iterator is the end marker.
    for (std::sregex_iterator it(text.begin(), text.end(), kPlaceholder), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

class TablesTest : public ::testing::Test {
protected:
    // The order matters: the assets root must be known before the load starts, and the old records
    // must be gone before new ones arrive.
    void SetUp() override {
        engine::SetAssetsRoot(AssetsDir());
        // The cacheMaps are static and outlive a test, so records left by the previous one could
        // otherwise hide a row that no longer loads.
        RefDataMgr::ClearAll();
        engine::RoutineRunner runner;
        auto handle = runner.Start(RefDataMgr::Instance().Init(), "RefDataMgr");
        // The frame limit turns a load that never ends into a failure instead of a hang. A hundred
        // frames of 1/60 s are about 1.7 seconds of game time.
        for (int frame = 0; frame < 100 && runner.IsRunning(handle); ++frame) {
            engine::GetFrameTime().BeginFrame(1.0 / 60.0);
            runner.Step();
        }
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on
        // half-filled tables.
        ASSERT_FALSE(runner.IsRunning(handle)) << "the tables did not finish loading";
    }

    // As a member it exists before SetUp runs, so it also catches what the loader logs. A sink
    // created inside a test body would come too late for that.
    engine::MemoryLogSink sink;
};

TEST_F(TablesTest, EveryTableLoadsWithoutAProblemAndKeepsEveryRow) {
    // Errors are checked line by line so that a failure prints the text of each one.
    for (const auto& line : sink.Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    EXPECT_EQ(sink.Count(engine::LogLevel::Warning), 0u);

    // A key written twice ("1" and "01") would silently replace a record: every row must keep its own.
    const std::vector<std::pair<std::string, size_t>> loaded = {
        {"floor", RefFloor::cacheMap.size()},         {"product", RefProduct::cacheMap.size()},
        {"units", RefUnits::cacheMap.size()},         {"world", RefWorld::cacheMap.size()},
        {"map", RefMap::cacheMap.size()},             {"ceo", RefCEO::cacheMap.size()},
        {"ceoskill", RefCEOSkill::cacheMap.size()},   {"boost", RefBoost::cacheMap.size()},
        {"shop", RefShop::cacheMap.size()},           {"mission", RefMission::cacheMap.size()},
        {"spin", RefSpin::cacheMap.size()},           {"upgrade", RefUpgrade::cacheMap.size()},
        {"achievement", RefAchievement::cacheMap.size()}, {"tipgift", RefTipGift::cacheMap.size()},
        {"tipguide", RefTipGuide::cacheMap.size()},   {"lv", RefLv::cacheMap.size()},
        {"illustration", RefIllustration::cacheMap.size()}, {"language", RefLanguage::cacheMap.size()},
    };
    // The first check is needed beside the second: if a table were missing, both sizes would be 0
    // and the comparison alone would pass. With rows "1" and "01", the raw table counts two and
    // the cacheMap one.
    for (const auto& [name, records] : loaded) {
        EXPECT_GT(records, 0u) << name;
        EXPECT_EQ(records, RawTable(name).size()) << name;
    }
}

// The loader reads a number cell that does not parse as 0 without a word, so a typo would slip through.
TEST_F(TablesTest, NumberCellsAreNumbers) {
    // One table's number columns, split by the parser each must satisfy: ints go through
    // ParseInt64, floats through ParseDouble.
    struct Columns {
        std::string table;
        std::vector<std::string> ints;
        std::vector<std::string> floats;
    };
    // Kept by hand. A number column added to a table is not checked until it is named here.
    const std::vector<Columns> tables = {
        {"floor", {"FloorID", "Factory", "GrindRate", "ProductID", "TipModel"}, {"UnlockTime"}},
        {"product", {"Lv"}, {"Speed"}},
        {"units", {"UnitsID"}, {}},
        {"world", {"Index", "StartFactory", "EndFactory"}, {}},
        {"map", {"Index"}, {}},
        {"ceo", {"Index", "Probability", "Cost", "BuildingID"}, {}},
        {"ceoskill", {"Index"}, {"Add"}},
        {"boost", {"Index", "Time"}, {"Multiple"}},
        {"shop", {"ItemId", "Param", "Value"}, {}},
        {"mission", {"MissionId", "FactorId", "Condition", "RewardValue"}, {}},
        {"spin", {"Index", "Value", "Probability"}, {}},
        {"upgrade", {"Index", "WorldID", "BaseCost", "Max"}, {"Profit", "GrindRate"}},
        {"achievement", {"Index", "WorldID", "ProductID", "Condition"}, {"Profit", "Difficulty"}},
        {"tipgift", {"Index"}, {}},
        {"tipguide", {"Index"}, {"Time"}},
        {"lv", {"Index", "WorldID", "BaseCost", "Max", "InitLV", "DescBaseValue", "DescPerLVAdd"}, {"GrindRate"}},
        {"illustration", {"Index", "BelongWorldType", "PreFloorCondition", "BoatIndex", "UnlockDiamond"},
         {"IncomePlus"}},
    };
    for (const auto& columns : tables) {
        const D2Table raw = RawTable(columns.table);
        // Without this an empty table would pass, because the loops below would have nothing to
        // look at.
        ASSERT_FALSE(raw.empty()) << columns.table;
        // Works on the raw text, where a cell that really says 0 can still be told from one that
        // failed to parse.
        for (const auto& [key, row] : raw.rows) {
            for (const auto& column : columns.ints) {
                auto it = row.find(column);
                // Fatal, because the next statement dereferences the iterator. A renamed column
                // therefore ends the whole test, not just the check of this table.
                ASSERT_NE(it, row.end()) << columns.table << " has no column " << column;
                EXPECT_TRUE(engine::ParseInt64(it->second).has_value())
                    << columns.table << " row " << key << " " << column << ": '" << it->second << "'";
            }
            for (const auto& column : columns.floats) {
                auto it = row.find(column);
                ASSERT_NE(it, row.end()) << columns.table << " has no column " << column;
                EXPECT_TRUE(engine::ParseDouble(it->second).has_value())
                    << columns.table << " row " << key << " " << column << ": '" << it->second << "'";
            }
        }
    }
}

// Pins the numbering that links floors to factories. The exact count of 40, together with finding
// each id from 1 to 40, proves that the floor table holds no other ids.
TEST_F(TablesTest, FloorsMakeEightFactoriesOfFiveCanals) {
    const RefWorld* world = RefWorld::GetRef(1);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->StartFactory, 1);
    EXPECT_EQ(world->EndFactory, 8);
    EXPECT_EQ(RefFloor::cacheMap.size(), 40u);

    for (int factory = world->StartFactory; factory <= world->EndFactory; ++factory) {
        const RefMap* map = RefMap::GetRef(factory);
        ASSERT_NE(map, nullptr) << "factory " << factory;
        // Factories 2, 5 and 8 are fishing grounds, the others have the observation tower.
        EXPECT_EQ(map->ShowZoo, ToolMgr::GetRemainder(factory, 3) != 2) << "factory " << factory;
        for (int position = 1; position <= 5; ++position) {
            // Floor ids run on from one factory to the next, five at a time: factory 3, position 2
            // is floor 12, and factory 8, position 5 is floor 40.
            const int floorID = (factory - 1) * 5 + position;
            const RefFloor* floor = RefFloor::GetRef(floorID);
            ASSERT_NE(floor, nullptr) << "floor " << floorID;
            EXPECT_EQ(floor->Factory, factory) << "floor " << floorID;
            // The type is stored both with the floor and with the factory's map row, so a change
            // to one table must be made in the other too.
            EXPECT_EQ(floor->FactoryType, map->FactoryType) << "floor " << floorID;
            // Products start again at 1 in every factory, so the product equals the floor's
            // position and not its id.
            EXPECT_EQ(floor->ProductID, position) << "floor " << floorID;
            // A GrindRate of 0 would make the floor's levels free.
            EXPECT_GE(floor->GrindRate, 1) << "floor " << floorID;
            EXPECT_GE(floor->UnlockTime, 0.0f) << "floor " << floorID;
        }
    }
    // Product rows are looked up by level here. Levels 1 to 25 must exist without a gap; further
    // rows would not fail the test.
    for (int level = 1; level <= 25; ++level) {
        const RefProduct* product = RefProduct::GetRef(level);
        ASSERT_NE(product, nullptr) << "level " << level;
        EXPECT_GT(product->Speed, 0.0f) << "level " << level;
    }
}

// Follows each id stored in one table to the row it names in another. Most checks are non-fatal,
// so a single run reports all the broken rows they find.
TEST_F(TablesTest, ReferencesBetweenTablesResolve) {
    // The map table is keyed by factory number, so its keys serve as the list of valid factories.
    const auto isFactory = [](int id) { return RefMap::cacheMap.Contains(id); };

    for (const auto& [index, ceo] : RefCEO::cacheMap) {
        // Skills is a comma-separated list of skill ids. A part that is not a number becomes -1
        // and is looked up like any other id, and the message shows the original text.
        for (auto part : engine::Split(ceo->Skills, ','))
            EXPECT_TRUE(RefCEOSkill::cacheMap.Contains(static_cast<int>(engine::ParseInt64(part).value_or(-1))))
                << "CEO " << index << " skill '" << part << "'";
        EXPECT_TRUE(isFactory(ceo->BuildingID)) << "CEO " << index;
    }
    for (const auto& [index, goal] : RefAchievement::cacheMap) {
        EXPECT_TRUE(RefWorld::cacheMap.Contains(goal->WorldID)) << "achievement " << index;
        // Zero is allowed besides the five product positions.
        EXPECT_TRUE(goal->ProductID >= 0 && goal->ProductID <= 5) << "achievement " << index;
        EXPECT_GT(goal->Condition, 0) << "achievement " << index;
    }
    std::map<int, int> shipsPerFactory;
    for (const auto& [index, ship] : RefIllustration::cacheMap) {
        EXPECT_TRUE(isFactory(ship->BelongWorldType)) << "ship " << index;
        // A boat's model index is looked up in this table for its income bonus.
        EXPECT_EQ(ship->BoatIndex, index) << "ship " << index;
        // A position within the factory, 1 to 5, and not a floor id that runs up to 40.
        EXPECT_TRUE(ship->PreFloorCondition >= 1 && ship->PreFloorCondition <= 5) << "ship " << index;
        ++shipsPerFactory[ship->BelongWorldType];
    }
    // Only the first three factories are bounded. A factory without ships gets a count of 0 from
    // the map's operator[] and fails the lower limit.
    for (int factory = 1; factory <= 3; ++factory) {
        EXPECT_GE(shipsPerFactory[factory], 1) << "factory " << factory;
        EXPECT_LE(shipsPerFactory[factory], 8) << "factory " << factory; // the window holds eight
    }
    for (const auto& [id, mission] : RefMission::cacheMap) {
        // Zero is accepted in place of a factory id.
        EXPECT_TRUE(mission->FactorId == 0 || isFactory(mission->FactorId)) << "mission " << id;
        EXPECT_EQ(mission->RewardType, RewardType::Diamond) << "mission " << id;
        // The mission type decides what Condition means: a position within a factory, a floor id
        // across all factories, or a factory id. A Condition of 12 is valid for ReachFloorAny but
        // not for ReachFloor.
        switch (mission->MissionType) {
        case MissionType::ReachFloor: EXPECT_TRUE(mission->Condition >= 1 && mission->Condition <= 5); break;
        case MissionType::ReachFloorAny: EXPECT_TRUE(RefFloor::cacheMap.Contains(mission->Condition)); break;
        case MissionType::UnlockFactory: EXPECT_TRUE(isFactory(mission->Condition)); break;
        // A mission of another type needs its own case first, since nothing here knows how to
        // check its Condition.
        default: ADD_FAILURE() << "mission " << id << " has a type the table does not script";
        }
    }
    for (const auto& [id, item] : RefShop::cacheMap) {
        // Value has two meanings: for a boost it is the id of a row in the boost table, for other
        // items a number that must be positive.
        if (item->ItemType == ItemType::Boost) {
            EXPECT_TRUE(RefBoost::cacheMap.Contains(item->Value)) << "shop item " << id;
        } else {
            EXPECT_GT(item->Value, 0) << "shop item " << id;
        }
        EXPECT_EQ(item->UnLockType, UnLockType::Diamond) << "shop item " << id;
    }
    for (const auto& [index, upgrade] : RefUpgrade::cacheMap) {
        // Common research is built for every factory of its world, so it needs a real one.
        if (upgrade->UpgradeType == UpgradeType::Common) {
            EXPECT_TRUE(RefWorld::cacheMap.Contains(upgrade->WorldID)) << "upgrade " << index;
        }
        EXPECT_GT(upgrade->Max, 0) << "upgrade " << index;
    }
    // The level groups are looked up by enum value, so each of the numbers 1 to 7 needs a row.
    for (int type = 1; type <= 7; ++type) {
        const RefLv* lv = RefLv::GetRef(static_cast<LVProfitType>(type));
        ASSERT_NE(lv, nullptr) << "level group type " << type;
        EXPECT_TRUE(lv->PreCondition == LVProfitType::None || RefLv::GetRef(lv->PreCondition) != nullptr);
        // The start level must lie strictly below the maximum, which leaves at least one level to
        // gain: 0 of 1 passes, 5 of 5 does not.
        EXPECT_TRUE(lv->InitLV >= 0 && lv->InitLV < lv->Max) << "level group type " << type;
    }
    int unitsID = 0;
    std::set<std::string> parts;
    for (const auto& [id, unit] : RefUnits::cacheMap) {
        // Compares each id with a running count, so it relies on the map giving its rows in
        // ascending order. Ids 0, 1, 3 fail at the third row, where 2 is expected, and every later
        // row fails with it.
        EXPECT_EQ(id, unitsID++) << "units must run 0, 1, 2 ... without a gap";
        EXPECT_FALSE(unit->Part.empty()) << "unit " << id;
        // The second member of insert's result is false when the value was already in the set,
        // which reveals a duplicate.
        EXPECT_TRUE(parts.insert(unit->Part).second) << "unit " << id << " repeats " << unit->Part;
    }
    for (const auto& [index, spin] : RefSpin::cacheMap) EXPECT_GT(spin->Probability, 0) << "spin " << index;
    for (const auto& [index, boost] : RefBoost::cacheMap) {
        EXPECT_GT(boost->Multiple, 1.0f) << "boost " << index;
        EXPECT_GT(boost->Time, 0) << "boost " << index;
    }
    // A hint whose wait is 0 never becomes usable.
    for (const auto& [index, guide] : RefTipGuide::cacheMap) EXPECT_GT(guide->Time, 0.0f) << "hint " << index;
}

TEST_F(TablesTest, EveryTextHasEveryTranslationWithItsPlaceholders) {
    using Column = std::string RefLanguage::*;
    // Pointers to members let one loop read every language field. A language added to RefLanguage
    // must be added here as well, or its texts go unchecked.
    const std::vector<std::pair<const char*, Column>> columns = {
        {"CN", &RefLanguage::CN}, {"DE", &RefLanguage::DE}, {"ES", &RefLanguage::ES}, {"FR", &RefLanguage::FR},
        {"ID", &RefLanguage::ID}, {"IT", &RefLanguage::IT}, {"JA", &RefLanguage::JA}, {"KO", &RefLanguage::KO},
        {"PT", &RefLanguage::PT}, {"RU", &RefLanguage::RU}, {"TH", &RefLanguage::TH}, {"TR", &RefLanguage::TR},
        {"VI", &RefLanguage::VI}, {"ZH_TW", &RefLanguage::ZH_TW},
    };
    for (const auto& [key, text] : RefLanguage::cacheMap) {
        EXPECT_EQ(text->Key, key);
        // The key sets the standard: its own placeholders are the ones each translation must
        // carry.
        const auto expected = Placeholders(key);
        for (const auto& [name, column] : columns) {
            const std::string& translation = (*text).*column;
            EXPECT_FALSE(translation.empty()) << name << " of '" << key << "'";
            EXPECT_TRUE(engine::IsValidUtf8(translation)) << name << " of '" << key << "'";
            // The sets must be equal, so a missing placeholder and an extra one both fail. For
            // "Stage {0} - {1}", a translation with only {0} is rejected, while one that puts {1}
            // first passes.
            EXPECT_EQ(Placeholders(translation), expected) << name << " of '" << key << "': " << translation;
        }
    }
}

TEST_F(TablesTest, EveryTextKeyOfTheGameIsInTheLanguageTable) {
    // These literals are copied by hand, so a text that code starts to use must be added here.
    // They have to match the table's keys character by character, including case and punctuation.
    std::vector<std::string> keys = {
        // toasts and messages
        "Not much diamonds", "Not much cash", "Get {0} Cash!", "Get {0} Boost!", "No Ad Ready!",
        "Not AD Ready,Please Wait!", "Please wait AD count reset!",
        "Please wait for the current golden ship to end", "There is no channel here",
        "Obtain this ship after unlocking channel {0}",
        // labels and window texts set by code
        "Free", "Free Ads:", "Max", "min", "GO", "OK", "Lv{0}", "RANDOM GIFT", "TREASURE CHEST!", "UNLOCK!",
        "Income <color=Orange>+{0}%</color>", "Stage {0} - {1}", "Stage {0}", "Profit x {0}",
        "Reward: canal profit X{0}", "Play for {0}m", "Earn {0} cash", "Spend {0} cash", "Free Cash",
        "Speed Up", "Double Income", "Auto Collect", "SPEED UP YOUR CANALS FOR 5 MIN!",
        "DOUBLE YOUR INCOME FOR {0} MIN!", "AUTO COLLECT IN ALL FACTORIES FOR {0} MIN!", "Towing Boat Pier",
        "Observation Deck", "Fishing Grounds",
        // the language buttons
        "English", "简体中文", "繁體中文", "Deutsch", "Español", "français", "Bahasa Indonesia", "Italiano",
        "日本語", "한국어", "português", "русский", "ไทย", "Türkçe", "Tiếng Việt",
    };
    // From here on the keys come from the loaded records, so new rows are covered without a change
    // to this test. A text used by several rows is simply looked up more than once.
    for (const auto& [i, r] : RefCEO::cacheMap) keys.insert(keys.end(), {r->Name, r->Desc, r->BuildingName});
    for (const auto& [i, r] : RefCEOSkill::cacheMap) keys.push_back(r->Desc);
    for (const auto& [i, r] : RefShop::cacheMap) keys.push_back(r->Desc);
    for (const auto& [i, r] : RefMission::cacheMap) keys.push_back(r->Desc);
    for (const auto& [i, r] : RefUpgrade::cacheMap) keys.insert(keys.end(), {r->Name, r->Desc});
    for (const auto& [i, r] : RefAchievement::cacheMap) keys.push_back(r->Desc);
    for (const auto& [i, r] : RefTipGift::cacheMap) keys.push_back(r->Desc);
    for (const auto& [i, r] : RefTipGuide::cacheMap) keys.push_back(r->Desc);
    for (const auto& [i, r] : RefLv::cacheMap) keys.push_back(r->Desc);
    for (const auto& [i, r] : RefIllustration::cacheMap) keys.push_back(r->Name);
    for (const auto& [i, r] : RefMap::cacheMap) keys.push_back(r->MapName);
    for (const auto& [i, r] : RefWorld::cacheMap) keys.push_back(r->WorldName);

    for (const auto& key : keys) EXPECT_TRUE(RefLanguage::cacheMap.Contains(key)) << "no text for '" << key << "'";
}

} // namespace
