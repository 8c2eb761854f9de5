// Keyframe clips: how objects move, turn, grow, fade, switch on and off and change colour over time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Math.h"

namespace engine {

/// What a track animates. Position, rotation (Euler degrees) and scale are local to the object's parent;
/// alpha and colour go to whatever shows the object (a picture, a label, a group, a mesh) through the
/// property handlers that those modules register with the Animator.
enum class AnimProperty : uint8_t { Position, Rotation, Scale, Alpha, Active, Color };

/// One value at one time. Values have as many numbers as the property needs (3, 1, 1 or 4).
struct AnimKey {
    float time = 0.0f;
    Vec4 value{0.0f};
};

/// Keys of one property of one object, in time order. `path` finds the object below the animator's object
/// ("" for the object itself, "imgBG/txtTitle" for a child). Between keys values are interpolated linearly;
/// `active` steps.
struct AnimTrack {
    std::string path;
    AnimProperty property = AnimProperty::Position;
    std::vector<AnimKey> keys;

    /// The value at `time` (held before the first and after the last key).
    Vec4 Sample(float time) const;
};

/// A named moment of a clip at which the animator tells its listeners (a hit lands, a door is open).
struct AnimEvent {
    float time = 0.0f;
    std::string name;
};

/// A clip is one animation: a toast sliding in, a boat bobbing, a gate opening. Authored as JSON:
///
///     {"length": 0.5, "loop": false,
///      "tracks": [{"path": "imgBG", "property": "scale", "keys": [[0, 0, 0, 0], [0.5, 1, 1, 1]]},
///                 {"property": "alpha", "keys": [[0, 0], [0.3, 1]]}],
///      "events": [{"time": 0.5, "name": "Shown"}]}
///
/// where every key is [time, values...]. The length defaults to the last key's time. A bad track or key logs
/// a warning naming the clip and is skipped.
struct AnimationClip {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;

    static std::shared_ptr<AnimationClip> FromJson(std::string_view name, const nlohmann::json& json);
};

/// The number of values a property's keys carry.
int AnimPropertySize(AnimProperty property);

} // namespace engine
