// The tutorial over several launches of the real headless game: a quit in the middle of a chain, a save
// whose first canal is built without the tutorial's flag, and chains that finished staying finished.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/ScriptRun.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr std::int64_t kStart = 1'766'484'000;
constexpr const char* kBuild = "tap WorldUI/Factory/FactoryUI(Clone)/Lock/btnUpgrade";

class GuideScriptTest : public ::testing::Test {
  protected:
    void SetUp() override { data = FreshDataFolder("guide"); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(data.parent_path(), ec);
    }
    std::vector<json> Launch(std::int64_t now, const std::vector<std::string>& lines, bool kill = false) {
        bool ok = false;
        std::vector<json> out = LaunchInChild(data, now, lines, kill, ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(out.size(), lines.size());
        return out;
    }
    /// The running chain named `chain` in a `state guide` answer, or null.
    static json Running(const json& answer, const std::string& chain) {
        for (const json& r : answer["state"]["guide"]["running"])
            if (r["chain"] == chain) return r;
        return nullptr;
    }
    static bool Finished(const json& answer, const std::string& chain) {
        return answer["state"]["guide"]["finished"][chain].get<bool>();
    }

    fs::path data;
};

TEST_F(GuideScriptTest, AQuitMidChainStartsItAgainWhereItsConditionStillHoldsAndFinishedChainsStayFinished) {
    // First launch: the canal is built, the lock is filling, and the game is killed there.
    const auto a = Launch(kStart, {"advance 1", "state guide", kBuild, "advance 2", "state guide"}, true);
    EXPECT_EQ(Running(a[1], "GuideClickFreeUnlock")["node"], "GuideClickFreeUnlockNode");
    EXPECT_EQ(Running(a[4], "GuideClickFreeUnlock")["node"], "GuideClickFreeUnlockNode1_1");
    EXPECT_FALSE(Finished(a[4], "GuideClickFreeUnlock"));

    // Second launch: the first canal stands but the flag was never saved. The building steps cannot run
    // again, so the chain counts as done and the later chains are free to show their hands: the collect
    // hand first, then the floor hand on canal 1's badge and its level-up button.
    const auto b = Launch(kStart + 100, {"advance 1", "state guide", "advance 10", "tap MainWindow/Root/BG/btnCollect",
                                         "advance 0.2", "gold 100000", "advance 0.5", "state guide",
                                         "tap WorldUI/Floor1Tip/DamUpUI(Clone)", "advance 1", "state guide"});
    EXPECT_TRUE(Finished(b[1], "GuideClickFreeUnlock"));
    EXPECT_EQ(Running(b[1], "GuideClickFreeUnlock"), nullptr);
    EXPECT_TRUE(b[3]["ok"].get<bool>()) << b[3].dump();
    EXPECT_TRUE(Finished(b[7], "GuideClickCollect"));
    EXPECT_EQ(Running(b[7], "GuideUpFloor")["node"], "GuideUpFloorNode");
    EXPECT_TRUE(Running(b[7], "GuideUpFloor")["handShown"].get<bool>());
    EXPECT_EQ(Running(b[10], "GuideUpFloor")["node"], "GuideUpFloorNode2");

    // Third launch: the floor chain was quit on its second step and starts from its first again; the
    // collect chain, finished, never comes back however the bank changes.
    const auto c = Launch(kStart + 200, {"advance 1", "state guide", "advance 20", "state guide"});
    EXPECT_EQ(Running(c[1], "GuideUpFloor")["node"], "GuideUpFloorNode");
    EXPECT_TRUE(Finished(c[3], "GuideClickCollect"));
    EXPECT_EQ(Running(c[3], "GuideClickCollect"), nullptr);
    EXPECT_EQ(Running(c[3], "GuideClickFreeUnlock"), nullptr);
}

TEST_F(GuideScriptTest, SkipEndsTheRunningChainsAndSavesThemAsFinished) {
    const auto a = Launch(kStart, {"advance 1", "do guide.skip GuideUpFloor", "do guide.skip GuideUpFloor",
                                   "do guide.skip Nothing", "do guide.skip", "state guide", "get GuideClickFreeUnlock"});
    EXPECT_TRUE(a[1]["ok"].get<bool>());
    EXPECT_EQ(a[2]["error"], "GuideUpFloor is finished already");
    EXPECT_EQ(a[3]["error"], "no guide chain named Nothing");
    EXPECT_TRUE(a[5]["state"]["guide"]["running"].empty());
    EXPECT_FALSE(a[5]["state"]["guide"]["guiding"].get<bool>());
    EXPECT_EQ(a[6]["value"], 1);
}

} // namespace
