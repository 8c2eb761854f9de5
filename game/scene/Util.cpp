/*
 * Gives views one place for switching objects, setting sprites and texts, moving transforms and
 * formatting values. The helpers that take an object, image, button or label pointer ignore null,
 * so callers can pass on a failed child lookup. The text setters meet in the label's LangProxy: a
 * key is stored there, while a number clears it. SetSprite keeps its lookup results in a static
 * cache until ClearSpriteCache empties it.
 */
#include "game/scene/Util.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/frame/LocalAssetMgr.h"
#include "game/frame/RefLanguage.h"
#include "game/frame/ToolMgr.h"
#include "game/progression/settings/LangProxy.h"

using engine::GameObject;

void Util::SetExpandActive(GameObject* obj, bool isActive) {
    if (obj != nullptr && obj->ActiveSelf() != isActive) obj->SetActive(isActive);
}

void Util::SetSprite(engine::ui::Image* image, std::string_view spriteName, std::string_view atlasName, bool setNative) {
    if (image == nullptr) return;
    // The atlas is part of the key, so sprites of the same name in two atlases are cached apart.
    const std::string key = std::string(atlasName) + "/" + std::string(spriteName);
    auto it = spriteDic.find(key);
    if (it == spriteDic.end()) {
        ++s_spriteLoads;
        const bool found = LocalAssetMgr::Instance().Load_UISprite(atlasName, spriteName).has_value();
        it = spriteDic.emplace(key, found).first;
    }
    // A cached miss is not looked up again, but each call still logs it and clears the image, so
    // no earlier sprite stays on show.
    if (!it->second) {
        engine::LogError("Sprite is null " + key);
        image->SetSprite(nullptr);
        return;
    }
    image->SetSprite(atlasName, spriteName);
    if (setNative) image->SetNativeSize();
}

void Util::ClearSpriteCache() {
    spriteDic.clear();
    s_spriteLoads = 0;
}

void Util::SetAlpha(engine::ui::Graphic* graphic, float a) {
    if (graphic != nullptr) graphic->SetAlpha(a);
}

// The fading group is added on first use and found again later, so repeated calls do not stack
// components.
void Util::ShowCanAct(engine::ui::Button* button, bool canAct) {
    if (button == nullptr) return;
    // The group fades the button with everything on it (its caption, its price); it never stops taps.
    auto* group = AddMissingComponent<engine::ui::CanvasGroup>(&button->gameObject());
    group->SetAlpha(canAct ? 1.0f : 0.45f);
}

void Util::SetScale(GameObject* obj, float scale) {
    if (obj != nullptr) obj->transform().SetLocalScale(engine::Vec3(scale));
}

namespace {
// Axis 0, 1 or 2 stands for x, y or z; the whole position is read and written back so that the
// other two coordinates stay.
void SetLocal(GameObject* obj, int axis, float v) {
    if (obj == nullptr) return;
    engine::Vec3 p = obj->transform().LocalPosition();
    p[axis] = v;
    obj->transform().SetLocalPosition(p);
}
// Works on the world position, so the other two world coordinates hold even under a turned parent,
// where a change of one local coordinate could shift several.
void SetWorld(GameObject* obj, int axis, float v) {
    if (obj == nullptr) return;
    engine::Vec3 p = obj->transform().Position();
    p[axis] = v;
    obj->transform().SetPosition(p);
}
// A label that gets its first localized-label component from code takes the key with it: the text it shows
// before (a number, another language's text) is not a key and must never be looked up as one.
void SetLangKey(engine::ui::Label* label, std::string key, std::optional<std::vector<std::string>> args) {
    // A label that already has a proxy gets the new key in place, so it never carries two that
    // compete for its text.
    if (auto* proxy = label->gameObject().GetComponent<LangProxy>()) {
        proxy->SetKey(std::move(key), std::move(args));
        return;
    }
    label->gameObject().AddComponent<LangProxy>(std::move(key), std::move(args))->Show();
}
} // namespace

void Util::SetPosX(GameObject* obj, float v) { SetLocal(obj, 0, v); }
void Util::SetPosY(GameObject* obj, float v) { SetLocal(obj, 1, v); }
void Util::SetPosZ(GameObject* obj, float v) { SetLocal(obj, 2, v); }
void Util::SetWorldPosX(GameObject* obj, float v) { SetWorld(obj, 0, v); }
void Util::SetWorldPosY(GameObject* obj, float v) { SetWorld(obj, 1, v); }
void Util::SetWorldPosZ(GameObject* obj, float v) { SetWorld(obj, 2, v); }

// Tries the direct children first at each level. Among deeper matches the first branch wins, even
// when a later branch has one nearer the top.
GameObject* Util::DeepFind(GameObject* obj, std::string_view name) {
    if (obj == nullptr) return nullptr;
    if (GameObject* direct = obj->Find(name)) return direct;
    for (int i = 0; i < obj->ChildCount(); ++i)
        if (GameObject* hit = DeepFind(obj->GetChild(i), name)) return hit;
    return nullptr;
}

void Util::TransCopy(GameObject* cur, GameObject* other) {
    if (cur == nullptr || other == nullptr) return;
    // Scale and parent stay as they are.
    cur->transform().SetPositionAndRotation(other->transform().Position(), other->transform().Rotation());
}

void Util::SetText(engine::ui::Label* label, double value) {
    if (label == nullptr) return;
    // A label that showed a text key before now shows a number: a language change must not put the old
    // text back over it.
    if (auto* proxy = label->gameObject().GetComponent<LangProxy>()) proxy->ClearKey();
    label->SetText(ToolMgr::ACNum(value, false, 3));
}

void Util::SetText(engine::ui::Label* label, std::string_view key) {
    if (label == nullptr) return;
    // Passes no argument list at all, whereas SetTextFormat passes one even when it is empty.
    SetLangKey(label, std::string(key), std::nullopt);
}

void Util::SetTextFormat(engine::ui::Label* label, std::string_view str, const std::vector<std::string>& objs) {
    if (label == nullptr) return;
    SetLangKey(label, std::string(str), objs);
}

void Util::StretchBetween(engine::Transform& line, const engine::Vec3& a, const engine::Vec3& b) {
    const engine::Vec3 d = b - a;
    const float len = glm::length(d);
    line.SetPosition((a + b) * 0.5f);
    // For points that nearly coincide there is no direction to face and the division could be by
    // zero, so the line keeps its last rotation.
    if (len > 1e-4f) line.SetRotation(engine::QuatLookRotation(d / len));
    engine::Vec3 s = line.LocalScale();
    // From (0, 0, 0) to (0, 0, 4) the centre is (0, 0, 2) and the z scale 4. The floor of 0.01
    // keeps the scale from reaching zero. The world length goes into a local scale, so it fits
    // when the line's parents are unscaled.
    s.z = std::max(len, 0.01f);
    line.SetLocalScale(s);
}

// With the centre at the origin and 90 degrees, (2, 0, 0) becomes (0, 2, 0), or (0, 0, 2) with
// yAxis.
engine::Vec3 Util::GetRotPos(const engine::Vec3& pos1, const engine::Vec3& centerPos, float angle, bool yAxis) {
    const float a = angle * 3.1415927f / 180.0f;
    const float c = std::cos(a), s = std::sin(a);
    const float dx = pos1.x - centerPos.x;
    if (yAxis) {
        const float dz = pos1.z - centerPos.z;
        return {centerPos.x + dx * c - dz * s, centerPos.y, centerPos.z + dx * s + dz * c};
    }
    const float dy = pos1.y - centerPos.y;
    return {centerPos.x + dx * c - dy * s, centerPos.y + dx * s + dy * c, centerPos.z};
}

std::string Util::GetTimeDesc(float _second, bool containZero) {
    if (_second == 0 && !containZero) return "--:--";
    // The cast drops fractions, so 59.9 shows "00:59" and 0.5 shows "00:00", not dashes. 125 gives
    // 2 minutes and 5 seconds, "02:05", and 3600 gives "60:00".
    const int n = static_cast<int>(_second);
    const int minutes = n / 60;
    const int seconds = n - 60 * minutes;
    std::string out;
    // Up to 599 seconds the minutes have one digit and need a leading zero.
    if (n <= 599) out += '0';
    out += std::to_string(minutes);
    out += ':';
    if (seconds < 10) out += '0';
    out += std::to_string(seconds);
    return out;
}

engine::Color Util::HexToColor(std::string_view hex) {
    auto valid = [&] {
        // The length is checked first, so an empty text is never indexed below.
        if (hex.size() != 7 && hex.size() != 9) return false;
        if (hex[0] != '#') return false;
        // The cast to unsigned char is needed because isxdigit is undefined for negative values,
        // which a plain char can hold.
        for (char ch : hex.substr(1))
            if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
        return true;
    };
    if (valid()) {
        if (auto c = engine::Color::Parse(hex)) return *c;
    }
    // Reached both when the form is wrong and when Parse itself gives nothing.
    engine::LogError("Hex " + std::string(hex) + " To Color Failed!");
    return engine::Color::Clear();
}
