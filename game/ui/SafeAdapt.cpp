/*
 * Scales and shifts an interface element to suit the kind of screen it is on. Load reads the
 * target device, offset and scale; the first OnEnable records the original position and calls
 * Adapt, which classifies the screen by aspect ratio and adjusts the element only when it matches
 * the target. A PhoneX target also needs a low enough SDK number, parsed from the text given to
 * SetOperatingSystem, so that text has to be set before Adapt runs.
 */
#include "game/ui/SafeAdapt.h"

#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {
std::string& OperatingSystem() {
    static std::string os;
    return os;
}
} // namespace

// Copies the authored settings only; the started flag, rectangle and recorded position are left
// out so that the copy finds its own on its first OnEnable.
SafeAdapt::SafeAdapt(const SafeAdapt& other)
    : Component(other), AdaptMoveY(other.AdaptMoveY), scale(other.scale), AdaptDevice(other.AdaptDevice) {}

bool SafeAdapt::Load(const nlohmann::json& data) {
    if (auto it = data.find("AdaptMoveY"); it != data.end() && it->is_number()) AdaptMoveY = it->get<float>();
    if (auto it = data.find("scale"); it != data.end() && it->is_number()) scale = it->get<float>();
    if (auto it = data.find("AdaptDevice"); it != data.end() && it->is_string()) {
        const std::string d = it->get<std::string>();
        if (d == "Phone") AdaptDevice = Device::Phone;
        else if (d == "PhoneX") AdaptDevice = Device::PhoneX;
        else if (d == "Ipad") AdaptDevice = Device::Ipad;
        else engine::LogWarning("SafeAdapt: unknown AdaptDevice " + d);
    }
    return true;
}

void SafeAdapt::SetOperatingSystem(std::string description) { OperatingSystem() = std::move(description); }

// The ratio is width over height: 1536x2048 gives 0.75 (Ipad), 1080x1920 about 0.56 (Phone) and
// 1080x2340 about 0.46 (PhoneX). Exactly 0.5 is PhoneX.
SafeAdapt::Device SafeAdapt::DeviceOf(int width, int height) {
    if (height <= 0) return Device::Phone;
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    if (static_cast<double>(ratio) > 0.7) return Device::Ipad;
    if (static_cast<double>(ratio) > 0.5) return Device::Phone;
    return Device::PhoneX;
}

// Reads the three characters after the first dash: "API-28 (" yields "28 " and so 28. The result
// is -1 when there is no dash, fewer than three characters follow it, or they do not start with a
// number.
int SafeAdapt::ParseSdkVersion(std::string_view os) {
    const auto dash = os.find('-');
    if (dash == std::string_view::npos || dash + 4 > os.size()) return -1;
    const std::string_view digits = os.substr(dash + 1, 3);
    int value = -1;
    // std::from_chars does not skip blanks, so leading ones are stepped over first.
    const char* begin = digits.data();
    while (begin < digits.data() + digits.size() && *begin == ' ') ++begin;
    auto [end, ec] = std::from_chars(begin, digits.data() + digits.size(), value);
    return ec == std::errc{} && end != begin ? value : -1;
}

void SafeAdapt::OnEnable() {
    // Runs once only: after Adapt has moved the element, a second pass would record the shifted
    // position as the original.
    if (m_started) return;
    m_started = true;
    rt = gameObject().GetComponent<engine::ui::RectTransform>();
    if (rt != nullptr) OriAnchoredPosition = rt->AnchoredPosition();
    const glm::ivec2 screen = engine::Input::Get().ScreenSize();
    Adapt(screen.x, screen.y);
}

void SafeAdapt::Adapt(int screenWidth, int screenHeight) {
    device = DeviceOf(screenWidth, screenHeight);
    if (device == Device::PhoneX && rt == nullptr) {
        engine::LogError("RectTransfrom is null!");
        return;
    }
    if (rt == nullptr) return;
    // Going back to the original state first lets Adapt be called again without adding up shifts.
    gameObject().transform().SetLocalScale(engine::Vec3(1.0f));
    rt->SetAnchoredPosition(OriAnchoredPosition);
    bool apply = AdaptDevice == Device::Ipad && device == Device::Ipad;
    if (AdaptDevice == Device::PhoneX && device == Device::PhoneX) {
        // A valid number is kept; a failed parse stays negative, fails the range test below and is
        // tried again on the next call.
        if (_sdkVersion < 0) _sdkVersion = ParseSdkVersion(OperatingSystem());
        apply = _sdkVersion >= 0 && _sdkVersion <= 27;
    }
    if (apply) {
        gameObject().transform().SetLocalScale(engine::Vec3(scale, scale, 1.0f));
        rt->SetAnchoredPosition(OriAnchoredPosition + glm::vec2(0.0f, AdaptMoveY));
    }
}
