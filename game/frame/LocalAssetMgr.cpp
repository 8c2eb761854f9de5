/*
 * Turns short names into resource paths and looks up what is there, answering a miss with an error
 * line and an empty result. The template loaders share LoadTemplate and differ only in path prefix
 * and log text. Music is only resolved to a file and a sprite only checked against its atlas
 * description, so both hand back references, not sound or image data.
 */
#include "game/frame/LocalAssetMgr.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace {

std::unique_ptr<engine::Template> LoadTemplate(const std::string& path, std::string_view failure) {
    // A template that exists but fails to load falls through to the same error line as a missing
    // one.
    if (engine::Exists(path, engine::AssetKind::Template)) {
        if (auto t = engine::Template::Load(path)) return t;
    }
    engine::LogError(std::string(failure) + path);
    return nullptr;
}

// Accepts two shapes of "sprites": an object keyed by sprite name, or an array of objects with a
// string "name". Anything else counts as not found.
bool AtlasHasSprite(const nlohmann::json& atlas, std::string_view name) {
    if (!atlas.is_object()) return false;
    auto it = atlas.find("sprites");
    if (it == atlas.end()) return false;
    if (it->is_object()) return it->contains(std::string(name));
    if (it->is_array()) {
        for (const auto& s : *it) {
            // A malformed entry is skipped, so it does not hide the sprites after it.
            if (!s.is_object()) continue;
            const auto n = s.find("name");
            if (n != s.end() && n->is_string() && n->get_ref<const std::string&>() == name) return true;
        }
    }
    return false;
}

} // namespace

void LocalAssetMgr::Load_RefData(std::string_view name,
                                 const std::function<void(const std::optional<TextAsset>&)>& callback) {
    const std::string path = basic_refdata + std::string(name);
    std::optional<TextAsset> asset;
    if (auto text = engine::LoadText(path)) {
        asset = TextAsset{std::string(name), std::move(*text)};
    } else {
        engine::LogError("Failed Load_RefData from " + path);
    }
    // Runs before this method returns, and on failure too, so the caller gets its answer either
    // way; an empty function is allowed.
    if (callback) callback(asset);
}

std::unique_ptr<engine::Template> LocalAssetMgr::Load_UI(std::string_view name) {
    return LoadTemplate(basic_ui + std::string("Win_") + std::string(name), "Failed UIPrb_Local from ");
}

std::unique_ptr<engine::Template> LocalAssetMgr::Load_UIPrefab(std::string_view name) {
    return LoadTemplate(basic_ui + std::string("Prefab/") + std::string(name), "Failed Load_UIPrefab from ");
}

std::unique_ptr<engine::Template> LocalAssetMgr::Load_Prefab(std::string_view name) {
    return LoadTemplate(PrefabResource(name), "Failed Load_UIPrefab from ");
}

std::optional<LocalAssetMgr::MusicClip> LocalAssetMgr::Load_Music(std::string_view name) {
    const std::string path = basic_music + std::string(name);
    if (auto file = engine::ResolvePath(path, engine::AssetKind::Sound)) return MusicClip{path, *file};
    engine::LogError("Failed Load_Music from " + path);
    return std::nullopt;
}

std::optional<LocalAssetMgr::SpriteRef> LocalAssetMgr::Load_UISprite(std::string_view pack,
                                                                     std::string_view name) {
    const std::string atlasPath = "Atlas/" + std::string(pack);
    std::shared_ptr<const nlohmann::json> atlas;
    if (engine::Exists(atlasPath, engine::AssetKind::Atlas)) atlas = engine::LoadJson(atlasPath);
    // A missing atlas and one that loads as null both end here.
    if (!atlas) {
        engine::LogError("Load_UISprite: spriteAtlas = " + std::string(pack) + ", failed!");
        return std::nullopt;
    }
    if (!AtlasHasSprite(*atlas, name)) {
        engine::LogError("Load_UISprite: sprite = " + std::string(name) + ", failed!");
        return std::nullopt;
    }
    return SpriteRef{atlasPath, std::string(name)};
}
