#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

glm::ivec2 g_screen{540, 960};

std::vector<Camera*>& ActiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

} // namespace

void Camera::SetScreenSize(glm::ivec2 size) {
    g_screen = glm::max(size, glm::ivec2(1));
}
glm::ivec2 Camera::ScreenSize() {
    return g_screen;
}

void Camera::OnEnable() {
    ActiveCameras().push_back(this);
}
void Camera::OnDisable() {
    std::erase(ActiveCameras(), this);
}

const std::vector<Camera*>& Camera::AllActive() {
    // Sorted again on every call (a depth may change any time) into one list kept between calls: a frame
    // asks for it several times and must not go to the heap for it. A handful of cameras: an insertion
    // sort, which keeps equal depths in the order they came.
    // Kept for the process: cameras torn down at exit may still ask for it.
    static auto& sorted = *new std::vector<Camera*>();
    const std::vector<Camera*>& active = ActiveCameras();
    sorted.assign(active.begin(), active.end());
    for (size_t i = 1; i < sorted.size(); ++i)
        for (size_t j = i; j > 0 && sorted[j]->depth < sorted[j - 1]->depth; --j)
            std::swap(sorted[j], sorted[j - 1]);
    return sorted;
}

Camera* Camera::Main() {
    const auto& all = AllActive();
    for (Camera* c : all)
        if (c->isMain) return c;
    // An overlay camera shows models inside windows; it never stands for the view of the world.
    for (Camera* c : all)
        if (!c->overlay) return c;
    return nullptr;
}

RectF Camera::PixelRect() const {
    return {viewport.x * g_screen.x, viewport.y * g_screen.y, viewport.w * g_screen.x,
            viewport.h * g_screen.y};
}

float Camera::Aspect() const {
    RectF r = PixelRect();
    return r.h > 0 ? r.w / r.h : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const {
    // The world has +X right, +Y up and +Z forward, so a camera looking along +Z sees +X on its right. GL's
    // view space looks down -Z: the camera's placement (without scale) is inverted and z is flipped. The flip
    // mirrors the picture's winding, which is why meshes are drawn with clockwise front faces.
    const Transform& t = transform();
    const glm::mat4 placement = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(placement);
}

glm::mat4 Camera::ProjectionMatrix() const {
    if (projection == Projection::Orthographic) {
        const float h = orthographicSize, w = h * Aspect();
        return glm::ortho(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspective(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const RectF r = PixelRect();
    const glm::vec4 view = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    const float w = std::abs(clip.w) < 1e-9f ? 1e-9f : clip.w;
    const glm::vec2 ndc{clip.x / w, clip.y / w};
    return {r.x + (ndc.x * 0.5f + 0.5f) * r.w, r.y + (0.5f - ndc.y * 0.5f) * r.h, -view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    RectF r = PixelRect();
    r.w = std::max(r.w, 1.0f);
    r.h = std::max(r.h, 1.0f);
    const glm::vec2 ndc{(screen.x - r.x) / r.w * 2.0f - 1.0f, 1.0f - (screen.y - r.y) / r.h * 2.0f};
    const glm::mat4 invProj = glm::inverse(ProjectionMatrix());
    // A point on the ray through the screen point in view space, then moved to the asked distance.
    glm::vec4 nearView = invProj * glm::vec4(ndc, -1.0f, 1.0f);
    nearView /= nearView.w;
    glm::vec3 viewPoint;
    if (projection == Projection::Orthographic) {
        viewPoint = {nearView.x, nearView.y, -screen.z};
    } else {
        const glm::vec3 dir = glm::vec3(nearView) / -nearView.z; // z = -1
        viewPoint = dir * screen.z;
    }
    return glm::vec3(glm::inverse(ViewMatrix()) * glm::vec4(viewPoint, 1.0f));
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    const glm::vec3 a = ScreenToWorldPoint({screen, nearClip});
    const glm::vec3 b = ScreenToWorldPoint({screen, nearClip + 1.0f});
    return Ray{a, glm::normalize(b - a)};
}

bool Camera::Load(const nlohmann::json& data) {
    auto warn = [](const std::string& what) { LogWarning("Camera: bad \"" + what + "\""); };
    auto number = [&](const char* key, float& out) {
        if (auto it = data.find(key); it != data.end()) {
            if (it->is_number())
                out = it->get<float>();
            else
                warn(key);
        }
    };
    if (auto it = data.find("projection"); it != data.end()) {
        const std::string p = it->is_string() ? it->get<std::string>() : "";
        if (p == "perspective")
            projection = Projection::Perspective;
        else if (p == "orthographic")
            projection = Projection::Orthographic;
        else
            warn("projection");
    }
    number("fieldOfView", fieldOfView);
    number("orthographicSize", orthographicSize);
    number("near", nearClip);
    number("far", farClip);
    if (nearClip <= 0 || farClip <= nearClip) {
        LogWarning("Camera: near and far clip must satisfy 0 < near < far; defaults kept");
        nearClip = 0.3f;
        farClip = 1000.0f;
    }
    if (auto it = data.find("depth"); it != data.end()) {
        if (it->is_number_integer())
            depth = it->get<int>();
        else
            warn("depth");
    }
    if (auto it = data.find("clear"); it != data.end()) {
        const std::string c = it->is_string() ? it->get<std::string>() : "";
        if (c == "color")
            clear = Clear::Color;
        else if (c == "depth")
            clear = Clear::Depth;
        else if (c == "none")
            clear = Clear::None;
        else
            warn("clear");
    }
    if (auto it = data.find("background"); it != data.end()) {
        auto c = it->is_string() ? Color::Parse(it->get<std::string>()) : std::nullopt;
        if (c)
            background = *c;
        else
            warn("background");
    }
    if (auto it = data.find("cullingMask"); it != data.end()) {
        if (it->is_number_unsigned() || it->is_number_integer()) {
            cullingMask = it->get<uint32_t>();
        } else if (it->is_array()) {
            cullingMask = 0;
            for (const auto& layer : *it)
                if (layer.is_number_integer() && layer.get<int>() >= 0 && layer.get<int>() < 32)
                    cullingMask |= 1u << layer.get<int>();
                else
                    warn("cullingMask");
        } else {
            warn("cullingMask");
        }
    }
    if (auto it = data.find("viewport"); it != data.end()) {
        if (it->is_array() && it->size() == 4 &&
            std::all_of(it->begin(), it->end(), [](auto& v) { return v.is_number(); }))
            viewport = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(),
                        (*it)[3].get<float>()};
        else
            warn("viewport");
    }
    if (auto it = data.find("main"); it != data.end() && it->is_boolean()) isMain = it->get<bool>();
    if (auto it = data.find("overlay"); it != data.end() && it->is_boolean()) overlay = it->get<bool>();
    return true;
}

} // namespace engine
