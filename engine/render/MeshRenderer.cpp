/*
 * Maintains the process-wide list of enabled renderers and fills a renderer from its template
 * data. Each renderer remembers its own slot in the list, so OnDisable can remove it without a
 * search. Load takes its mesh from MeshBuilder, and a null mesh is allowed: WorldBounds then
 * returns empty bounds.
 */
#include "engine/render/MeshRenderer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
std::vector<MeshRenderer*>& ActiveList() {
    static std::vector<MeshRenderer*> list;
    return list;
}
} // namespace

const std::vector<MeshRenderer*>& MeshRenderer::Active() {
    return ActiveList();
}

void MeshRenderer::OnEnable() {
    auto& list = ActiveList();
    m_activeIndex = list.size();
    list.push_back(this);
}

// A renderer that is not listed holds size_t(-1), which fails the range test, so a repeated call
// does nothing.
void MeshRenderer::OnDisable() {
    auto& list = ActiveList();
    if (m_activeIndex >= list.size() || list[m_activeIndex] != this) return;
    // Swap-remove keeps disabling O(1); the draw list sorts anyway.
    list[m_activeIndex] = list.back();
    // Disabling A in [A, B, C] gives [C, B], so C must learn its new slot. The own index is reset
    // last, because a renderer at the end of the list writes to itself here.
    list[m_activeIndex]->m_activeIndex = m_activeIndex;
    list.pop_back();
    m_activeIndex = size_t(-1);
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    return mesh->GetBounds().Transformed(transform().LocalToWorldMatrix());
}

// Bad fields only log a warning and keep their defaults; the result is true either way.
bool MeshRenderer::Load(const nlohmann::json& data) {
    // Load runs before the component is attached, so messages name the component, not its object.
    const std::string owner = "a MeshRenderer";
    if (auto it = data.find("mesh"); it != data.end()) {
        mesh = MeshBuilder::FromJson(*it, owner);
    } else {
        LogWarning("MeshRenderer: no \"mesh\"");
    }
    auto m = data.find("material");
    material = Material::FromJson(m == data.end() ? nullptr : &*m, owner);
    if (auto it = data.find("color"); it != data.end()) {
        auto c = it->is_string() ? Color::Parse(it->get<std::string>()) : std::nullopt;
        if (c)
            color = *c;
        else
            LogWarning("MeshRenderer: bad \"color\"");
    }
    if (auto it = data.find("sortingOrder"); it != data.end()) {
        if (it->is_number_integer())
            sortingOrder = it->get<int>();
        else
            LogWarning("MeshRenderer: bad \"sortingOrder\"");
    }
    if (auto it = data.find("static"); it != data.end()) {
        if (it->is_boolean())
            isStatic = it->get<bool>();
        else
            LogWarning("MeshRenderer: bad \"static\"");
    }
    return true;
}

} // namespace engine
