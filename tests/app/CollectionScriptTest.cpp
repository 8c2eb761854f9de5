// The ship collection through the real headless game: the HUD's collection button and badge, a free ship
// collected in its window and shown on the presentation stage, and the ship on a canal once the window
// closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/ScriptRun.h"

using nlohmann::json;

namespace {

bool Has(const json& list, const std::string& name) {
    // Compares each JSON element with the name, so an element that is not a string simply does not
    // match.
    return std::find(list.begin(), list.end(), name) != list.end();
}

TEST(CollectionScriptTest, AShipCollectedFromTheHudIsPresentedAndSailsNext) {
    // The data folder is fresh, so ships collected by an earlier run cannot change the answers.
    const auto data = FreshDataFolder("collection");
    // CTest runs this case in a process of its own, so one launch may run here.
    HeadlessDriver driver({data, 30, 1'766'484'000});
    // Starts as a failure value, so the check for 0 passes only if the run has reported success.
    int code = -1;
    std::string raw;
    // The literals join into one script, one command per line. The number beside each is its index
    // in the answers, so inserting a command shifts every later index used below.
    std::vector<json> a =
        RunScript(driver, AfterTutorial(
                  "advance 1\n"                                                     // 0
                  "gold 1000000000\n"                                               // 1
                  "diamond 100\n"                                                   // 2
                  "do floor.unlock 1\n"                                             // 3
                  "do floor.unlock 2\n"                                             // 4
                  "do floor.skip 2 diamond\n"                                       // 5
                  "do floor.confirm 2\n"                                            // 6
                  "advance 6\n"                                                     // 7
                  "state collection\n"                                              // 8
                  "tap MainWindow/Root/Top/RightPanel/btnIllustrations/tip/Btn\n"   // 9
                  "advance 1\n"                                                     // 10
                  "tap IllustrationsWindow/Root/BG/Common/panel/item_2/btnUnlock\n" // 11
                  "advance 1\n"                                                     // 12
                  "windows\n"                                                       // 13
                  "tap NewFloorWindow/Root/btnOK\n"                                 // 14
                  "advance 0.5\n"                                                   // 15
                  "tap IllustrationsWindow/Root/BG/btnClose\n"                      // 16
                  "advance 0.5\n"                                                   // 17
                  "view\n"                                                          // 18
                  "do collection.unlock 2 free\n"                                   // 19
                  "diamond 10\n"                                                    // 20
                  "do collection.unlock 5 diamond\n"                                // 21
                  "ad complete\n"                                                   // 22
                  "do collection.unlock 5 ad\n"                                     // 23
                  "advance 7\n"                                                     // 24
                  "state collection\n"),                                            // 25
                  code, &raw);
    ASSERT_EQ(code, 0);
    // Removes the tutorial's answers so that index 0 is the script's first "advance 1".
    DropTutorialAnswers(a);
    // Fatal on purpose: the indices up to 25 below would run past the end of a shorter list.
    ASSERT_EQ(a.size(), 26u) << raw;

    // Taken before the window is opened, with one ship collected and another ready; entries count
    // from 0, so ship 2 is entries[1].
    const json& before = a[8]["state"]["collection"];
    EXPECT_TRUE(before["factories"][0]["entries"][0]["collected"].get<bool>())
        << "the first canal's free ship";
    EXPECT_FALSE(before["factories"][0]["entries"][1]["collected"].get<bool>())
        << "the second waits for the player";
    EXPECT_TRUE(before["hasAnyCanUnlock"].get<bool>()) << "so the HUD's badge shows";

    // The tap was accepted; the window list two steps later shows that it also opened the
    // presentation.
    EXPECT_TRUE(a[11]["ok"].get<bool>()) << a[11].dump();
    EXPECT_TRUE(Has(a[13]["windows"], "NewFloorWindow")) << a[13].dump();

    int punts = 0;
    for (const auto& floor : a[18]["floors"])
        for (const auto& boat : floor["products"])
            punts += boat["model"] == "Boat2(Clone)";
    // Exactly one: 0 would mean the ship never sailed, 2 that it was placed twice. The view is
    // read after both windows have been closed.
    EXPECT_EQ(punts, 1) << "the new ship on a canal: " << a[18].dump();
    EXPECT_TRUE(a[18]["camera"]["blocked"].get<bool>()) << "the camera follows it";

    // Asking again for ship 2 has to be refused, which confirms that the tap in the window really
    // collected it.
    EXPECT_FALSE(a[19]["ok"].get<bool>());
    EXPECT_EQ(a[19]["error"], "already collected");

    // The refusal leaves ship 5 uncollected, so the video two steps later is what pays for it.
    EXPECT_EQ(a[21]["error"], "not enough diamonds");
    // This answer only says that the video was asked for; whether the ship was collected is read
    // after the "advance 7" that follows.
    EXPECT_EQ(a[23]["video"], "requested") << a[23].dump();
    const json& after = a[25]["state"]["collection"]["factories"][0]["entries"][4];
    EXPECT_TRUE(after["collected"].get<bool>())
        << "the video paid for the Pleasure Cruiser: " << after.dump();
    // The focus holds the ship's number, 5, while the same ship is entries[4] in the list.
    EXPECT_EQ(a[25]["state"]["collection"]["window"]["focusBoat"], 5);
    // Removes the parent folder with everything in it. A failed ASSERT returns before this line,
    // so the data then stays on disk.
    std::filesystem::remove_all(data.parent_path());
}

} // namespace
