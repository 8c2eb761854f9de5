// Every picture and text key that the interface resources name is there: sprites in their atlases, keys
// in the language table with all fifteen languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Two lookup tables are read from disk, one from atlas to sprite names and one from text key to
// its count of filled cells. Walk then flattens each interface JSON file into pairs of object path
// and resource name, and the test looks up every pair. A sprite reference is split at its first
// slash, so the part before it must equal the stem of a file in Atlas. The object paths serve only
// the failure messages.
std::map<std::string, std::set<std::string>> ReadAtlases(const fs::path& root) {
    std::map<std::string, std::set<std::string>> atlases;
    for (const auto& entry : fs::directory_iterator(root / "Atlas")) {
        if (entry.path().extension() != ".json") continue;
        const json page = json::parse(std::ifstream(entry.path()));
        // An atlas whose page lists no sprites gets no entry at all, so a reference into it fails
        // as an unknown atlas.
        for (const auto& [name, _] : page.at("sprites").items())
            atlases[entry.path().stem().string()].insert(name);
    }
    return atlases;
}

/// Key -> the number of non-empty translations of its row.
std::map<std::string, int> ReadLanguageRows(const fs::path& root) {
    std::map<std::string, int> rows;
    // A file that cannot be opened yields no lines and so an empty map, which the test rejects
    // before looking anything up.
    std::ifstream in(root / "refdata" / "language.tsv");
    std::string line;
    for (int n = 0; std::getline(in, line); ++n) {
        if (n < 2) continue; // the description and the header
        std::stringstream cells(line);
        std::string key, cell;
        std::getline(cells, key, '\t');
        int filled = 0;
        // Cells are counted after the key has been taken off: "key\ta\t\tb" gives 2, because the
        // empty cell in the middle adds nothing.
        while (std::getline(cells, cell, '\t'))
            filled += cell.empty() ? 0 : 1;
        rows[key] = filled;
    }
    return rows;
}

// Appends to both lists and never clears them, so the caller passes empty ones. The path grows by
// one name per level, and a node without a name appears as "?".
void Walk(const json& node, const std::string& where,
          std::vector<std::pair<std::string, std::string>>& sprites,
          std::vector<std::pair<std::string, std::string>>& keys) {
    const std::string here = where + "/" + node.value("name", "?");
    for (const json& c : node.value("components", json::array())) {
        const std::string type = c.value("type", "");
        if ((type == "Image" || type == "ParticleSystem") && c.contains("sprite"))
            sprites.emplace_back(here, c["sprite"]);
        if (type == "ParticleSystem" && c.contains("texture")) sprites.emplace_back(here, c["texture"]);
        // A proxy with an empty key names no text and is left out rather than reported as missing.
        if (type == "LangProxy" && !c.value("key", "").empty()) keys.emplace_back(here, c["key"]);
    }
    for (const json& child : node.value("children", json::array()))
        Walk(child, here, sprites, keys);
}

} // namespace

TEST(InterfaceContentTest, EverySpriteAndTextKeyOfTheInterfaceResolves) {
    const fs::path root = engine::AssetsRoot();
    const auto atlases = ReadAtlases(root);
    const auto language = ReadLanguageRows(root);
    ASSERT_TRUE(atlases.count("UI"));
    ASSERT_FALSE(language.empty());

    std::vector<fs::path> files;
    for (const fs::path& dir : {root / "ui", root / "Prefab" / "FactoryUI"})
        for (const auto& entry : fs::recursive_directory_iterator(dir))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
    ASSERT_GE(files.size(), 4u);
    size_t checked = 0;

    for (const fs::path& file : files) {
        std::vector<std::pair<std::string, std::string>> sprites, keys;
        Walk(json::parse(std::ifstream(file)), file.filename().string(), sprites, keys);
        checked += sprites.size() + keys.size();
        for (const auto& [where, sprite] : sprites) {
            // "UI/ranking1" splits into atlas "UI" and sprite "ranking1". The slash test must stay
            // first in the condition below, since without a slash the second half has no
            // meaningful start.
            const auto slash = sprite.find('/');
            const auto atlas = atlases.find(sprite.substr(0, slash));
            EXPECT_TRUE(slash != std::string::npos && atlas != atlases.end() &&
                        atlas->second.count(sprite.substr(slash + 1)))
                << where << " shows the missing sprite " << sprite;
        }
        for (const auto& [where, key] : keys) {
            const auto row = language.find(key);
            // This must be an ASSERT, because the next statement dereferences the row.
            ASSERT_NE(row, language.end()) << where << " names the missing text key \"" << key << "\"";
            EXPECT_EQ(row->second, 14) << "\"" << key << "\" lacks translations";
        }
    }
    EXPECT_GT(checked, 100u); // the HUD alone names more than that
}
