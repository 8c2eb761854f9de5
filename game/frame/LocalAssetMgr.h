// The resource loader: tables, window and scene templates, sounds and sprites by their resource paths.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Template.h"
#include "game/frame/Singleton.h"
#include "game/frame/TextAsset.h"

/// Every resource the game loads by name goes through here: each loads at once and logs an error line
/// naming the path when nothing is found. Templates are handed over as loaded; their users cache them
/// (the object pool by template name, the window manager by window).
class LocalAssetMgr : public Singleton<LocalAssetMgr> {
  public:
    static constexpr const char* basic_ui = "ui/";
    static constexpr const char* basic_refdata = "refdata/";
    static constexpr const char* basic_music = "Sound/";

    /// A sound ready for the audio layer: its resource name and the file that holds it.
    struct MusicClip {
        std::string name;
        std::filesystem::path file;
    };
    /// A sprite found in an atlas: the atlas ("Atlas/" + pack) and the sprite's name in it. The renderer
    /// turns it into a texture region.
    struct SpriteRef {
        std::string atlas;
        std::string name;
    };

    /// "refdata/" + name as text; the callback gets the resource, or nothing when it is missing.
    void Load_RefData(std::string_view name,
                      const std::function<void(const std::optional<TextAsset>&)>& callback);
    /// The window template "ui/Win_" + name.
    std::unique_ptr<engine::Template> Load_UI(std::string_view name);
    /// A UI piece template "ui/Prefab/" + name.
    std::unique_ptr<engine::Template> Load_UIPrefab(std::string_view name);
    /// A scene template "Prefab/" + name.
    std::unique_ptr<engine::Template> Load_Prefab(std::string_view name);
    /// The resource name of scene template `name` ("Factory/World_2" is "Prefab/Factory/World_2").
    static std::string PrefabResource(std::string_view name) { return "Prefab/" + std::string(name); }
    /// A sound "Sound/" + name.
    std::optional<MusicClip> Load_Music(std::string_view name);
    /// The sprite `name` of the atlas "Atlas/" + pack.
    std::optional<SpriteRef> Load_UISprite(std::string_view pack, std::string_view name);
};
