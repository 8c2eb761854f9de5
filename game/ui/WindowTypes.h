// The small enumerations of the window framework: layer canvases, open/close animations, mask states.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/frame/EnumNames.h"

/// The layer canvas a window is parented to, bottom to top.
enum class WindowType : std::int32_t { Normal = 0, Modal = 1, Tips = 2, System = 3 };

/// How a window comes onto the screen and leaves it.
enum class OpenAnimType : std::int32_t { None = 0, Position = 1, Scale = 2, Alpha = 3, ScaleAndAlpha = 4, Custom = 5 };

/// A pooled dimming mask is free (`None`) or attached to an open window (`Use`).
enum class UIMaskState : std::int32_t { None = 0, Use = 1 };

template <>
struct EnumTraits<WindowType> {
    static constexpr std::string_view typeName = "WindowType";
    static constexpr std::array<std::pair<WindowType, std::string_view>, 4> members{{
        {WindowType::Normal, "Normal"},
        {WindowType::Modal, "Modal"},
        {WindowType::Tips, "Tips"},
        {WindowType::System, "System"},
    }};
};

template <>
struct EnumTraits<OpenAnimType> {
    static constexpr std::string_view typeName = "OpenAnimType";
    static constexpr std::array<std::pair<OpenAnimType, std::string_view>, 6> members{{
        {OpenAnimType::None, "None"},
        {OpenAnimType::Position, "Position"},
        {OpenAnimType::Scale, "Scale"},
        {OpenAnimType::Alpha, "Alpha"},
        {OpenAnimType::ScaleAndAlpha, "ScaleAndAlpha"},
        {OpenAnimType::Custom, "Custom"},
    }};
};
