// Resource loading by name from the assets folder: texts, templates, binary files, with safe paths.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

/// The kinds of resources and the file extensions tried for each, in order.
enum class AssetKind {
    Text,     ///< .tsv .txt .json (balance tables, texts)
    Template, ///< .json (window layouts, scene templates, path data)
    Sound,    ///< .wav .ogg
    Atlas,    ///< .json with a .png of the same name beside it
    Image,    ///< .png
    Exact,    ///< the name as given, extension included (fonts, or a file named in full)
};

/// The folder resources are loaded from: the environment variable HARBOUR_ASSETS when set; else the
/// assets/ folder of the first folder above the executable that has one; else ./assets.
std::filesystem::path AssetsRoot();
/// Loads from this folder from now on (tests, tools); an empty path goes back to the search above. Clears
/// the template cache.
void SetAssetsRoot(std::filesystem::path root);

/// Resource names are relative, with '/' between folders and without extension ("refdata/floor",
/// "ui/Win_LoadingWindow", "Prefab/World_1", "Sound/click", "Atlas/UI"). A name can never reach outside the
/// assets folder: an empty or absolute name, a ".." part, a backslash, a NUL or other control character, or
/// a file whose symlinks lead out of the folder is rejected with a warning line and treated as missing.
/// The file is found by trying the kind's extensions in order, then the name as it stands.
/// Returns the absolute path of the file, or none when it is missing or rejected.
std::optional<std::filesystem::path> ResolvePath(std::string_view name, AssetKind kind = AssetKind::Exact);
bool Exists(std::string_view name, AssetKind kind = AssetKind::Exact);

/// The whole text of a Text resource (or of another kind's file), or none.
std::optional<std::string> LoadText(std::string_view name);
std::optional<std::string> LoadText(std::string_view name, AssetKind kind);
/// The bytes of a resource of the given kind, or none.
std::optional<std::vector<uint8_t>> LoadBinary(std::string_view name, AssetKind kind);
/// A Template resource parsed as JSON, cached by name (the same object on every call). A file that does not
/// parse logs an error line naming it and gives nullptr (and is tried again next time).
std::shared_ptr<const nlohmann::json> LoadJson(std::string_view name);
/// A Template resource parsed afresh and not kept, for what is built once from its document and then lets
/// it go (a template's prototype tree): a model's document takes several times the memory of its file.
/// Null, with the same error line, when it is missing or does not parse.
std::unique_ptr<nlohmann::json> ReadJson(std::string_view name);
/// Forgets every cached document.
void ClearJsonCache();

/// The folder of the forms made at build time from the authored files (templates, their meshes): the
/// environment variable HARBOUR_BAKED when set; else the baked/ folder of the first folder above the
/// executable that has one; empty when there is none (every file is then read as authored).
std::filesystem::path BakedRoot();
/// Reads baked forms from this folder from now on; an empty path goes back to the search above.
void SetBakedRoot(std::filesystem::path root);
/// Turns the baked forms off (an empty root, never searched again) or back on (the search above).
void DisableBaked(bool disabled);
/// A 64-bit fingerprint of bytes: a baked form names the authored file it was made from by it.
uint64_t Fingerprint(std::string_view bytes);

} // namespace engine
