/*
 * Loads sprite atlases by name and keeps them in one process-wide cache. Get reads the JSON, finds
 * the page image, and passes both to FromJson, which checks each rectangle against the page and
 * fills the sprite map. Find goes through Get and then GetSprite, adding the error line for a
 * missing sprite. Failed loads are cached as null, so a file added later is seen only after
 * ClearCache.
 */
#include "engine/render/SpriteAtlas.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// The transparent comparator std::less<> lets a string_view be looked up without building a
// std::string first.
std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> cache;
    return cache;
}

bool ReadFloats(const nlohmann::json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

} // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromJson(std::string_view name, const nlohmann::json& json,
                                                   std::shared_ptr<Texture> page) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->m_name = std::string(name);
    atlas->m_page = std::move(page);
    // Rectangles are checked and turned into texture coordinates by the page's size, so without a
    // page the atlas comes back with no sprites.
    if (!atlas->m_page) return atlas;
    const auto sprites = json.find("sprites");
    if (sprites == json.end() || !sprites->is_object()) {
        LogWarning("Atlas " + atlas->m_name + ": no \"sprites\" object");
        return atlas;
    }
    for (const auto& [spriteName, entry] : sprites->items()) {
        float rect[4], border[4] = {0, 0, 0, 0}, pivot[2] = {0.5f, 0.5f};
        // The order of these tests matters: value() throws on anything but an object, and rect is
        // uninitialised until ReadFloats succeeds. A rectangle may end exactly at the page edge:
        // on a page 256 wide, x 200 with width 56 passes and width 57 is skipped.
        if (!entry.is_object() || !ReadFloats(entry.value("rect", nlohmann::json()), rect, 4) ||
            rect[2] <= 0 || rect[3] <= 0 || rect[0] < 0 || rect[1] < 0 ||
            rect[0] + rect[2] > atlas->m_page->Width() || rect[1] + rect[3] > atlas->m_page->Height()) {
            LogWarning("Atlas " + atlas->m_name + ": sprite " + spriteName +
                       " has no valid \"rect\"; skipped");
            continue;
        }
        if (entry.contains("border") && !ReadFloats(entry["border"], border, 4))
            LogWarning("Atlas " + atlas->m_name + ": sprite " + spriteName + " has a bad \"border\"");
        if (entry.contains("pivot") && !ReadFloats(entry["pivot"], pivot, 2))
            LogWarning("Atlas " + atlas->m_name + ": sprite " + spriteName + " has a bad \"pivot\"");
        Sprite s;
        s.name = spriteName;
        s.texture = atlas->m_page;
        s.uv = atlas->m_page->UvOf(RectF{rect[0], rect[1], rect[2], rect[3]});
        s.size = {rect[2], rect[3]};
        s.border = SliceBorder{border[0], border[1], border[2], border[3]};
        s.pivot = {pivot[0], pivot[1]};
        atlas->m_sprites.emplace(spriteName, std::move(s));
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Get(std::string_view name) {
    auto& cache = Cache();
    // A hit may hold null, which is the remembered failure of an earlier load.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string resource = "Atlas/" + std::string(name);
    auto text = LoadBinary(resource, AssetKind::Atlas);
    auto jsonPath = ResolvePath(resource, AssetKind::Atlas);
    // A missing or broken atlas is remembered as missing, so that it is reported once and not every frame.
    if (!text || !jsonPath) {
        LogError("Atlas not found: " + resource);
        cache.emplace(std::string(name), nullptr);
        return nullptr;
    }
    // The last argument turns exceptions off, so broken text comes back as a discarded value,
    // tested next.
    nlohmann::json json = nlohmann::json::parse(text->begin(), text->end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        LogError("Atlas " + resource + ": not valid JSON");
        cache.emplace(std::string(name), nullptr);
        return nullptr;
    }
    std::string image = std::string(name) + ".png";
    if (const auto it = json.find("image"); it != json.end() && it->is_string()) image = it->get<std::string>();
    std::shared_ptr<Texture> page;
    if (auto imagePath = ResolvePath("Atlas/" + image, AssetKind::Exact))
        page = Texture::OpenFile(imagePath->string());
    if (!page) {
        LogError("Atlas " + resource + ": page image " + image + " not found");
        cache.emplace(std::string(name), nullptr);
        return nullptr;
    }
    auto atlas = FromJson(name, json, std::move(page));
    cache.emplace(std::string(name), atlas);
    return atlas;
}

// The returned pointer points into the atlas's own map, and the local shared_ptr ends with this
// call. The cache entry is what keeps the sprite alive, so after ClearCache the pointer is valid
// only while somebody else still holds the atlas.
const Sprite* SpriteAtlas::Find(std::string_view atlas, std::string_view sprite) {
    auto a = Get(atlas);
    if (!a) return nullptr;
    const Sprite* s = a->GetSprite(sprite);
    if (!s) LogError("Sprite not found: " + std::string(atlas) + "/" + std::string(sprite));
    return s;
}

void SpriteAtlas::ClearCache() {
    Cache().clear();
}

const Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    auto it = m_sprites.find(name);
    return it == m_sprites.end() ? nullptr : &it->second;
}

} // namespace engine
