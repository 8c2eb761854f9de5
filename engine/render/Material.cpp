/*
 * Turns JSON descriptions into shared materials, using two caches: one of materials by description
 * text, one of textures by name. FromJson returns the default material for an empty or malformed
 * description, then tries the material cache, and only on a miss reads the fields and looks up the
 * texture. Callers therefore share objects, and changing a returned material changes it for
 * everyone holding it.
 */
#include "engine/render/Material.h"

#include <atomic>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

std::atomic<uint32_t> g_nextMaterialId{1};

std::map<std::string, std::shared_ptr<Material>>& Cache() {
    static std::map<std::string, std::shared_ptr<Material>> cache;
    return cache;
}

std::map<std::string, std::shared_ptr<Texture>>& TextureCache() {
    static std::map<std::string, std::shared_ptr<Texture>> cache;
    return cache;
}

// True also when the key is absent, leaving `out` as it was; false only for a value that is not
// two numbers.
bool ReadVec2(const nlohmann::json& j, const char* key, glm::vec2& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

} // namespace

Material::Material() : m_id(g_nextMaterialId++) {}

const std::shared_ptr<Material>& Material::Default() {
    static const std::shared_ptr<Material> material = std::make_shared<Material>();
    return material;
}

std::shared_ptr<Material> Material::FromJson(const nlohmann::json* description, std::string_view owner) {
    if (!description || description->is_null() || (description->is_object() && description->empty()))
        return Default();
    const std::string where = "Material of " + std::string(owner) + ": ";
    if (!description->is_object()) {
        LogWarning(where + "not an object; the default material is used");
        return Default();
    }
    // The dumped text has its object keys sorted, so the order of fields in the source does not
    // matter. Different spellings of the same value still make separate materials.
    const std::string key = description->dump();
    auto& cache = Cache();
    // A hit skips the parsing below, so warnings about bad fields name only the first owner that
    // used the description.
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    const nlohmann::json& d = *description;
    auto m = std::make_shared<Material>();
    if (auto it = d.find("color"); it != d.end()) {
        auto c = it->is_string() ? Color::Parse(it->get<std::string>()) : std::nullopt;
        if (c)
            m->color = *c;
        else
            LogWarning(where + "bad \"color\"");
    }
    auto flag = [&](const char* name, bool& out) {
        auto it = d.find(name);
        if (it == d.end()) return;
        if (it->is_boolean())
            out = it->get<bool>();
        else
            LogWarning(where + "\"" + name + "\" is not true or false");
    };
    flag("vertexColor", m->vertexColor);
    flag("transparent", m->transparent);
    flag("lit", m->lit);
    flag("doubleSided", m->doubleSided);
    if (!ReadVec2(d, "uvScroll", m->uvScroll)) LogWarning(where + "bad \"uvScroll\"");
    if (!ReadVec2(d, "uvScale", m->uvScale)) LogWarning(where + "bad \"uvScale\"");
    if (auto it = d.find("texture"); it != d.end() && it->is_string()) {
        const std::string name = it->get<std::string>();
        auto& textures = TextureCache();
        auto found = textures.find(name);
        if (found == textures.end()) {
            std::shared_ptr<Texture> tex;
            if (auto path = ResolvePath(name, AssetKind::Image))
                tex = Texture::OpenFile(path->string());
            else
                LogError(where + "texture not found: " + name);
            // A scrolling texture must repeat, or the water would smear at its edges.
            if (tex) tex->SetWrap(Texture::Wrap::Repeat);
            // A null texture is stored too, so a name that failed is not looked up again, nor its
            // error logged again, until ClearCache.
            found = textures.emplace(name, tex).first;
        }
        m->texture = found->second;
    }
    cache.emplace(key, m);
    return m;
}

// Drops only the caches' own references: materials in use live on, and so does the default one,
// held elsewhere. The same description read afterwards yields a new material with a new id.
void Material::ClearCache() {
    Cache().clear();
    TextureCache().clear();
}

} // namespace engine
