// Bakes the game's templates at build time (engine/render/TemplateBaker.h): every template of assets/Prefab
// and assets/ui, into the baked folder the game reads them from.
//
//     harbour_bake ASSETS_FOLDER BAKED_FOLDER
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/TemplateBaker.h"
#include "engine/spline/Spline.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: harbour_bake ASSETS_FOLDER BAKED_FOLDER\n");
        return 2;
    }
    engine::SetLogToStderr(false);
    const fs::path assets = argv[1];
    const fs::path out = argv[2];
    engine::SetAssetsRoot(assets);
    std::vector<std::string> names;
    for (const char* folder : {"Prefab", "ui"}) {
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(assets / folder, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_regular_file() && it->path().extension() == ".json")
                names.push_back(fs::relative(it->path(), assets).replace_extension().generic_string());
    }
    std::sort(names.begin(), names.end());
    engine::TemplateBaker baker;
    // A path that reads cleanly carries its arc-length table: the game measures none of its paths at start.
    baker.AddComponentStep("Spline", [](nlohmann::json& component) {
        engine::MemoryLogSink log;
        engine::Spline spline;
        if (spline.Load(component) && log.Lines().empty())
            component["arcTable"] = nlohmann::json::binary(spline.ArcTableBytes());
    });
    int baked = 0;
    for (const std::string& name : names) {
        const std::optional<std::string> text = engine::LoadText(name, engine::AssetKind::Template);
        if (text && baker.Bake(name, *text, out)) {
            ++baked;
        } else {
            std::fprintf(stderr, "harbour_bake: %s left as JSON (it does not read cleanly)\n", name.c_str());
        }
    }
    if (!baker.Finish(out)) return 1;
    std::printf("harbour_bake: %d of %zu templates baked, %zu meshes\n", baked, names.size(), baker.MeshCount());
    return 0;
}
