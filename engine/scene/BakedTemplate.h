// The baked form of a template: its JSON tree in a compact binary form, made at build time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// The harbour models are authored as JSON of nearly a megabyte each; reading that text at start-up and on
/// the first visit of a factory costs more than a frame. The build bakes every template (tools/bake): the
/// tree goes into MessagePack, and each mesh description is replaced by {"baked": i}, entry i of the
/// meshes the baker built ahead (BakedMeshes). The JSON stays the authored source: a baked file records the
/// fingerprint of the text it was made from, and one that no longer matches is ignored, so an edited file
/// is read as JSON until the next build.
///
/// File: "HBTPL001", the source's fingerprint (8 bytes), the length of the MessagePack (8 bytes), the
/// MessagePack. Stored in the baked folder as "<name>.tpl".
class BakedTemplate {
  public:
    static constexpr char kMagic[9] = "HBTPL001";
    static constexpr const char* kExtension = ".tpl";

    /// The tree of template `name` from its baked form; none when nothing is baked for it, when its JSON
    /// has changed since (an info line) or when the baked file is damaged (a warning).
    static std::optional<nlohmann::json> Read(std::string_view name);
    /// Writes the baked form of a tree made from `sourceText`; false (with an error line) on failure.
    static bool Write(const std::filesystem::path& file, std::string_view sourceText, const nlohmann::json& tree);
};

} // namespace engine
