// Moves and shrinks an interface element on screens of a given shape (tablets, old notched phones).
#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace engine::ui {
class RectTransform;
}

/// An element that would sit under a notch or look oversized on a wide tablet is shrunk to `scale` and
/// moved down by `AdaptMoveY` on the device class it names. Tablets: width/height above 0.7; phones above
/// 0.5; taller phones below that ("PhoneX"), which are adapted only on Android API level 27 or lower.
///
/// Template keys: "AdaptMoveY", "scale", "AdaptDevice" ("Phone", "PhoneX", "Ipad").
class SafeAdapt : public engine::Component {
public:
    enum class Device { Phone = 0, PhoneX = 1, Ipad = 2 };

    SafeAdapt() = default;
    SafeAdapt(const SafeAdapt& other);
    bool Load(const nlohmann::json& data) override;

    int _sdkVersion = -1;
    Device device = Device::Phone;
    float AdaptMoveY = -88;
    float scale = 0.75f;
    Device AdaptDevice = Device::Ipad;
    glm::vec2 OriAnchoredPosition{0.0f};
    engine::ui::RectTransform* rt = nullptr;

    static Device DeviceOf(int width, int height);
    /// The Android API level from an operating-system description: the three characters after the first
    /// "-" ("Android OS 8.1.0 / API-27 (...)" gives 27); -1 when there is none.
    static int ParseSdkVersion(std::string_view osDescription);
    /// The description the platform reports (empty on the desktop).
    static void SetOperatingSystem(std::string description);

    void Adapt(int screenWidth, int screenHeight);

protected:
    void OnEnable() override;

private:
    bool m_started = false;
};
