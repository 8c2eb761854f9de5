// The diamond shop through the real headless game: opened from the HUD's shop button, a row's buy button with
// too few diamonds and then with enough, and a boost bought from the console for its price.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessDriver.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Plays one script in the test's own process and then judges the answers by their position. Two
// purchases go through taps on the window's buy button and two through the console, each pair
// holding one refusal and one success. Balances read around the purchases show whether diamonds
// were really taken.
TEST(ShopScriptTest, TheShopOpensFromTheHudAndSellsForDiamonds) {
    std::random_device rd;
    const fs::path data = fs::temp_directory_path() / ("harbour_shop_" + std::to_string(rd())) / "data";
    fs::create_directories(data);
    // CTest runs this case in a process of its own, so one launch may run here.
    HeadlessDriver driver({data, 30, 1'766'484'000});
    // The diamond command sets the balance and does not add to it: 100 less 30 leaves 70 at answer
    // 10, and a fresh 100 less 80 leaves 20 at answer 12. The floor is unlocked first so that
    // there is income for the time warp to pay out.
    std::istringstream in("advance 1\n"                                                         // 0
                          "do floor.unlock 1\n"                                                 // 1
                          "diamond 20\n"                                                        // 2
                          "tap MainWindow/Root/BG/btnShop\n"                                    // 3
                          "advance 1\n"                                                         // 4
                          "windows\n"                                                           // 5
                          "tap ShopWindow/Root/Scroll/groups/TimeWarp/plane/item_1/BG/btnBuy\n" // 6
                          "state currency\n"                                                    // 7
                          "diamond 100\n"                                                       // 8
                          "tap ShopWindow/Root/Scroll/groups/TimeWarp/plane/item_1/BG/btnBuy\n" // 9
                          "state currency\n"                                                    // 10
                          "diamond 100\n"                                                       // 11
                          "do shop.buy 6\n"                                                     // 12: x4, 80
                          "do shop.buy 6\n"                                                     // 13
                          "state boost\n");                                                     // 14
    std::ostringstream out;
    // The script has no quit line, so the end of the input must end the run with code 0.
    ASSERT_EQ(driver.Run(in, out), 0);
    std::vector<json> a;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        a.push_back(json::parse(line));
    ASSERT_EQ(a.size(), 15u) << out.str();

    EXPECT_TRUE(a[3]["ok"].get<bool>()) << "the HUD shows its shop button: " << a[3].dump();
    const auto& open = a[5]["windows"];
    EXPECT_NE(std::find(open.begin(), open.end(), "ShopWindow"), open.end()) << a[5].dump();

    // The answer to a tap tells that the button was pressed, not that anything was sold. Only the
    // balance in the next answer shows the refusal.
    EXPECT_TRUE(a[6]["ok"].get<bool>());
    EXPECT_EQ(a[7]["state"]["currency"]["diamond"].get<double>(), 20.0) << "too few diamonds: nothing bought";
    // No advance line stands between this reading and answer 10, so the growth checked below comes
    // from the purchase and not from play.
    const double before = a[7]["state"]["currency"]["gold"].get<double>();

    EXPECT_EQ(a[10]["state"]["currency"]["diamond"].get<double>(), 70.0);
    EXPECT_GT(a[10]["state"]["currency"]["gold"].get<double>(), before) << "an hour of income paid";

    EXPECT_TRUE(a[12]["ok"].get<bool>()) << a[12].dump();
    EXPECT_EQ(a[12]["diamond"].get<double>(), 20.0);
    // Unlike the tap, the console command reports a refused purchase in its own answer, and the
    // diamonds stay as they were.
    EXPECT_FALSE(a[13]["ok"].get<bool>()) << "20 diamonds left, 80 asked";
    EXPECT_EQ(a[13]["diamond"].get<double>(), 20.0);
    // The refused second purchase must leave the multiplier at the four of the first.
    EXPECT_EQ(a[14]["state"]["boost"]["totalMul"].get<double>(), 4.0);
}

} // namespace
