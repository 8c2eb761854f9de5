#include "engine/scene/BakedTemplate.h"

#include <cstring>
#include <fstream>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

template <class T> bool ReadPod(std::istream& in, T& value) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof value));
}

template <class T> void WritePod(std::ostream& out, const T& value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

std::optional<nlohmann::json> BakedTemplate::Read(std::string_view name) {
    const std::filesystem::path root = BakedRoot();
    if (root.empty()) return std::nullopt;
    // The name is checked by the asset loader before it becomes a path under the baked folder.
    const std::optional<std::string> source = LoadText(name, AssetKind::Template);
    if (!source) return std::nullopt;
    std::ifstream in(root / (std::string(name) + kExtension), std::ios::binary);
    if (!in) return std::nullopt;
    char magic[8];
    uint64_t fingerprint = 0, size = 0;
    if (!in.read(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof magic) != 0 ||
        !ReadPod(in, fingerprint) || !ReadPod(in, size) || size > (uint64_t(1) << 31)) {
        LogWarning("Template '" + std::string(name) + "': its baked form is damaged, reading the JSON");
        return std::nullopt;
    }
    if (fingerprint != Fingerprint(*source)) {
        LogInfo("Template '" + std::string(name) + "' changed since it was baked, reading the JSON");
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        LogWarning("Template '" + std::string(name) + "': its baked form is cut short, reading the JSON");
        return std::nullopt;
    }
    nlohmann::json tree = nlohmann::json::from_msgpack(bytes, true, false);
    if (tree.is_discarded()) {
        LogWarning("Template '" + std::string(name) + "': its baked form does not decode, reading the JSON");
        return std::nullopt;
    }
    return tree;
}

bool BakedTemplate::Write(const std::filesystem::path& file, std::string_view sourceText, const nlohmann::json& tree) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    const std::vector<uint8_t> bytes = nlohmann::json::to_msgpack(tree);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        LogError("Cannot write " + file.string());
        return false;
    }
    out.write(kMagic, 8);
    WritePod(out, Fingerprint(sourceText));
    WritePod(out, static_cast<uint64_t>(bytes.size()));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        LogError("Cannot write " + file.string());
        return false;
    }
    return true;
}

} // namespace engine
