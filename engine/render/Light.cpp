/*
 * Keeps a list of the enabled lights and reads a light's settings from JSON. OnEnable and
 * OnDisable maintain the list, and Main reads its front, so the light enabled earliest wins. When
 * that one is disabled, the next in order takes over.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// The list holds plain pointers and owns nothing, so a light must leave it before it is destroyed.
std::vector<Light*>& ActiveLights() {
    static std::vector<Light*> lights;
    return lights;
}
} // namespace

void Light::OnEnable() {
    ActiveLights().push_back(this);
}
void Light::OnDisable() {
    std::erase(ActiveLights(), this);
}

Light* Light::Main() {
    return ActiveLights().empty() ? nullptr : ActiveLights().front();
}

glm::vec3 Light::Direction() const {
    return transform().Forward();
}

// A missing key keeps the current value, and so does a bad one after a warning; loading still
// succeeds.
bool Light::Load(const nlohmann::json& data) {
    auto color = [&](const char* key, Color& out) {
        if (auto it = data.find(key); it != data.end()) {
            auto c = it->is_string() ? Color::Parse(it->get<std::string>()) : std::nullopt;
            if (c)
                out = *c;
            else
                LogWarning(std::string("Light: bad \"") + key + "\"");
        }
    };
    color("color", this->color);
    color("ambient", ambient);
    if (auto it = data.find("intensity"); it != data.end()) {
        if (it->is_number())
            intensity = it->get<float>();
        else
            LogWarning("Light: bad \"intensity\"");
    }
    return true;
}

} // namespace engine
