// Names of files that console commands write: under the output folder, or refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/OutputFolder.h"

namespace {

// The output folder is state that outlives each call, so the order matters here: first the refusal
// with no folder, then the accepted names, then the refused ones.
TEST(OutputFolderTest, NamesStayUnderTheFolderAndEverythingElseIsRefused) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "harbour_output_folder_test";
    // Leftovers of an earlier run would make the is_directory check below pass without any folder
    // being made.
    std::filesystem::remove_all(root);
    std::string why;
    EXPECT_FALSE(engine::OutputFile("shot.png", why)) << "no folder set yet";

    engine::SetOutputFolder(root);
    ASSERT_EQ(engine::OutputFile("shot.png", why), root / "shot.png");
    ASSERT_EQ(engine::OutputFile("runs/a/run.csv", why), root / "runs/a/run.csv");
    EXPECT_TRUE(std::filesystem::is_directory(root / "runs/a")) << "its folders are made";

    // The reason is matched as a substring. The name with backslashes also holds "..", yet is
    // refused as not being a file name.
    const struct {
        const char* name;
        const char* why;
    } refused[] = {
        {"", "a file name is needed"},
        {"../../x.csv", "\"..\" is refused"},
        {"runs/../../x.csv", "\"..\" is refused"},
        {"..", "\"..\" is refused"},
        {"/any/path.png", "absolute name is refused"},
        {"a\\..\\b.png", "not a file name"},
        {"tab\there.png", "not a file name"},
    };
    for (const auto& r : refused) {
        // Clearing the text keeps the reason for the previous name from satisfying this check.
        why.clear();
        EXPECT_FALSE(engine::OutputFile(r.name, why)) << r.name;
        EXPECT_NE(why.find(r.why), std::string::npos) << r.name << ": " << why;
    }
    // An empty path unsets the folder for tests that run later in this process.
    engine::SetOutputFolder({});
    std::filesystem::remove_all(root);
}

} // namespace
