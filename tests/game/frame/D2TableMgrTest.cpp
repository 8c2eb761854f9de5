// The table parser, the record builder, the cell readers and their error lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/frame/D2TableMgr.h"
#include "game/frame/RefDataMgr.h"
#include "game/frame/RefDataTypes.h"
#include "game/frame/RefFloor.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/RefLv.h"
#include "game/frame/RefRecord.h"

namespace fs = std::filesystem;

namespace {

/// A record with one column of every cell type.
class RefProbe : public RefRecord<RefProbe, int> {
  public:
    static constexpr std::string_view ClassName = "RefProbe";
    int Id = 0;
    int Count = 0;
    float Rate = 0.0f;
    bool Flag = false;
    std::string Name;
    // The default differs from Boost_x2, the fallback for empty and bad cells, so a test that
    // finds Boost_x2 knows the reader really ran.
    BoostType Boost = BoostType::Boost_x1000;

    std::string GetFirstKeyName() const override { return "Id"; }
    void LoadByLine(const RefRow& row, int line) override {
        // The readers below take only a column name, so the base call, which receives the row and
        // its line number, has to come first.
        RefBase::LoadByLine(row, line);
        Id = GetInt("Id");
        Count = GetInt("Count");
        Rate = GetFloat("Rate");
        Flag = GetBool("Flag");
        Name = GetString("Name");
        Boost = GetEnum<BoostType>("Boost");
    }
};

constexpr const char* kHeader = "probe table, edited by hand\nId\tCount\tRate\tFlag\tName\tBoost\n";

RefCacheMap<int, RefProbe> Build(const std::string& text) {
    RefCacheMap<int, RefProbe> map;
    // The 2 and 3 are the field line and the first data line. Parsing keys the rows by the text of
    // their first cell; building the records then keys them by the Id column, which is why two
    // rows can still meet on one key later.
    D2TableMgr::LoadByTable<RefProbe>(map, D2TableMgr::LoadTableByText("probe", text, 2, 3));
    return map;
}

TEST(D2TableMgrTest, LineEndingsAndBlankLinesDoNotChangeTheRows) {
    // The Boost column is written once by name and once by number; the 3 in the second row reads
    // as Boost_x10.
    const std::string plain =
        std::string(kHeader) + "1\t10\t0.5\tTrue\tone\tBoost_x4\n2\t20\t1.5\tfalse\ttwo\t3";
    const std::string variants[] = {
        plain + "\n",
        std::string(kHeader) + "1\t10\t0.5\tTrue\tone\tBoost_x4\n\n\n2\t20\t1.5\tfalse\ttwo\t3\n\n",
        std::string(kHeader) + "1\t10\t0.5\tTrue\tone\tBoost_x4\n   \n2\t20\t1.5\tfalse\ttwo\t3",
        "probe "
        "table\r\nId\tCount\tRate\tFlag\tName\tBoost\r\n1\t10\t0.5\tTrue\tone\tBoost_x4\r\n2\t20\t1."
        "5\tfalse\ttwo\t3\r\n",
    };
    const D2Table expected = D2TableMgr::LoadTableByText("probe", plain, 2, 3);
    ASSERT_EQ(expected.size(), 2u);
    for (const std::string& text : variants) {
        const D2Table t = D2TableMgr::LoadTableByText("probe", text, 2, 3);
        ASSERT_EQ(t.size(), 2u) << text;
        // Comparing keys and whole cell sets in order would show a carriage return left in a last
        // cell or a row out of place.
        for (size_t i = 0; i < t.size(); ++i) {
            EXPECT_EQ(t.rows[i].first, expected.rows[i].first);
            EXPECT_EQ(t.rows[i].second, expected.rows[i].second);
        }
    }
    auto map = Build(variants[3]);
    const RefProbe* one = map.Find(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->Count, 10);
    EXPECT_FLOAT_EQ(one->Rate, 0.5f);
    EXPECT_TRUE(one->Flag);
    EXPECT_EQ(one->Name, "one");
    EXPECT_EQ(one->Boost, BoostType::Boost_x4);
    EXPECT_EQ(map.Find(2)->Boost, BoostType::Boost_x10);
    // The numbers start at the top of the text, with title and field line counted, and a CRLF pair
    // counts as one line end.
    EXPECT_EQ(one->line, 3);
    EXPECT_EQ(map.Find(2)->line, 4);
}

TEST(D2TableMgrTest, OnlyWhiteSpaceLinesCountTowardsLineNumbers) {
    engine::MemoryLogSink log;
    // A one-cell row is an empty row; its reported line number skips "\n\n" but counts "\n \n".
    D2TableMgr::LoadTableByText("t", std::string(kHeader) + "\n\nlonely\n", 2, 3);
    // The row stands on the fifth line of the text, but the two empty lines before it are dropped
    // before counting, so it is reported as 3.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "这是一个空行,表:t , 行:3"));
    log.Clear();
    D2TableMgr::LoadTableByText("t", std::string(kHeader) + " \n\t\nlonely\n", 2, 3);
    // The lines holding a space and a tab count as 3 and 4, which leaves 5 for the row.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "这是一个空行,表:t , 行:5"));
}

TEST(D2TableMgrTest, CellsAreTrimmedMissingOnesEmptyExtraOnesIgnored) {
    engine::MemoryLogSink log;
    auto map =
        Build(std::string(kHeader) + "5\t 7 \n6\t1\t2\tTrue\t  spaced name  \tboost_x2\textra\tcells\n");
    // Row 5 ends after two cells. Cells missing at the end of a row read as zero or empty without
    // an error, unlike a column missing from the field line.
    const RefProbe* five = map.Find(5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->Count, 7);
    EXPECT_EQ(five->Rate, 0.0f);
    EXPECT_FALSE(five->Flag);
    EXPECT_EQ(five->Name, "");
    EXPECT_EQ(five->Boost, BoostType::Boost_x2); // empty enumeration cell: the member with value 0
    EXPECT_EQ(map.Find(6)->Name, "spaced name");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    const D2Table dup = D2TableMgr::LoadTableByText("t", "x\nA\tB\tA\n1\tfirst\tsecond\n", 2, 3);
    EXPECT_EQ(dup.Find("1")->at("A"), "second"); // a repeated column name keeps the later cell
}

TEST(D2TableMgrTest, KeysFromFirstCellsAndKeyColumns) {
    engine::MemoryLogSink log;
    // Same first cell: the later row is rejected. Same key column, different first cell ("3" and " 3"): the
    // later record replaces the earlier one in its place. A key that is not a number is key 0.
    auto map = Build(std::string(kHeader) + "3\t1\n4\t2\n3\t99\n 3\t3\nabc\t4\n");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "key:3 line:5"));
    ASSERT_EQ(map.size(), 3u);
    // The 3 comes from the row starting with " 3": its raw first cell is a different text, so it
    // passes the parser, and only as a number does it meet the first record.
    EXPECT_EQ(map.Find(3)->Count, 3);
    EXPECT_EQ(map.Find(0)->Count, 4);
    std::vector<int> order;
    for (const auto& [key, record] : map)
        order.push_back(key);
    EXPECT_EQ(order, (std::vector<int>{3, 4, 0}));
    // Four rows pass the parser but two of them share key 3, so the count in the log is that of
    // records, not rows.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "LoadTable:<probe> end !!! cnt:3"));
}

TEST(D2TableMgrTest, MalformedCellsLogTheirLineAndReadAsZero) {
    struct Case {
        const char* row;
        const char* line;
    };
    // The second and third cases use the same row because a bad enumeration cell logs two lines,
    // one giving the place in the table and one naming the enumeration and the refused value.
    const Case cases[] = {
        {"1\t0\t0\tyes\tn\t0", "表\"RefProbe\"：第3行第Flag列数据填写错误: yes"},
        {"1\t0\t0\tTRUE\tn\tBoost_x3", "表\"RefProbe\"：第3行第Boost列数据填写错误: Boost_x3"},
        {"1\t0\t0\tTRUE\tn\tBoost_x3",
         "字段名Boost:填写错误 BoostType枚举不存在Boost_x3这个值, 将返回一个默认值"},
        {"1\t0\t0\tfalse\tn\t9", "字段名Boost:填写错误 BoostType枚举不存在9这个值, 将返回一个默认值"},
    };
    for (const Case& c : cases) {
        engine::MemoryLogSink log;
        auto map = Build(std::string(kHeader) + c.row + "\n");
        ASSERT_NE(map.Find(1), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.line)) << c.row;
        EXPECT_EQ(map.Find(1)->Boost, BoostType::Boost_x2) << c.row;
    }
    // Names match in any letter case, while a bare number is the member's value and not its
    // multiplier: 4 gives Boost_x20, not Boost_x4.
    for (const char* cell : {"boost_x20", "BOOST_X20", "4"}) {
        auto map = Build(std::string(kHeader) + "1\t\t\t\t\t" + cell + "\n");
        EXPECT_EQ(map.Find(1)->Boost, BoostType::Boost_x20) << cell;
    }
    // An integer cell must be a whole number that fits: trailing letters, a fraction and a value
    // beyond int are each refused outright, not cut to 12 or 3. The cells left out after it add no
    // errors, so the count stays at one.
    for (const char* cell : {"12abc", "3.5", "99999999999"}) {
        engine::MemoryLogSink log;
        auto map = Build(std::string(kHeader) + "1\t" + cell + "\n");
        EXPECT_EQ(map.Find(1)->Count, 0) << cell;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << cell;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("表\"RefProbe\"：第3行第Count列数据填写错误: ") + cell));
    }
    // NaN and infinity are refused although they are spellings of floating-point values, and 1e39
    // is beyond the largest float, about 3.4e38.
    for (const char* cell : {"fast", "NaN", "inf", "1e39"}) {
        engine::MemoryLogSink log;
        auto map = Build(std::string(kHeader) + "1\t0\t" + cell + "\n");
        EXPECT_EQ(map.Find(1)->Rate, 0.0f) << cell;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << cell;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("表\"RefProbe\"：第3行第Rate列数据填写错误: ") + cell));
    }
}

TEST(D2TableMgrTest, AColumnMissingFromTheFieldLineIsReported) {
    engine::MemoryLogSink log;
    RefCacheMap<int, RefProbe> map;
    D2TableMgr::LoadByTable<RefProbe>(map,
                                      D2TableMgr::LoadTableByText("probe", "x\nId\tCount\n1\t2\n", 2, 3));
    EXPECT_EQ(map.Find(1)->Count, 2);
    // There is no cell to quote, so the line ends after the colon.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "表\"RefProbe\"：第3行第Rate列数据填写错误: "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "字段名Boost:填写错误 BoostType枚举不存在这个值"));
    // The static row pointer must be cleared after a load, or it would outlive the table it points
    // into.
    EXPECT_EQ(RefBase::lineValue, nullptr);
}

TEST(D2TableMgrTest, ATableWithoutItsFieldLineStopsAtTheFirstRow) {
    engine::MemoryLogSink log;
    // The white-space line takes the place of the field line, so no column names exist and the row
    // after it cannot be read.
    const D2Table t = D2TableMgr::LoadTableByText("t", "title\n   \n1\t2\n", 2, 3);
    EXPECT_TRUE(t.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ParseTable fieldCnt null(fieldLine: 2), name: t"));
    EXPECT_TRUE(D2TableMgr::LoadTable(std::nullopt, 2, 3).empty());
}

TEST(D2TableMgrTest, GetRefOfAMissingKeyLogsTheClassAndKey) {
    engine::MemoryLogSink log;
    // The caches are static and shared by the tests of this process. Later tests load "Collect",
    // so this one relies on running before them.
    EXPECT_EQ(RefFloor::GetRef(12), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "error RefFloor key:12"));
    EXPECT_EQ(RefLanguage::GetRef("Collect"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "error RefLanguage key:Collect"));
}

TEST(D2TableMgrTest, LevelGroupByProfitTypeIsTheFirstInTableOrder) {
    D2TableMgr::LoadByTable<RefLv>(
        RefLv::cacheMap,
        D2TableMgr::LoadTableByText(
            "lv", "x\nIndex\tLVProfitType\n7\tFishPrice\n2\tTowBoad_Num\n5\tFishPrice\n", 2, 3));
    ASSERT_NE(RefLv::GetRef(LVProfitType::FishPrice), nullptr);
    // Both 7 and 5 are of type FishPrice; 7 wins because its row comes first, although 5 is the
    // lower index.
    EXPECT_EQ(RefLv::GetRef(LVProfitType::FishPrice)->Index, 7);
    engine::MemoryLogSink log;
    EXPECT_EQ(RefLv::GetRef(LVProfitType::ObservationPrice), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "不应该发生"));
}

TEST(D2TableMgrTest, LanguageTextFallsBackToTheKey) {
    D2TableMgr::LoadByTable<RefLanguage>(
        RefLanguage::cacheMap,
        D2TableMgr::LoadTableByText("language",
                                    "texts\nKey\tCN\tDE\tFR\n"
                                    "Collect\t收集\tEinsammeln\t\n"
                                    "Level {0} of {1}\t等级{0}/{1}\tStufe {0} von {1}\tNiveau {0} sur {1}\n"
                                    "Line one\\nLine two\t\tZeile eins\\nZeile zwei\t\n",
                                    2, 3));
    engine::MemoryLogSink log;
    // The table holds a backslash followed by an n, not a line break. Keys are looked up in that
    // raw form, and the break is made only in the returned text, also when the key itself is
    // returned.
    RefLanguage::SetTextLanguage(SystemLanguage::German);
    EXPECT_EQ(RefLanguage::GetValue("Collect"), "Einsammeln");
    EXPECT_EQ(RefLanguage::GetValue("Line one\\nLine two"), "Zeile eins\nZeile zwei");
    EXPECT_EQ(RefLanguage::GetValueParam("Level {0} of {1}", {"3", "5"}), "Stufe 3 von 5");
    RefLanguage::SetTextLanguage(SystemLanguage::French);
    EXPECT_EQ(RefLanguage::GetValue("Collect"), "Collect"); // empty translation: the English text
    RefLanguage::SetTextLanguage(SystemLanguage::Dutch);    // not a game language: English
    EXPECT_EQ(RefLanguage::GetValue("Line one\\nLine two"), "Line one\nLine two");
    // Falling back to English for a known key logs nothing; only a key absent from the table does,
    // and then as information, not as an error.
    EXPECT_EQ(log.Lines().size(), 0u);

    EXPECT_EQ(RefLanguage::GetValue("Never written"), "Never written");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "error RefLanguage key:Never written"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(RefLanguage::GetValue(""), "");
}

// Owns a temporary asset folder and points the engine at it while it lives. It has to be created
// before anything loads, and the assets root is global, so two of these must not overlap.
class TempAssets {
  public:
    TempAssets() {
        // The random number in the name keeps test processes running side by side out of each
        // other's folder.
        std::random_device rd;
        root = fs::temp_directory_path() / ("harbour_assets_" + std::to_string(rd()));
        fs::create_directories(root / "refdata");
        engine::SetAssetsRoot(root);
    }
    ~TempAssets() {
        engine::SetAssetsRoot({});
        // With an error code remove_all reports a failure there instead of throwing, which in a
        // destructor would end the program.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // loader opens it. Only the refdata folder is created, so names must lie in it or directly in
    // the root.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }
    fs::path root;
};

TEST(D2TableMgrTest, StartUpLoaderReadsEveryTableInOrderAndGoesOnPastMissingOnes) {
    TempAssets assets;
    assets.Write("refdata/floor.tsv",
                 "floors\nFloorID\tFactory\tGrindRate\tUnlockTime\tFactoryType\tProductID\t"
                 "ProductType\tTipModel\n1\t1\t3\t0.5\tCow\t101\tMilk\t2\n");
    assets.Write("refdata/language.tsv", "texts\nKey\tCN\nCollect\t收集\n");
    engine::MemoryLogSink log;
    engine::RoutineRunner runner;
    auto handle = runner.Start(RefDataMgr::Instance().Init(), "RefDataMgr");
    EXPECT_FALSE(runner.IsRunning(handle)); // every table is read at once; nothing waits for a frame

    const RefFloor* floor = RefFloor::GetRef(1);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->FactoryType, FactoryType::Cow);
    EXPECT_EQ(floor->ProductType, LineProductType::Milk);
    EXPECT_FLOAT_EQ(floor->UnlockTime, 0.5f);
    EXPECT_EQ(floor->TipModel, 2);
    EXPECT_NE(RefLanguage::GetRef("Collect"), nullptr);
    // Of the eighteen tables only floor and language are written. A missing one logs the failed
    // load, still gets its end line with a count of 0, and is then reported as having no rows.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Failed Load_RefData from refdata/ceoskill"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "LoadTable:<ceoskill> end !!! cnt:0"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Table RefCEOSkill has no rows: the game needs it"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Table RefFloor has no rows"));

    // The end lines come in the load order, framed by the start and end lines.
    std::vector<std::string> order;
    // The prefix is 11 characters long. In "LoadTable:<floor> end" the closing bracket is at 16,
    // so the cut takes 16 - 11 = 5 characters, "floor".
    for (const auto& line : log.Lines()) {
        if (line.text.rfind("LoadTable:<", 0) == 0)
            order.push_back(line.text.substr(11, line.text.find('>') - 11));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"floor", "product", "units", "world", "map", "ceo", "ceoskill",
                                               "boost", "shop", "mission", "spin", "upgrade", "achievement",
                                               "tipgift", "tipguide", "lv", "illustration", "language"}));
    EXPECT_EQ(log.Lines().front().text, "RefDataMgr Init Start!!!");
    EXPECT_EQ(log.Lines().back().text, "RefDataMgr Init End!!!");
    // The count of pending loads has to return to zero even though most of the tables failed to
    // load.
    EXPECT_EQ(BaseRefDataMgr::pendings, 0);
}

} // namespace
