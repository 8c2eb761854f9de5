/*
 * Reads a camera area from template JSON and derives the outer quad from the authored inner one.
 * Load changes only the fields that are present and well formed, so the header's defaults fill the
 * gaps. Outer builds on Inner and on the numbering of Four_Angle, which runs round the quad.
 */
#include "game/scene/ViewableCameraArea.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace {

// A missing key counts as success and leaves out alone; false means the key is there but is not an
// array of exactly two numbers, and out is again untouched.
bool ReadCorner(const nlohmann::json& data, const char* key, engine::Vec2& out) {
    auto it = data.find(key);
    if (it == data.end()) return true;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return false;
    out = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    return true;
}

} // namespace

bool ViewableCameraArea::Load(const nlohmann::json& data) {
    const std::string where = "ViewableCameraArea on " + (Attached() ? gameObject().Name() : std::string("?")) + ": ";
    if (auto it = data.find("edgeRange"); it != data.end()) {
        if (it->is_number())
            EdgeRange = it->get<float>();
        else
            engine::LogWarning(where + "bad \"edgeRange\"");
    }
    // The two arrays run in parallel, so a key and its target must keep the same position.
    const char* keys[] = {"rightBot", "leftBot", "leftTop", "rightTop"};
    engine::Vec2* corners[] = {&rightBot, &leftBot, &leftTop, &rightTop};
    for (int i = 0; i < 4; ++i)
        if (!ReadCorner(data, keys[i], *corners[i])) engine::LogWarning(where + "bad \"" + keys[i] + "\"");
    // A bad value costs a warning and that one field, never the whole load.
    return true;
}

engine::Vec2 ViewableCameraArea::Inner(Four_Angle corner) const {
    switch (corner) {
    case Four_Angle::rightBot: return rightBot;
    case Four_Angle::leftBot: return leftBot;
    case Four_Angle::leftTop: return leftTop;
    case Four_Angle::rightTop: return rightTop;
    }
    return rightBot;
}

engine::Vec2 ViewableCameraArea::Outer(Four_Angle corner) const {
    // The opposite corner is two places on in the ring rightBot, leftBot, leftTop, rightTop.
    const engine::Vec2 p = Inner(corner);
    // For rightTop, (3 + 2) % 4 = 1 gives leftBot.
    const engine::Vec2 opposite = Inner(static_cast<Four_Angle>((static_cast<int>(corner) + 2) % 4));
    const engine::Vec2 d = p - opposite;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Coinciding corners give no direction, and dividing by a length near zero would blow up the
    // result.
    if (len < 1e-5f) return p;
    // With the defaults, rightBot (13.7, -15) lies 57.3 from leftTop (-8, 38), so a margin of 10
    // moves it to about (17.5, -24.2).
    return p + d / len * EdgeRange;
}
