// The baked form of a template: its object tree in a compact binary form, made at build time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// The harbour models are authored as JSON of nearly a megabyte each; reading that text at start-up and on
/// the first visit of a factory costs more than a frame. The build bakes every template (tools/bake): each
/// node's name, flags and placement are written as plain numbers, and each distinct component once as
/// MessagePack of its JSON (a mesh description replaced by {"baked": i}, entry i of the meshes built ahead: BakedMeshes), so
/// reading the tree parses no text and builds no object it does not keep. The JSON stays the authored
/// source: a baked file records the fingerprint of the text it was made from, and one that no longer
/// matches is ignored, so an edited file is read as JSON until the next build. A tree whose nodes would
/// draw a warning is not baked, so those warnings still come from the JSON at run time.
///
/// File: "HBTPL004", the source's fingerprint (8 bytes), the template's distinct components (a 4-byte
/// count, then each as a 4-byte length, a 4-byte length of its MessagePack, the MessagePack, and its binary
/// values apart: a 4-byte count, each as key (2-byte length, bytes) and bytes (4-byte length, bytes). A
/// model repeats a few hundred components over thousands of objects, so each is decoded once), then the
/// root node. A node: its name (2-byte length,
/// bytes), a flag byte (1 has "active", 2 active, 4 has "layer", 8 "position", 16 "rotation", 32 "scale"),
/// the layer (4 bytes) and three floats for each placement it has, its component count (4 bytes) and the
/// number of each in the table (4 bytes each), its child count (4 bytes) and its children.
/// Stored in the baked folder as "<name>.tpl".
class BakedTemplate {
  public:
    static constexpr char kMagic[9] = "HBTPL004";
    static constexpr const char* kExtension = ".tpl";
    static constexpr size_t kHeaderSize = 16;

    enum Flags : uint8_t { HasActive = 1, Active = 2, HasLayer = 4, HasPosition = 8, HasRotation = 16, HasScale = 32 };

    /// The baked bytes of template `name`, header checked; none when nothing is baked for it, when its JSON
    /// has changed since (an info line) or when the baked file is damaged (a warning).
    static std::optional<std::vector<uint8_t>> Read(std::string_view name);
    /// The baked form of `tree` (made from `sourceText`; `name` as in Template::Load); none when the tree
    /// would not read without a warning.
    static std::optional<std::vector<uint8_t>> Bake(std::string_view name, std::string_view sourceText,
                                                    const nlohmann::json& tree);
    /// Writes bytes to a file, making its folder; false (with an error line) on failure.
    static bool WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes);
};

} // namespace engine
