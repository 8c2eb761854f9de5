// One pooled dimming mask of the window manager.
#pragma once

#include "engine/scene/GameObject.h"
#include "game/ui/WindowTypes.h"

/// A mask object behind a modal window. Masks are created on demand, reused when free and never destroyed.
struct MaskItemView {
    explicit MaskItemView(engine::GameObject* go) : ItemGO(go) {}

    engine::GameObject* ItemGO;
    UIMaskState State = UIMaskState::None;

    /// Frees the mask for another window; it stays where it was, inactive.
    void Release() {
        State = UIMaskState::None;
        if (ItemGO) ItemGO->SetActive(false);
    }
};
