/*
 * Packs a template's JSON tree into one flat run of bytes and hands that run back later if it
 * still matches its source. Bake writes the header, then lets PutNode walk the tree depth first
 * into a separate buffer while a ComponentTable gathers the distinct components, and joins header,
 * table and nodes in that order. Read checks the magic and the fingerprint and returns the bytes
 * unparsed; with none to return, its caller falls back on the JSON. Numbers are stored in the
 * machine's own byte order, so a change to the order or width of a field must be made in the
 * reader too.
 */
#include "engine/scene/BakedTemplate.h"

#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/scene/JsonMath.h"

namespace engine {

namespace {

// Appends the value's bytes just as they lie in memory, so the type of the argument decides the
// width in the file: that is why callers cast sizes to uint16_t or uint32_t first. Meant for plain
// numbers; a type holding a pointer would store the address.
template <class T> void Put(std::vector<uint8_t>& out, const T& value) {
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    out.insert(out.end(), p, p + sizeof value);
}

// Goes component by component, so padding inside Vec3 could never reach the file.
void PutVec3(std::vector<uint8_t>& out, const Vec3& v) {
    Put(out, v.x);
    Put(out, v.y);
    Put(out, v.z);
}

/// The distinct components of a template, by their MessagePack: a model repeats the same few hundred.
struct ComponentTable {
    std::map<std::string, uint32_t> index;
    // Points at the keys of index, which a std::map never moves, so the pointers hold while more
    // components are added. The position here is the number a node stores.
    std::vector<const std::string*> inOrder;

    // Returns the component's number in the table, adding it when new. With A, B, A the calls give
    // 0, 1, 0 and inOrder ends with two entries.
    uint32_t Add(const nlohmann::json& component) {
        // Binary values (a path's arc-length table) travel beside the MessagePack, copied in one go: its
        // reader would take them a byte at a time.
        nlohmann::json rest = component;
        std::string blobs;
        uint32_t blobCount = 0;
        if (rest.is_object()) {
            // Only the component's own top-level values are tested; a binary value nested deeper
            // stays in the MessagePack.
            for (auto it = rest.begin(); it != rest.end();) {
                if (!it->is_binary()) {
                    ++it;
                    continue;
                }
                const std::string& key = it.key();
                const auto& bytes = it->get_binary();
                const auto keyLength = static_cast<uint16_t>(key.size());
                const auto size = static_cast<uint32_t>(bytes.size());
                blobs.append(reinterpret_cast<const char*>(&keyLength), sizeof keyLength).append(key);
                blobs.append(reinterpret_cast<const char*>(&size), sizeof size);
                blobs.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
                ++blobCount;
                // The key and bytes above are references into this element, so it may go only
                // after they are copied. erase returns the next element, hence no ++it on this
                // path.
                it = rest.erase(it);
            }
        }
        std::string packed;
        nlohmann::json::to_msgpack(rest, packed);
        const auto packedSize = static_cast<uint32_t>(packed.size());
        // The size was taken before this insert, so it counts the MessagePack alone. With 10 bytes
        // of MessagePack and no binary values the entry is 4 + 10 + 4 = 18 bytes, and 18 is the
        // outer length Bake writes before it.
        packed.insert(0, reinterpret_cast<const char*>(&packedSize), sizeof packedSize);
        packed.append(reinterpret_cast<const char*>(&blobCount), sizeof blobCount).append(blobs);
        // The whole entry is the key, binary values included, so two components that differ only
        // in those get separate numbers. When the key exists already, emplace keeps the old
        // number.
        auto [it, added] = index.emplace(std::move(packed), uint32_t(inOrder.size()));
        if (added) inOrder.push_back(&it->first);
        return it->second;
    }
};

/// Writes one node as Template reads it; false where Template would warn about the node.
bool PutNode(std::vector<uint8_t>& out, ComponentTable& table, const nlohmann::json& node, const std::string& name) {
    // The length has to fit its two bytes: 65535 passes, 65536 refuses the tree. A refusal here or
    // further down may leave a half-written node in out, which is harmless because Bake then drops
    // the buffer.
    if (name.size() > 0xFFFF) return false;
    Put(out, static_cast<uint16_t>(name.size()));
    out.insert(out.end(), name.begin(), name.end());
    uint8_t flags = 0;
    int32_t layer = 0;
    Vec3 position{0.0f}, rotation{0.0f}, scale{1.0f};
    if (auto it = node.find("active"); it != node.end()) {
        if (!it->is_boolean()) return false;
        // Two bits keep "active": false (1) apart from a node that does not mention it (0); true
        // gives 3.
        flags |= BakedTemplate::HasActive | (it->get<bool>() ? BakedTemplate::Active : 0);
    }
    if (auto it = node.find("layer"); it != node.end()) {
        // Only whole numbers pass: 3 is accepted, 3.0 is a floating-point value in the JSON and is
        // refused.
        if (!it->is_number_integer()) return false;
        flags |= BakedTemplate::HasLayer;
        layer = it->get<int>();
    }
    if (auto it = node.find("position"); it != node.end()) {
        if (!ReadVec3(*it, position)) return false;
        flags |= BakedTemplate::HasPosition;
    }
    if (auto it = node.find("rotation"); it != node.end()) {
        if (!ReadVec3(*it, rotation)) return false;
        flags |= BakedTemplate::HasRotation;
    }
    if (auto it = node.find("scale"); it != node.end()) {
        // A single number scales all three axes: 2 becomes (2, 2, 2).
        if (it->is_number())
            scale = Vec3(it->get<float>());
        else if (!ReadVec3(*it, scale))
            return false;
        flags |= BakedTemplate::HasScale;
    }
    // The flags come before the optional values because they tell the reader which of them follow.
    // A node with only a position writes 8 and then 12 bytes.
    Put(out, flags);
    if (flags & BakedTemplate::HasLayer) Put(out, layer);
    if (flags & BakedTemplate::HasPosition) PutVec3(out, position);
    if (flags & BakedTemplate::HasRotation) PutVec3(out, rotation);
    if (flags & BakedTemplate::HasScale) PutVec3(out, scale);
    // Stands in for a missing "components" or "children", so an absent list is written as a count
    // of 0.
    const nlohmann::json empty = nlohmann::json::array();
    const auto components = node.find("components");
    const nlohmann::json& list = components != node.end() ? *components : empty;
    if (!list.is_array()) return false;
    Put(out, static_cast<uint32_t>(list.size()));
    for (const auto& c : list)
        Put(out, table.Add(c));
    const auto children = node.find("children");
    const nlohmann::json& kids = children != node.end() ? *children : empty;
    if (!kids.is_array()) return false;
    Put(out, static_cast<uint32_t>(kids.size()));
    for (const auto& child : kids) {
        if (!child.is_object()) return false;
        // A child without a string "name" is baked under this default and does not refuse the
        // tree.
        std::string childName = "GameObject";
        if (auto n = child.find("name"); n != child.end() && n->is_string()) childName = n->get<std::string>();
        if (!PutNode(out, table, child, childName)) return false;
    }
    return true;
}

} // namespace

std::optional<std::vector<uint8_t>> BakedTemplate::Read(std::string_view name) {
    const std::filesystem::path root = BakedRoot();
    if (root.empty()) return std::nullopt;
    // The name is checked by the asset loader before it becomes a path under the baked folder.
    const std::optional<std::string> source = LoadText(name, AssetKind::Template);
    if (!source) return std::nullopt;
    // Opening at the end makes tellg give the file's size; seekg(0) then goes back for the
    // reading.
    std::ifstream in(root / (std::string(name) + kExtension), std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure, which becomes an empty buffer and fails the header test below.
    std::vector<uint8_t> bytes(size > 0 ? static_cast<size_t>(size) : 0);
    in.seekg(0);
    // The length is tested first, so the magic and the fingerprint are compared only when all 16
    // header bytes are there.
    if (bytes.size() < kHeaderSize || !in.read(reinterpret_cast<char*>(bytes.data()), size) ||
        std::memcmp(bytes.data(), kMagic, 8) != 0) {
        LogWarning("Template '" + std::string(name) + "': its baked form is damaged, reading the JSON");
        return std::nullopt;
    }
    uint64_t fingerprint = 0;
    // Copied out because the byte buffer promises no alignment for a uint64_t.
    std::memcpy(&fingerprint, bytes.data() + 8, sizeof fingerprint);
    if (fingerprint != Fingerprint(*source)) {
        LogInfo("Template '" + std::string(name) + "' changed since it was baked, reading the JSON");
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<uint8_t>> BakedTemplate::Bake(std::string_view name, std::string_view sourceText,
                                                        const nlohmann::json& tree) {
    if (!tree.is_object()) return std::nullopt;
    std::vector<uint8_t> out(kMagic, kMagic + 8);
    Put(out, Fingerprint(sourceText));
    // The root is named after the last part of the template's name, "a/b/Crane" giving "Crane",
    // unless the tree has a string "name" of its own.
    const size_t slash = name.rfind('/');
    std::string rootName(slash == std::string_view::npos ? name : name.substr(slash + 1));
    if (auto n = tree.find("name"); n != tree.end() && n->is_string()) rootName = n->get<std::string>();
    ComponentTable table;
    // The nodes need their own buffer: the table stands before them in the file but is complete
    // only after the last node has been visited.
    std::vector<uint8_t> nodes;
    if (!PutNode(nodes, table, tree, rootName)) return std::nullopt;
    Put(out, static_cast<uint32_t>(table.inOrder.size()));
    for (const std::string* packed : table.inOrder) {
        Put(out, static_cast<uint32_t>(packed->size()));
        out.insert(out.end(), packed->begin(), packed->end());
    }
    out.insert(out.end(), nodes.begin(), nodes.end());
    return out;
}

bool BakedTemplate::WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    // The error code is not looked at: without the folder the stream does not open, and the test
    // of out below reports it.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        LogError("Cannot write " + file.string());
        return false;
    }
    return true;
}

} // namespace engine
