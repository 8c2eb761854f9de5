// Managers and achievements through the real headless game in child processes: hired and levelled from the
// HUD, an achievement claimed from its row, and what a quit keeps and a kill loses at the next launch.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/ScriptRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::int64_t kStart = 1'766'484'000;

class ManagersScriptTest : public ::testing::Test {
  protected:
    void SetUp() override { data = FreshDataFolder("managers"); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(data.parent_path(), ec);
    }
    std::vector<json> Launch(std::int64_t now, const std::vector<std::string>& lines, bool kill) {
        bool ok = false;
        std::vector<json> out = LaunchInChild(data, now, lines, kill, ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(out.size(), lines.size());
        return out;
    }
    static const json& Goal(const json& answer, int id) {
        return answer["state"]["achievements"]["goals"][id - 1];
    }

    fs::path data;
};

TEST_F(ManagersScriptTest, HiresLevelsAndClaimsSurviveAQuitCountsSinceTheLastSaveDoNot) {
    const std::string ceoRow = "CEOWindow/Root/BG/CEOBG/CEOS/CEO_0/BG/btnCollect";
    const std::vector<std::string> first = {
        "step 1",
        "do guide.skip", // a player past the tutorial
        "advance 1",
        "tap WorldUI/Factory/FactoryUI(Clone)/Lock/btnUpgrade",
        "tap MainWindow/Root/Top/LeftPanel/CEO/CEO/BtnCEO",
        "advance 0.5",
        "tap CEOWindow/Root/BG/hire/btnHire", // 4: free
        "tap CEOWindow/Root/BG/hire/btnHire", // 5: 20 diamonds short: refused
        "state ceo",                          // 6
        "diamond 100",
        "tap " + ceoRow,                      // 8: 10 diamonds
        "tap CEOWindow/Root/BG/hire/btnHire", // 9: 20 diamonds
        "state ceo",                          // 10
        "tap CEOWindow/Root/btnClose",
        "advance 900",
        "tap MainWindow/Root/BG/btnAchievement",
        "advance 0.5",
        "tap AchievementWindow/Root/BG/achievementBg/Scroll/achievements/achievement_1/BG/btnGet", // 15
        "state achievements",                                                                      // 16
    };
    std::vector<json> a = Launch(kStart, first, false);
    a.erase(a.begin(), a.begin() + 2);
    ASSERT_EQ(a.size(), first.size() - 2);
    for (int i : {4, 5, 8, 9, 15})
        EXPECT_TRUE(a[i]["ok"].get<bool>()) << i << ": " << a[i].dump();
    const json& afterFree = a[6]["state"]["ceo"];
    EXPECT_EQ(afterFree["hireCount"], 1);
    EXPECT_EQ(afterFree["ceos"][0]["lv"], 1) << "the free hire is the Harbour Master";
    EXPECT_EQ(afterFree["hireCost"].get<double>(), 20.0);
    const json& paid = a[10]["state"]["ceo"];
    EXPECT_EQ(paid["hireCount"], 2);
    EXPECT_EQ(paid["ceos"][0]["lv"], 2);
    EXPECT_FLOAT_EQ(paid["additions"]["Profits"].get<float>(), 0.10f);
    EXPECT_EQ(Goal(a[16], 1)["state"], "Complete");
    EXPECT_FLOAT_EQ(a[16]["state"]["achievements"]["profit"].get<float>(), 0.2f);
    const int counted = Goal(a[16], 4)["cur"].get<int>();
    EXPECT_GE(counted, 20);

    // Quit above: the next launch finds everything; this one runs on and is killed without a save.
    const std::vector<json> b =
        Launch(kStart + 1000,
               {"advance 1", "state ceo", "state achievements", "advance 300", "state achievements"}, true);
    ASSERT_EQ(b.size(), 5u);
    EXPECT_EQ(b[1]["state"]["ceo"]["hireCount"], 2);
    EXPECT_EQ(b[1]["state"]["ceo"]["ceos"][0]["lv"], 2);
    EXPECT_EQ(Goal(b[2], 1)["state"], "Complete");
    // The second before the state may finish a boat that was on its way.
    const int restored = Goal(b[2], 4)["cur"].get<int>();
    EXPECT_GE(restored, counted) << "counts were written on the quit";
    EXPECT_LE(restored, counted + 1);
    EXPECT_GE(Goal(b[4], 4)["cur"].get<int>(), restored + 5) << "boats that the kill will lose";

    const std::vector<json> c = Launch(kStart + 2000, {"advance 1", "state achievements"}, false);
    ASSERT_EQ(c.size(), 2u);
    // None of the boats of the killed launch was saved.
    EXPECT_LE(Goal(c[1], 4)["cur"].get<int>(), counted + 2)
        << "the boats of the killed launch were never saved";
    EXPECT_EQ(Goal(c[1], 1)["state"], "Complete");
}

} // namespace
