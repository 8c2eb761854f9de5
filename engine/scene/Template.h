// Templates (prefabs): object trees authored as JSON, loaded once and copied into the scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

/// A template is an authored object tree that the game instantiates as many times as it needs: a boat, a
/// floor, a window, a set of paths. The JSON form of one node is
///
///     {"name": "Boat", "active": true, "layer": 0,
///      "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z] or s,
///      "components": [{"type": "Spline", ...}, ...], "children": [ ...nodes... ]}
///
/// where every key is optional. Reading builds a prototype tree once (outside the scene, never active);
/// Instantiate copies the prototype, so instances are independent of it and of each other. A node with bad
/// fields logs a warning naming its path and keeps defaults; an unknown component kind logs a warning
/// naming the node and is skipped.
class Template {
  public:
    /// Builds a template from parsed JSON. `name` is the resource name (used in log lines); the root
    /// object's name comes from the JSON "name" and defaults to the last part of `name`. Returns nullptr
    /// (with an error line) when `json` is not an object.
    static std::unique_ptr<Template> FromJson(std::string_view name, const nlohmann::json& json);
    /// Parses JSON text; nullptr with an error line naming `name` when it does not parse.
    static std::unique_ptr<Template> FromText(std::string_view name, std::string_view text);
    /// Loads "<name>.json" through the asset loader; nullptr with an error line when missing or bad. When
    /// the build baked this very file (see BakedTemplate.h), its baked form is read instead: the same tree,
    /// with no text to parse and its meshes made ahead.
    static std::unique_ptr<Template> Load(std::string_view name);

    /// Reads a baked template (BakedTemplate) a few nodes at a time, so that a large model can be made
    /// ready over several frames: Step until it returns true, then Take. A damaged file gives no template
    /// (with an error line naming it).
    class Reader {
      public:
        Reader(std::string name, std::vector<uint8_t> bytes);
        ~Reader();
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;
        /// Reads up to `nodes` more nodes; true once the whole tree is read (or the file found damaged).
        bool Step(int nodes);
        /// The template once Step has returned true; null when the file was damaged.
        std::unique_ptr<Template> Take();

      private:
        struct Open {
            GameObject* object;
            uint32_t childrenLeft;
            std::string path;
        };
        bool ReadOne();
        bool Decode(size_t index);
        template <class T> bool Get(T& value);

        std::unique_ptr<Template> m_template;
        std::vector<uint8_t> m_bytes;
        /// Where each distinct component's MessagePack lies, and the component once decoded.
        std::vector<std::pair<size_t, size_t>> m_componentAt;
        std::vector<nlohmann::json> m_components;
        std::vector<bool> m_decoded;
        size_t m_at;
        std::vector<Open> m_open; ///< the nodes whose children are still to come
        bool m_started = false, m_done = false, m_failed = false;
    };

    /// A template from a baked file's bytes (BakedTemplate::Read), read in one go.
    static std::unique_ptr<Template> FromBaked(std::string_view name, std::vector<uint8_t> bytes);

    const std::string& Name() const { return m_name; }
    /// The prototype tree (not in the scene, inactive at the top; its own "active" flag is kept aside).
    const GameObject& Root() const { return *m_root; }

    /// A copy of the tree as the last child of `parent` (the scene root when null), active as authored.
    GameObject* Instantiate(GameObject* parent = nullptr) const;

  private:
    Template() = default;
    std::string m_name;
    std::unique_ptr<GameObject> m_root;
    bool m_rootActive = true;
};

} // namespace engine
