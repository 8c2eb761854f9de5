/*
 * Shows the valve skin that fits a floor's level and animates the valves inside it. SetView must
 * run first, since it collects the skins; SetStep then switches one on and has SetFollowView
 * rebuild the valve list, which Update drives.
 */
#include "game/scene/WaterGateView.h"

#include <string>

#include "game/scene/DoorView.h"
#include "game/scene/Util.h"

void WaterGateView::SetView(engine::GameObject* Root) {
    // Clearing also puts CurSkin back to 0, so a skin number used under the old root, say 3, is
    // applied afresh to the new one.
    ClearDataAndView();
    if (Root == nullptr) return;
    GateRoot = Root;
    Y = Root->Find("Y");
    // SetStep finds skin n at index n - 1, which relies on the names being found without a gap.
    for (int i = 1; i <= DoorView::SkinCount; ++i)
        if (engine::GameObject* skin = Root->Find("Lv_" + std::to_string(i))) GateStage.push_back(skin);
}

void WaterGateView::SetStep(int lv, int factoryID) {
    if (GateRoot == nullptr) return;
    const int skin = DoorView::GetDoorSkin(lv, factoryID);
    // Level-ups within the same skin stop here and keep the valves with their current animation.
    if (skin == CurSkin) return;
    CurSkin = skin;
    engine::GameObject* shown = nullptr;
    for (int i = 0; i < static_cast<int>(GateStage.size()); ++i) {
        const bool on = i == skin - 1;
        Util::SetExpandActive(GateStage[static_cast<size_t>(i)], on);
        if (on) shown = GateStage[static_cast<size_t>(i)];
    }
    // If the skin number has no collected object, shown is still null and the valve list ends up
    // empty.
    SetFollowView(shown);
}

void WaterGateView::SetFollowView(engine::GameObject* skin) {
    SIngleGateView.clear();
    if (skin == nullptr) return;
    for (int i = 0; i < skin->ChildCount(); ++i) {
        engine::GameObject* group = skin->GetChild(i);
        for (int k = 0; k < group->ChildCount(); ++k) {
            // All valves share the reference node Y and start at animation value 0 until the next
            // Update.
            SIngleGateView.emplace_back(group->GetChild(k), Y);
            SIngleGateView.back().SetLerpAnim(0.0f);
        }
    }
}

void WaterGateView::Update(float LerpValue, float WaterHeight) {
    for (auto& valve : SIngleGateView) {
        valve.SetLerpAnim(LerpValue);
        valve.SetDownFXHeight(WaterHeight);
    }
}

void WaterGateView::SetExpandActive(bool isActive) { Util::SetExpandActive(GateRoot, isActive); }

// The scene objects are not owned here; their pointers are dropped, nothing is destroyed.
void WaterGateView::ClearDataAndView() {
    GateRoot = nullptr;
    Y = nullptr;
    SIngleGateView.clear();
    GateStage.clear();
    CurSkin = 0;
}
