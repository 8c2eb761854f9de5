// Presentation helpers of every view and window: child lookup, switching objects, sprites, localized text.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace engine::ui {
class Button;
class Graphic;
class Image;
class Label;
} // namespace engine::ui

/// Static helpers with which views and windows bind their named children ("Root/BG/btnClose"), show and
/// hide objects, set sprites and write texts. Every text goes through the language table and the label
/// keeps its key, so it follows language changes by itself; numbers go through the money display.
class Util {
public:
    Util() = delete;

    /// The component T of the descendant at `path` (names joined by "/"; empty: obj itself), or nullptr.
    template <class T>
    static T* GetChildControl(engine::GameObject* obj, std::string_view path) {
        if (obj == nullptr) return nullptr;
        engine::GameObject* child = path.empty() ? obj : obj->Find(path);
        return child ? child->GetComponent<T>() : nullptr;
    }
    /// The descendant object at `path`, or nullptr.
    static engine::GameObject* GetChild(engine::GameObject* obj, std::string_view path) {
        return obj ? (path.empty() ? obj : obj->Find(path)) : nullptr;
    }
    template <class T>
    static T* AddMissingComponent(engine::GameObject* obj) {
        if (obj == nullptr) return nullptr;
        if (T* t = obj->GetComponent<T>()) return t;
        return obj->AddComponent<T>();
    }
    /// Changes the object's own active flag only when it differs.
    static void SetExpandActive(engine::GameObject* obj, bool isActive);

    /// The sprite `spriteName` of the atlas `atlasName` (looked up once per key, found or not), optionally
    /// at its native size. A missing sprite logs "Sprite is null <atlas>/<name>" and leaves the image bare.
    static void SetSprite(engine::ui::Image* image, std::string_view spriteName, std::string_view atlasName,
                          bool setNative = false);
    /// Forgets the sprite cache (tests).
    static void ClearSpriteCache();
    static int SpriteLoads() { return s_spriteLoads; }

    static void SetAlpha(engine::ui::Graphic* graphic, float a);
    /// A control that cannot act now looks it: faded and greyed, yet still taking taps, so that it can say
    /// why (too few diamonds, no videos left) when the player tries.
    static void ShowCanAct(engine::ui::Button* button, bool canAct);
    static void SetScale(engine::GameObject* obj, float scale);
    static void SetPosX(engine::GameObject* obj, float v);
    static void SetPosY(engine::GameObject* obj, float v);
    static void SetPosZ(engine::GameObject* obj, float v);
    static void SetWorldPosX(engine::GameObject* obj, float v);
    static void SetWorldPosY(engine::GameObject* obj, float v);
    static void SetWorldPosZ(engine::GameObject* obj, float v);
    /// The child named `name` directly below, else the first such descendant, depth first.
    static engine::GameObject* DeepFind(engine::GameObject* obj, std::string_view name);
    /// `cur` takes `other`'s world position and rotation.
    static void TransCopy(engine::GameObject* cur, engine::GameObject* other);

    /// A money value in the game's number display; the label stops following language changes.
    static void SetText(engine::ui::Label* label, double value);
    /// The localized text of `key`, re-rendered on every language change.
    static void SetText(engine::ui::Label* label, std::string_view key);
    static void SetText(engine::ui::Label* label, const char* key) { SetText(label, std::string_view(key)); }
    /// The localized text of `str` formatted with `objs` ({0}, {1}, ...), re-rendered on language changes.
    static void SetTextFormat(engine::ui::Label* label, std::string_view str, const std::vector<std::string>& objs);

    /// `pos1` turned about `centerPos` by `angle` degrees, counter-clockwise, in the x-y plane (or the x-z
    /// plane with yAxis); the remaining coordinate is the centre's.
    static engine::Vec3 GetRotPos(const engine::Vec3& pos1, const engine::Vec3& centerPos, float angle, bool yAxis);
    /// Lays a unit-long rope model from world point a to b: centred between them, facing b, stretched along
    /// its local z to their distance.
    static void StretchBetween(engine::Transform& line, const engine::Vec3& a, const engine::Vec3& b);
    /// "mm:ss" of a number of seconds (minutes not wrapped into hours); "--:--" for exactly 0 unless
    /// containZero.
    static std::string GetTimeDesc(float _second, bool containZero);
    /// "#RRGGBB" or "#RRGGBBAA"; anything else logs "Hex <text> To Color Failed!" and gives (0, 0, 0, 0).
    static engine::Color HexToColor(std::string_view hex);

private:
    static inline std::map<std::string, bool, std::less<>> spriteDic;  ///< "atlas/name" -> whether it exists
    static inline int s_spriteLoads = 0;
};
