/*
 * Builds a switched-off prototype object tree from JSON or from a packed binary form, and makes
 * instances by cloning it. Load tries the baked bytes first and falls back to JSON when they are
 * absent or fail to read. The JSON path recurses through ReadNode, while the baked path runs a
 * Reader that handles one node record at a time and keeps its place in a stack of open parents.
 * Both create components through ComponentRegistry and keep the root's authored active flag beside
 * the prototype, where Instantiate picks it up. A Reader must be stepped until done before Take
 * hands over the template.
 */
#include "engine/scene/Template.h"

#include <cstring>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/scene/BakedTemplate.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/JsonMath.h"

namespace engine {

namespace {

void Warn(const std::string& template_, const std::string& path, const std::string& what) {
    LogWarning("Template '" + template_ + "', node '" + path + "': " + what);
}

/// Fills `object` from one template node; `path` names the node in log lines.
/// The root's own flag is not applied (the prototype stays off); it is returned instead.
bool ReadNode(const std::string& templateName, const nlohmann::json& node, GameObject& object,
              const std::string& path, bool isRoot) {
    bool active = true;
    if (auto it = node.find("active"); it != node.end()) {
        if (it->is_boolean()) {
            active = it->get<bool>();
            if (!isRoot) object.SetActive(active);
        } else {
            Warn(templateName, path, "\"active\" is not true or false, kept true");
        }
    }
    if (auto it = node.find("layer"); it != node.end()) {
        if (it->is_number_integer()) {
            object.SetLayer(it->get<int>());
        } else {
            Warn(templateName, path, "\"layer\" is not a whole number, kept 0");
        }
    }
    Transform& t = object.transform();
    // Shared by the three reads below: ReadVec3 writes it only on success, and a setter runs only
    // then, so a malformed entry leaves the transform's own default in place.
    Vec3 v{0.0f};
    if (auto it = node.find("position"); it != node.end()) {
        if (ReadVec3(*it, v)) {
            t.SetLocalPosition(v);
        } else {
            Warn(templateName, path, "\"position\" is not [x, y, z], kept 0");
        }
    }
    if (auto it = node.find("rotation"); it != node.end()) {
        if (ReadVec3(*it, v)) {
            t.SetLocalEulerAngles(v);
        } else {
            Warn(templateName, path, "\"rotation\" is not [x, y, z] in degrees, kept 0");
        }
    }
    if (auto it = node.find("scale"); it != node.end()) {
        // A single number scales all axes alike: 2 gives (2, 2, 2).
        if (it->is_number()) {
            t.SetLocalScale(Vec3(it->get<float>()));
        } else if (ReadVec3(*it, v)) {
            t.SetLocalScale(v);
        } else {
            Warn(templateName, path, "\"scale\" is not a number or [x, y, z], kept 1");
        }
    }
    if (auto it = node.find("components"); it != node.end()) {
        if (it->is_array()) {
            for (const auto& c : *it) {
                // A null result drops just this component; the rest of the list is still attached.
                if (auto component = ComponentRegistry::Instance().Create(c, templateName + ":" + path)) {
                    object.AttachComponent(std::move(component));
                }
            }
        } else {
            Warn(templateName, path, "\"components\" is not a list, ignored");
        }
    }
    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            Warn(templateName, path, "\"children\" is not a list, ignored");
            return active;
        }
        // Counts skipped entries too, so the warning gives the position in the file: in [{}, 5,
        // {}] the bad entry is child 1.
        int index = 0;
        for (const auto& c : *it) {
            if (!c.is_object()) {
                Warn(templateName, path, "child " + std::to_string(index) + " is not an object, skipped");
                ++index;
                continue;
            }
            std::string name = "GameObject";
            if (auto n = c.find("name"); n != c.end() && n->is_string()) name = n->get<std::string>();
            GameObject* child = GameObject::Create(name, &object);
            // The result is ignored because a child, unlike the root, has already had its own flag
            // applied inside the call.
            ReadNode(templateName, c, *child, path + "/" + name, false);
            ++index;
        }
    }
    return active;
}

// The text after the last slash, or the whole name when there is none: "UI/Shop" gives "Shop",
// "Shop" stays "Shop".
std::string LastPart(std::string_view name) {
    const size_t slash = name.rfind('/');
    return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

} // namespace

std::unique_ptr<Template> Template::FromJson(std::string_view name, const nlohmann::json& json) {
    if (!json.is_object()) {
        LogError("Template '" + std::string(name) + "' is not a JSON object");
        return nullptr;
    }
    std::unique_ptr<Template> t(new Template());
    t->m_name = std::string(name);
    std::string rootName = LastPart(name);
    if (auto n = json.find("name"); n != json.end() && n->is_string()) rootName = n->get<std::string>();
    t->m_root = std::make_unique<GameObject>(rootName);
    // The prototype stays switched off so that its components never go live; the authored flag is kept
    // for the instances.
    t->m_root->SetActive(false);
    // Runs after the root was switched off: children and components are then added below an
    // inactive object, whatever flags the children carry themselves.
    t->m_rootActive = ReadNode(t->m_name, json, *t->m_root, rootName, true);
    return t;
}

std::unique_ptr<Template> Template::FromText(std::string_view name, std::string_view text) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check tests for.
    nlohmann::json json = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        LogError("Template '" + std::string(name) + "' is not valid JSON");
        return nullptr;
    }
    return FromJson(name, json);
}

std::unique_ptr<Template> Template::Load(std::string_view name) {
    // The prototype is built from the tree, which then goes: instances copy the prototype, and whoever
    // instantiates a template again keeps the template, not its tree.
    std::unique_ptr<Template> built;
    // Damaged baked bytes also leave `built` null, so they lead to the JSON source instead of
    // failing the load.
    if (auto baked = BakedTemplate::Read(name)) built = FromBaked(name, std::move(*baked));
    if (!built) {
        std::unique_ptr<nlohmann::json> json = ReadJson(name);
        if (!json) {
            LogError("Template '" + std::string(name) + "' could not be loaded");
            return nullptr;
        }
        built = FromJson(name, *json);
    }
    // A model's tree takes ten times its file in memory; a window's is too small to be worth the walk.
    constexpr uintmax_t kLargeFile = 64 * 1024;
    std::error_code ec;
    // By now the JSON tree or the baked bytes have gone out of scope, so their memory is already
    // free to be released. The limit of 65536 bytes is compared with the size of the template's
    // file, not of the tree.
    if (const auto file = ResolvePath(name, AssetKind::Template); file && std::filesystem::file_size(*file, ec) >= kLargeFile)
        ReleaseFreedMemory();
    return built;
}

// Indexes the component table that follows the header without decoding it. Afterwards `m_at`
// stands at the first node record, where ReadOne starts. A constructor can't return failure, so
// damage is only flagged here and Step reports it.
Template::Reader::Reader(std::string name, std::vector<uint8_t> bytes)
    : m_template(new Template()), m_bytes(std::move(bytes)), m_at(BakedTemplate::kHeaderSize) {
    m_template->m_name = std::move(name);
    uint32_t count = 0;
    // Each table entry takes at least its four size bytes, so a count above the byte total can't
    // be real; refusing it also bounds the resize below.
    if (!Get(count) || count > m_bytes.size()) {
        m_failed = true;
        return;
    }
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t size = 0;
        // Compares with the bytes left rather than adding `size` to the position, so a huge size
        // can't wrap around. Get never moves `m_at` past the end, which keeps the subtraction
        // valid.
        if (!Get(size) || m_bytes.size() - m_at < size) {
            m_failed = true;
            return;
        }
        m_componentAt.emplace_back(m_at, size);
        m_at += size;
    }
    m_components.resize(count);
    m_decoded.resize(count, false);
}

Template::Reader::~Reader() = default;

template <class T> bool Template::Reader::Get(T& value) {
    if (m_bytes.size() - m_at < sizeof value) return false;
    std::memcpy(&value, m_bytes.data() + m_at, sizeof value);
    m_at += sizeof value;
    return true;
}

// Reads one node record: name length and name, flags, the optional layer, position, rotation and
// scale, then component indices and the child count. Optional values are present only when their
// flag is set and must be read in this order, since nothing else marks where a field begins. A
// parent's record comes directly before those of its subtree. False means damage, and the
// half-built tree stays with the reader.
bool Template::Reader::ReadOne() {
    uint16_t nameLength = 0;
    if (!Get(nameLength) || m_bytes.size() - m_at < nameLength) return false;
    std::string name(reinterpret_cast<const char*>(m_bytes.data() + m_at), nameLength);
    m_at += nameLength;
    uint8_t flags = 0;
    if (!Get(flags)) return false;
    GameObject* object = nullptr;
    std::string path;
    if (!m_started) {
        m_started = true;
        m_template->m_root = std::make_unique<GameObject>(name);
        object = m_template->m_root.get();
        // As from JSON: the prototype stays off, the authored flag is kept for the instances.
        object->SetActive(false);
        // A root without the HasActive bit counts as active, as in JSON when the key is missing.
        m_template->m_rootActive = !(flags & BakedTemplate::HasActive) || (flags & BakedTemplate::Active);
        path = std::move(name);
    } else {
        // The stack can't be empty here: once it empties, `m_done` is set and Step reads no
        // further node.
        Open& parent = m_open.back();
        --parent.childrenLeft;
        // Must come before the next line, which moves `name` away.
        path = parent.path + "/" + name;
        object = GameObject::Create(std::move(name), parent.object);
        if (flags & BakedTemplate::HasActive) object->SetActive(flags & BakedTemplate::Active);
    }
    int32_t layer = 0;
    Vec3 v{0.0f};
    Transform& t = object->transform();
    if (flags & BakedTemplate::HasLayer) {
        if (!Get(layer)) return false;
        object->SetLayer(layer);
    }
    if (flags & BakedTemplate::HasPosition) {
        if (!Get(v)) return false;
        t.SetLocalPosition(v);
    }
    if (flags & BakedTemplate::HasRotation) {
        if (!Get(v)) return false;
        t.SetLocalEulerAngles(v);
    }
    if (flags & BakedTemplate::HasScale) {
        if (!Get(v)) return false;
        t.SetLocalScale(v);
    }
    uint32_t components = 0;
    if (!Get(components)) return false;
    const std::string owner = m_template->m_name + ":" + path;
    for (uint32_t i = 0; i < components; ++i) {
        uint32_t index = 0;
        if (!Get(index) || index >= m_components.size()) return false;
        if (!m_decoded[index]) {
            // Set before decoding, so each table entry is decoded at most once however many nodes
            // refer to it. A failed one is stored as discarded, which the check below turns into a
            // damaged template.
            m_decoded[index] = true;
            if (!Decode(index)) m_components[index] = nlohmann::json(nlohmann::json::value_t::discarded);
        }
        if (m_components[index].is_discarded()) return false;
        if (auto component = ComponentRegistry::Instance().Create(m_components[index], owner))
            object->AttachComponent(std::move(component));
    }
    uint32_t children = 0;
    if (!Get(children)) return false;
    if (children > 0) m_open.push_back(Open{object, children, std::move(path)});
    // Closes each parent whose last child is complete, which may be several levels at once. For a
    // root with children A and B, where A holds A1: after A1 only A is popped, as the root still
    // awaits B; after B the root goes too and reading is done. A childless root is done at once.
    while (!m_open.empty() && m_open.back().childrenLeft == 0)
        m_open.pop_back();
    if (m_open.empty()) m_done = true;
    return true;
}

// Unpacks one table entry: a length and that much MessagePack, then a count of binary blobs, each
// with its key and bytes, which are put into the object as binary values. `p` never passes `end`,
// because each length is checked against what remains before it is used.
bool Template::Reader::Decode(size_t index) {
    const auto [at, size] = m_componentAt[index];
    const uint8_t* p = m_bytes.data() + at;
    const uint8_t* end = p + size;
    auto take = [&](auto& value) {
        if (size_t(end - p) < sizeof value) return false;
        std::memcpy(&value, p, sizeof value);
        p += sizeof value;
        return true;
    };
    uint32_t packed = 0, blobs = 0;
    if (!take(packed) || size_t(end - p) < packed) return false;
    nlohmann::json& c = m_components[index];
    // Strict mode demands that the packed bytes are used up exactly; errors give a discarded value
    // instead of an exception.
    c = nlohmann::json::from_msgpack(p, p + packed, true, false);
    p += packed;
    if (c.is_discarded() || !take(blobs)) return false;
    for (uint32_t i = 0; i < blobs; ++i) {
        uint16_t keyLength = 0;
        uint32_t length = 0;
        // The object check matters because indexing a number or a list by a string key would
        // throw.
        if (!take(keyLength) || size_t(end - p) < keyLength || !c.is_object()) return false;
        std::string key(reinterpret_cast<const char*>(p), keyLength);
        p += keyLength;
        if (!take(length) || size_t(end - p) < length) return false;
        c[key] = nlohmann::json::binary(std::vector<uint8_t>(p, p + length));
        p += length;
    }
    return true;
}

// Reads up to `nodes` more nodes, so a caller can spread a large template over several calls. True
// means finished, whether it succeeded or failed; Take tells the two apart. Setting `m_done` on
// failure keeps the error from being logged again by later calls.
bool Template::Reader::Step(int nodes) {
    if (m_failed && !m_done) {
        LogError("Template '" + m_template->m_name + "': its baked form is damaged");
        m_done = true;
    }
    for (int i = 0; i < nodes && !m_done; ++i) {
        if (!ReadOne()) {
            LogError("Template '" + m_template->m_name + "': its baked form is damaged");
            m_failed = m_done = true;
        }
    }
    return m_done;
}

// Null while reading is unfinished or after damage. Ownership moves out, so a second call gives
// null as well.
std::unique_ptr<Template> Template::Reader::Take() {
    if (!m_done || m_failed) return nullptr;
    return std::move(m_template);
}

std::unique_ptr<Template> Template::FromBaked(std::string_view name, std::vector<uint8_t> bytes) {
    Reader reader{std::string(name), std::move(bytes)};
    // Each pass allows 1048576 nodes; the loop carries on if a tree has more.
    while (!reader.Step(1 << 20)) {
    }
    return reader.Take();
}

// The clone gets the authored flag instead of the prototype's switched-off state, and the
// prototype itself is left unchanged for further instances.
GameObject* Template::Instantiate(GameObject* parent) const {
    return GameObject::CloneInto(*m_root, parent, m_rootActive);
}

} // namespace engine
