// Sprite atlases: one PNG page and a JSON list of the named rectangles cut from it, under assets/Atlas/.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/Sprite.h"

namespace engine {

/// An atlas is a page of sprites that are drawn together ("UI", "Boat"). Its JSON, assets/Atlas/NAME.json:
///
///     {"image": "UI.png",
///      "sprites": {"btnGreen": {"rect": [x, y, w, h], "border": [l, t, r, b], "pivot": [0.5, 0.5]}, ...}}
///
/// where "image" defaults to NAME.png beside the JSON, rectangles are in pixels from the top-left corner, and
/// "border" (nine-slice) and "pivot" are optional. A bad entry logs a warning naming the atlas and the
/// sprite and is skipped.
class SpriteAtlas {
  public:
    /// The atlas "Atlas/NAME", loaded on first use and kept; null (with an error line) when it cannot be
    /// read.
    static std::shared_ptr<SpriteAtlas> Get(std::string_view name);
    /// A sprite by atlas and sprite name ("UI", "btnGreen"); null with an error line naming both when
    /// missing.
    static const Sprite* Find(std::string_view atlas, std::string_view sprite);
    /// Forgets every loaded atlas.
    static void ClearCache();

    /// Builds an atlas from parsed JSON and a page texture (tests, tools).
    static std::shared_ptr<SpriteAtlas> FromJson(std::string_view name, const nlohmann::json& json,
                                                 std::shared_ptr<Texture> page);

    const std::string& Name() const { return m_name; }
    /// Null when the atlas has no such sprite (no log line: callers that must have it use Find).
    const Sprite* GetSprite(std::string_view name) const;
    const std::map<std::string, Sprite, std::less<>>& Sprites() const { return m_sprites; }
    const std::shared_ptr<Texture>& Page() const { return m_page; }

  private:
    std::string m_name;
    std::shared_ptr<Texture> m_page;
    std::map<std::string, Sprite, std::less<>> m_sprites;
};

} // namespace engine
