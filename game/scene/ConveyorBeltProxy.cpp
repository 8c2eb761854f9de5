/*
 * Reads one surface's flow and cycle mask from its template, and looks up the material to move at
 * each call instead of caching it.
 */
#include "game/scene/ConveyorBeltProxy.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

bool ConveyorBeltProxy::Load(const nlohmann::json& data) {
    if (auto it = data.find("offset"); it != data.end()) {
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
            Offset = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        else
            engine::LogWarning("ConveyorBeltProxy: bad \"offset\"");
    }
    // The mask is cut to its low eight bits, so 263 loads as 7. A value of another type only logs
    // a warning and leaves the mask as it was.
    if (auto it = data.find("mask"); it != data.end()) {
        if (it->is_number_integer())
            mask = static_cast<std::uint8_t>(it->get<int>() & 0xff);
        else
            engine::LogWarning("ConveyorBeltProxy: bad \"mask\"");
    }
    return true;
}

engine::Material* ConveyorBeltProxy::material() const {
    if (!Attached()) return nullptr;
    auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->material.get() : nullptr;
}
