// Easing curves: how a tween moves from its start to its end over time.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// The usual easing curves. Every curve starts at 0 for t = 0 and ends at 1 for t = 1; Back and Elastic
/// overshoot on the way, Bounce bounces against the end.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// What tweens use when nothing else is asked for: quick at the start, gentle at the end.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The curve's value at t (clamped to 0..1).
float EvaluateEase(Ease ease, float t);
/// "OutBack", "inOutSine", "linear" (case does not matter); none for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);
const char* EaseName(Ease ease);

} // namespace engine
