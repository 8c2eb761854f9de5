/*
 * Turns resource names into files inside one assets folder and loads them as text, bytes or JSON.
 * NameProblem() vets the name, ResolvePath() tries the extensions of its kind, and Candidate()
 * checks that the real file, links followed, lies under Root(). The loaders build on that and
 * report a missing or unreadable file with an empty result. The folders and the parsed JSON live
 * in one static AssetState; the folders are searched for on first use, and changing the assets
 * root empties the JSON cache.
 */
#include "engine/assets/Assets.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <system_error>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

struct AssetState {
    fs::path root; ///< canonical, empty until first needed
    fs::path baked;
    bool bakedFound = false; ///< the baked folder was looked for (it may still be empty)
    std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> templates;
};

AssetState& State() {
    static AssetState state;
    return state;
}

// Reads Linux's link to the running program. On failure the path is empty, and the search above it
// finds nothing.
fs::path ExecutableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

/// The `folder` of the first folder above the executable that has one, or empty.
fs::path FolderAboveExecutable(const char* folder) {
    std::error_code ec;
    // For /game/build/app this looks in /game/build, /game and then /. The top folder is its own
    // parent, so the loop needs the break below to end there.
    for (fs::path dir = ExecutableFolder(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_directory(dir / folder, ec)) return dir / folder;
        if (dir == dir.parent_path()) break;
    }
    return {};
}

// The environment variable wins, without a check that the folder exists; then comes the search
// above the executable, and last the working directory.
fs::path FindRoot() {
    std::error_code ec;
    if (const char* env = std::getenv("HARBOUR_ASSETS"); env && *env) return fs::path(env);
    if (fs::path found = FolderAboveExecutable("assets"); !found.empty()) return found;
    return fs::current_path(ec) / "assets";
}

const fs::path& Root() {
    AssetState& s = State();
    if (s.root.empty()) {
        std::error_code ec;
        const fs::path found = FindRoot();
        // Candidate() compares canonical file paths with the root, so the root needs the same
        // form. The weak variant also accepts a folder that doesn't exist.
        fs::path canonical = fs::weakly_canonical(fs::absolute(found, ec), ec);
        s.root = ec ? fs::absolute(found) : canonical;
    }
    return s.root;
}

// Makes control bytes visible in the log: a newline becomes \x0a. Bytes from 0x80 up pass
// unchanged, which keeps UTF-8 readable.
std::string Printable(std::string_view name) {
    std::string out;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[u >> 4];
            out += hex[u & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

void Reject(std::string_view name, std::string_view why) {
    LogWarning("Rejected resource name \"" + Printable(name) + "\": " + std::string(why));
}

// Why a name may not be used, or nullptr when it is a plain relative name.
const char* NameProblem(std::string_view name) {
    if (name.empty()) return "empty";
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u == 0) return "contains NUL";
        if (u < 0x20 || u == 0x7F) return "contains a control character";
        if (c == '\\') return "contains a backslash";
    }
    if (name.front() == '/') return "absolute path";
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        // Just a whole segment counts: "a/../b" is refused, "a..b" is not.
        if (name.substr(start, end - start) == "..") return "leaves the assets folder";
        start = end + 1;
    }
    return nullptr;
}

// Compares whole path components, so /data/assets2 is not inside /data/assets. Both paths must be
// canonical for the answer to hold.
bool IsInside(const fs::path& file, const fs::path& root) {
    auto f = file.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++f) {
        if (r->empty()) continue; // a trailing separator on the root
        if (f == file.end() || *f != *r) return false;
    }
    return true;
}

// Listed in the order they are tried. The arrays are static, so the returned span stays valid;
// Exact gets an empty one.
std::span<const char* const> Extensions(AssetKind kind) {
    static constexpr const char* text[] = {".tsv", ".txt", ".json"};
    static constexpr const char* json[] = {".json"};
    static constexpr const char* sound[] = {".wav", ".ogg"};
    static constexpr const char* image[] = {".png"};
    switch (kind) {
    case AssetKind::Text:
        return text;
    case AssetKind::Template:
        return json;
    case AssetKind::Sound:
        return sound;
    case AssetKind::Atlas:
        return json;
    case AssetKind::Image:
        return image;
    case AssetKind::Exact:
        break;
    }
    return {};
}

// The canonical file for one candidate name, when it is a regular file inside the root.
std::optional<fs::path> Candidate(std::string_view name, const std::string& relative, AssetKind kind,
                                  bool& rejected) {
    std::error_code ec;
    const fs::path& root = Root();
    const fs::path path = root / relative;
    // A missing file is normal while extensions are being tried, so it gives no warning.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    // A link inside the folder may point out of it, so the resolved path is the one to check.
    const fs::path real = fs::canonical(path, ec);
    if (ec) return std::nullopt;
    if (!IsInside(real, root)) {
        // `rejected` is shared by all candidates of one name, which limits them to a single
        // warning.
        if (!rejected) Reject(name, "leads outside the assets folder");
        rejected = true;
        return std::nullopt;
    }
    // Taking off the 5 characters of ".json" gives the image's name: "ui/main.json" needs
    // "ui/main.png" beside it.
    if (kind == AssetKind::Atlas && relative.ends_with(".json")) {
        // An atlas is its layout and its image: one without the other is no atlas.
        const std::string image = relative.substr(0, relative.size() - 5) + ".png";
        const fs::path imagePath = root / image;
        if (!fs::is_regular_file(imagePath, ec)) return std::nullopt;
        const fs::path realImage = fs::canonical(imagePath, ec);
        if (ec || !IsInside(realImage, root)) {
            if (!rejected) Reject(name, "its image leads outside the assets folder");
            rejected = true;
            return std::nullopt;
        }
    }
    return real;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    // Opened at its end so that tellg() gives the size. An empty file yields an empty string, not
    // nullopt.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // One read of the whole file: a megabyte of model comes in at once, not a character at a time.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string text(static_cast<size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(text.data(), size)) return std::nullopt;
    return text;
}

} // namespace

fs::path AssetsRoot() {
    return Root();
}

void SetAssetsRoot(fs::path root) {
    AssetState& s = State();
    // The cache is keyed by name alone, so documents from the old root have to go. An empty `root`
    // makes Root() search again when next asked.
    s.templates.clear();
    s.root.clear();
    if (root.empty()) return;
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(fs::absolute(root, ec), ec);
    s.root = ec ? fs::absolute(root) : canonical;
}

std::optional<fs::path> ResolvePath(std::string_view name, AssetKind kind) {
    if (const char* problem = NameProblem(name)) {
        Reject(name, problem);
        return std::nullopt;
    }
    bool rejected = false;
    const std::string base(name);
    // The first hit wins: the text "items" tries items.tsv, items.txt, items.json and last plain
    // items.
    for (const char* ext : Extensions(kind)) {
        if (auto found = Candidate(name, base + ext, kind, rejected)) return found;
    }
    // A name given in full, extension included.
    return Candidate(name, base, AssetKind::Exact, rejected);
}

bool Exists(std::string_view name, AssetKind kind) {
    return ResolvePath(name, kind).has_value();
}

std::optional<std::string> LoadText(std::string_view name) {
    return LoadText(name, AssetKind::Text);
}

std::optional<std::string> LoadText(std::string_view name, AssetKind kind) {
    const auto path = ResolvePath(name, kind);
    if (!path) return std::nullopt;
    return ReadFile(*path);
}

std::optional<std::vector<uint8_t>> LoadBinary(std::string_view name, AssetKind kind) {
    const auto path = ResolvePath(name, kind);
    if (!path) return std::nullopt;
    auto text = ReadFile(*path);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

namespace {

// Null stands for a refused name, a missing or unreadable file and bad JSON alike; the last is
// logged here as an error.
std::unique_ptr<nlohmann::json> ParseJson(std::string_view name) {
    const auto path = ResolvePath(name, AssetKind::Template);
    if (!path) return nullptr;
    const auto text = ReadFile(*path);
    if (!text) return nullptr;
    try {
        return std::make_unique<nlohmann::json>(nlohmann::json::parse(*text));
    } catch (const nlohmann::json::exception& e) {
        LogError("Template " + std::string(name) + " (" + path->filename().string() +
                 ") is not valid JSON: " + e.what());
        return nullptr;
    }
}

} // namespace

// Cached under the name as given, so "a" and "a.json" are separate entries. Failures are not kept,
// and the next call tries again. Documents handed out stay valid after the cache is cleared, as
// the callers share ownership.
std::shared_ptr<const nlohmann::json> LoadJson(std::string_view name) {
    AssetState& s = State();
    if (auto it = s.templates.find(std::string(name)); it != s.templates.end()) return it->second;
    std::shared_ptr<const nlohmann::json> parsed = ParseJson(name);
    if (parsed) s.templates.emplace(std::string(name), parsed);
    return parsed;
}

// Parses afresh on each call and gives the caller a document of its own to change, leaving the
// cache alone.
std::unique_ptr<nlohmann::json> ReadJson(std::string_view name) {
    return ParseJson(name);
}

void ClearJsonCache() {
    State().templates.clear();
}

fs::path BakedRoot() {
    AssetState& s = State();
    if (!s.bakedFound) {
        // Set even when nothing turns up, so the search runs once and an empty path then means
        // there is no baked folder.
        s.bakedFound = true;
        if (const char* env = std::getenv("HARBOUR_BAKED"); env && *env)
            s.baked = fs::path(env);
        else
            s.baked = FolderAboveExecutable("baked");
    }
    return s.baked;
}

void SetBakedRoot(fs::path root) {
    AssetState& s = State();
    s.baked = std::move(root);
    // An empty path brings back the automatic search at the next BakedRoot().
    s.bakedFound = !s.baked.empty();
}

// Disabling counts as having looked and found nothing. Passing false also forgets a folder set
// earlier, and BakedRoot() searches again.
void DisableBaked(bool disabled) {
    AssetState& s = State();
    s.baked.clear();
    s.bakedFound = disabled;
}

uint64_t Fingerprint(std::string_view bytes) {
    // FNV-1a over eight bytes at a time: quick enough to check a megabyte at every load, and any edit of
    // an authored file changes it.
    uint64_t h = 1469598103934665603ull;
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word;
        // memcpy because the bytes need not be aligned for a 64-bit read. The word follows the
        // machine's byte order, and so does the fingerprint.
        std::memcpy(&word, bytes.data() + i, 8);
        h = (h ^ word) * 1099511628211ull;
        // Multiplying carries a change only towards higher bits; this brings it back down to the
        // low ones.
        h ^= h >> 29;
    }
    // The rest goes in byte by byte: 19 bytes make two words and three single bytes.
    for (; i < bytes.size(); ++i)
        h = (h ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
    return h ^ bytes.size();
}

} // namespace engine
