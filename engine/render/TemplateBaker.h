// Bakes templates at build time: their trees into the binary form the game reads, their meshes built ahead.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Mesh.h"

namespace engine {

/// The build runs this over every template (tools/bake): each becomes "<name>.tpl" in the baked folder
/// (BakedTemplate), and every distinct mesh description among them is built once into "meshes.bin"
/// (BakedMeshes), so that reading a model at run time parses no text and builds no mesh. A template that is
/// not JSON, or whose meshes do not build without a complaint, is left unbaked: the game then reads its
/// JSON and reports what is wrong, as it always did.
class TemplateBaker {
  public:
    /// Work done ahead on every component of one kind, in place (a path measures itself and keeps its table).
    using ComponentStep = std::function<void(nlohmann::json& component)>;
    void AddComponentStep(std::string type, ComponentStep step) { m_steps[std::move(type)] = std::move(step); }

    /// Bakes template `name` (its JSON text `source`) into `folder`; false when it is left unbaked.
    bool Bake(std::string_view name, std::string_view source, const std::filesystem::path& folder);
    /// Writes the meshes of everything baked so far; false (with an error line) on failure.
    bool Finish(const std::filesystem::path& folder) const;

    size_t MeshCount() const { return m_meshes.size(); }

  private:
    bool ReplaceMeshes(nlohmann::json& node, const std::string& path);

    std::vector<std::shared_ptr<const Mesh>> m_meshes;
    std::map<std::string, size_t> m_indexOf; ///< by the description's text, as MeshBuilder shares them
    std::map<std::string, ComponentStep, std::less<>> m_steps;
};

} // namespace engine
