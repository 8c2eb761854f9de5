// The ease curves of the game's frame-driven eases: scale-ins, pulses and pop-ups.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <utility>

#include "game/frame/EnumNames.h"

enum class EaseType : std::int32_t {
    InSine = 0,
    InCubic = 1,
    OutSine = 2,
    OutCubic = 3,
    InOutSine = 4,
    InOutCubic = 5,
    Sin = 6,      ///< one full wave, back to 0
    Sinhalf = 7,  ///< up and back down
    Sin_2 = 8,
    mul2 = 9,     ///< a parabola 0 -> 1 -> 0
};

template <>
struct EnumTraits<EaseType> {
    static constexpr std::string_view typeName = "EaseType";
    static constexpr std::array<std::pair<EaseType, std::string_view>, 10> members{{
        {EaseType::InSine, "InSine"},
        {EaseType::InCubic, "InCubic"},
        {EaseType::OutSine, "OutSine"},
        {EaseType::OutCubic, "OutCubic"},
        {EaseType::InOutSine, "InOutSine"},
        {EaseType::InOutCubic, "InOutCubic"},
        {EaseType::Sin, "Sin"},
        {EaseType::Sinhalf, "Sinhalf"},
        {EaseType::Sin_2, "Sin_2"},
        {EaseType::mul2, "mul2"},
    }};
};

/// The curve of each ease type, for x normally in 0 ... 1.
class EaseTool {
public:
    EaseTool() = delete;
    static const std::map<EaseType, float (*)(float)>& EaseDic();
    /// f(timer) of the type's curve; 0 for a type without one.
    static float GetEase(EaseType easeType, float timer);
};
