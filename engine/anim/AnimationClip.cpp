/*
 * Turns clip JSON into sorted keyframe tracks and events, and samples a track at a given time.
 * FromJson drops what it cannot use and sorts the rest, and both halves lean on that: Sample
 * searches the keys by bisection, which needs them in time order. The clip length comes last, once
 * the latest key and event are known.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct PropertyName {
    const char* name;
    AnimProperty property;
};
constexpr PropertyName kProperties[] = {
    {"position", AnimProperty::Position}, {"rotation", AnimProperty::Rotation},
    {"scale", AnimProperty::Scale},       {"alpha", AnimProperty::Alpha},
    {"active", AnimProperty::Active},     {"color", AnimProperty::Color},
};
} // namespace

// FromJson checks a key's element count against this number, so a new property with other than
// three values needs its own case here.
int AnimPropertySize(AnimProperty property) {
    switch (property) {
    case AnimProperty::Alpha:
    case AnimProperty::Active:
        return 1;
    case AnimProperty::Color:
        return 4;
    default:
        return 3;
    }
}

// Returns zeros for a track without keys. With keys at 0 and 0.5 holding 0 and 1, time 0.2 gives f
// = 0.4 and so the value 0.4.
Vec4 AnimTrack::Sample(float time) const {
    if (keys.empty()) return Vec4(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly later than time. The two checks above place time between the
    // first and last key, so next is neither begin nor end and next - 1 exists. Of several keys at
    // the same time the last one becomes a, which lets two keys at one time make a jump.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimKey& k) { return t < k.time; });
    const AnimKey& b = *next;
    const AnimKey& a = *(next - 1);
    // Active keeps the earlier key's value until the next key is reached. The time comparison
    // keeps the division below from dividing by zero.
    if (property == AnimProperty::Active || b.time <= a.time) return a.value;
    const float f = (time - a.time) / (b.time - a.time);
    return a.value + (b.value - a.value) * f;
}

// The result is never null: JSON that is not an object gives a named clip with no tracks and a
// length of 0.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(std::string_view name, const nlohmann::json& json) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::string(name);
    const std::string where = "Animation clip '" + clip->name + "'";
    if (!json.is_object()) {
        LogWarning(where + " is not an object, left empty");
        return clip;
    }
    if (auto it = json.find("loop"); it != json.end() && it->is_boolean()) clip->loop = it->get<bool>();
    float lastKey = 0.0f;
    if (auto tracks = json.find("tracks"); tracks != json.end() && tracks->is_array()) {
        for (size_t i = 0; i < tracks->size(); ++i) {
            const auto& t = (*tracks)[i];
            AnimTrack track;
            if (t.contains("path") && t["path"].is_string()) track.path = t["path"].get<std::string>();
            bool known = false;
            if (t.contains("property") && t["property"].is_string()) {
                for (const auto& p : kProperties)
                    if (t["property"].get<std::string>() == p.name) {
                        track.property = p.property;
                        known = true;
                    }
            }
            // A track that is not an object also ends here, since contains is false for it.
            if (!known) {
                LogWarning(where + ", track " + std::to_string(i) + ": no known \"property\", skipped");
                continue;
            }
            const int size = AnimPropertySize(track.property);
            if (auto keys = t.find("keys"); keys != t.end() && keys->is_array()) {
                for (const auto& k : *keys) {
                    // A key holds its time plus the values, so a position key such as [0.5, 1, 2,
                    // 3] must have four elements. The time must be a number, while values may also
                    // be true or false, stored as 1 and 0.
                    bool ok = k.is_array() && static_cast<int>(k.size()) == size + 1;
                    for (size_t j = 0; ok && j < k.size(); ++j)
                        ok = k[j].is_number() || (j > 0 && k[j].is_boolean());
                    if (!ok) {
                        LogWarning(where + ", track " + std::to_string(i) + ": a key is not [time, " +
                                   std::to_string(size) + " values], skipped");
                        continue;
                    }
                    AnimKey key;
                    key.time = k[0].get<float>();
                    for (int j = 0; j < size; ++j)
                        key.value[j] = k[j + 1].is_boolean() ? (k[j + 1].get<bool>() ? 1.0f : 0.0f)
                                                             : k[j + 1].get<float>();
                    track.keys.push_back(key);
                }
            }
            // Stable, so keys at the same time keep their written order, which decides the
            // direction of a jump.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
            if (track.keys.empty()) {
                LogWarning(where + ", track " + std::to_string(i) + ": no keys, skipped");
                continue;
            }
            // Reading back() relies on the check for empty keys just above.
            lastKey = std::max(lastKey, track.keys.back().time);
            clip->tracks.push_back(std::move(track));
        }
    }
    if (auto events = json.find("events"); events != json.end() && events->is_array()) {
        for (const auto& e : *events) {
            if (e.is_object() && e.contains("time") && e["time"].is_number() && e.contains("name") &&
                e["name"].is_string()) {
                clip->events.push_back({e["time"].get<float>(), e["name"].get<std::string>()});
                // Events count towards the default length too, so one placed after the last key
                // still lies within the clip.
                lastKey = std::max(lastKey, clip->events.back().time);
            } else {
                LogWarning(where + ": an event is not {\"time\", \"name\"}, skipped");
            }
        }
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
    }
    // An explicit length wins only when it is above zero. Otherwise the latest key or event
    // decides, and the length is 0 when nothing lies after time 0.
    clip->length = lastKey;
    if (auto it = json.find("length"); it != json.end() && it->is_number() && it->get<float>() > 0.0f)
        clip->length = it->get<float>();
    return clip;
}

} // namespace engine
