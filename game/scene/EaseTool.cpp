/*
 * Finds the plain function behind an ease type in a table built on first use and evaluates it,
 * without clamping the input to 0 ... 1.
 */
#include "game/scene/EaseTool.h"

#include <cmath>

namespace {
constexpr float PI = 3.1415927f;
float InSine(float x) { return 1 - std::cos(x * PI / 2); }
float InCubic(float x) { return x * x * x; }
float OutSine(float x) { return std::sin(x * PI / 2); }
float OutCubic(float x) { return 1 - std::pow(1 - x, 3.0f); }
float InOutSine(float x) { return -(std::cos(PI * x) - 1) / 2; }
// Both halves meet at x = 0.5: 4 * 0.125 and 1 - 1 / 2 are each 0.5.
float InOutCubic(float x) { return x < 0.5f ? 4 * x * x * x : 1 - std::pow(2 - 2 * x, 3.0f) / 2; }
float Sin(float x) { return std::sin(2 * PI * x); }
float Sinhalf(float x) { return std::sin(PI * x); }
// Starts at 1, dips to 0 at x = 0.25, peaks at 2 at x = 0.75 and ends at 1, so its range is 0 ...
// 2.
float Sin_2(float x) { return std::sin(-2 * PI * x) + 1; }
float mul2(float x) { return 1 - (2 * x - 1) * (2 * x - 1); }
} // namespace

const std::map<EaseType, float (*)(float)>& EaseTool::EaseDic() {
    static const std::map<EaseType, float (*)(float)> dic{
        {EaseType::InSine, InSine},         {EaseType::InCubic, InCubic},       {EaseType::OutSine, OutSine},
        {EaseType::OutCubic, OutCubic},     {EaseType::InOutSine, InOutSine},   {EaseType::InOutCubic, InOutCubic},
        {EaseType::Sin, Sin},               {EaseType::Sinhalf, Sinhalf},       {EaseType::Sin_2, Sin_2},
        {EaseType::mul2, mul2},
    };
    return dic;
}

float EaseTool::GetEase(EaseType easeType, float timer) {
    auto it = EaseDic().find(easeType);
    return it == EaseDic().end() ? 0.0f : it->second(timer);
}
