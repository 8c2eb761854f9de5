/*
 * Rewrites a template's JSON tree so that its mesh descriptions become indexes into one table
 * shared by all templates, then encodes and writes the tree. Bake adds to that table with each
 * template, so Finish has to come after the last Bake, and component steps must be added before
 * the first Bake they should affect.
 */
#include "engine/render/TemplateBaker.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/BakedMeshes.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/BakedTemplate.h"

namespace engine {

bool TemplateBaker::ReplaceMeshes(nlohmann::json& node, const std::string& path) {
    if (!node.is_object()) return true;
    if (auto components = node.find("components"); components != node.end() && components->is_array()) {
        for (auto& c : *components) {
            if (!c.is_object()) continue;
            auto type = c.find("type");
            // The step runs before the mesh lookup, so a mesh it writes or changes is the one that
            // gets baked.
            if (type != c.end() && type->is_string())
                if (auto step = m_steps.find(type->get<std::string>()); step != m_steps.end()) step->second(c);
            auto mesh = c.find("mesh");
            if (type == c.end() || *type != "MeshRenderer" || mesh == c.end()) continue;
            // nlohmann's default objects keep their keys sorted, so two descriptions that differ
            // only in key order or spacing share one mesh.
            const std::string key = mesh->dump();
            auto found = m_indexOf.find(key);
            if (found == m_indexOf.end()) {
                MemoryLogSink log;
                auto built = MeshBuilder::FromJson(*mesh, path);
                if (!built || log.Count(LogLevel::Warning) + log.Count(LogLevel::Error) > 0) return false;
                // The index is the table's size before the push, so the first mesh gets 0; entries
                // must never be reordered, since baked trees refer to them by position.
                found = m_indexOf.emplace(key, m_meshes.size()).first;
                m_meshes.push_back(std::move(built));
            }
            *mesh = nlohmann::json{{"baked", found->second}};
        }
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (auto& child : *children) {
            const std::string name = child.is_object() && child.contains("name") && child["name"].is_string()
                                         ? child["name"].get<std::string>()
                                         : std::string("GameObject");
            if (!ReplaceMeshes(child, path + "/" + name)) return false;
        }
    }
    return true;
}

bool TemplateBaker::Bake(std::string_view name, std::string_view source, const std::filesystem::path& folder) {
    const std::filesystem::path target = folder / (std::string(name) + BakedTemplate::kExtension);
    std::error_code ec;
    // Removed before anything can fail, so that a template left unbaked has no stale file from an
    // earlier run.
    std::filesystem::remove(target, ec);
    nlohmann::json tree = nlohmann::json::parse(source.begin(), source.end(), nullptr, false);
    if (tree.is_discarded()) return false;
    // Meshes built before a failing one stay in the table: harmless, and another template may name them.
    if (!ReplaceMeshes(tree, std::string(name))) return false;
    const auto bytes = BakedTemplate::Bake(name, source, tree);
    return bytes && BakedTemplate::WriteFile(target, *bytes);
}

bool TemplateBaker::Finish(const std::filesystem::path& folder) const {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return BakedMeshes::Write(folder / BakedMeshes::kFile, m_meshes);
}

} // namespace engine
