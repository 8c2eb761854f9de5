/*
 * Decides whether a HUD entry button appears by testing that its window can be opened, which takes
 * both a registered component class and a window template.
 */
#include "game/ui/HudEntry.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/frame/LocalAssetMgr.h"
#include "game/scene/Util.h"

bool HudEntry::Exists(std::string_view windowName) {
    return engine::ComponentRegistry::Instance().IsRegistered(windowName) &&
           engine::Exists(std::string(LocalAssetMgr::basic_ui) + "Win_" + std::string(windowName),
                          engine::AssetKind::Template);
}

void HudEntry::Show(engine::ui::Button* button, std::string_view windowName, bool visible) {
    if (button == nullptr) return;
    // Exists is asked only when visible is true, so a hidden button costs no lookup.
    Util::SetExpandActive(&button->gameObject(), visible && Exists(windowName));
}
