/*
 * Draws one wheel segment: SetData turns it to its angle, fills in the prize and shows it, and
 * Clear hides it when there is no prize for it.
 */
#include "game/progression/wheel/SpinView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/frame/RefSpin.h"
#include "game/progression/wheel/SpinInfo.h"
#include "game/scene/Util.h"

SpinView::SpinView(engine::GameObject* go) : ItemGO(go) {
    imgIcon = Util::GetChildControl<engine::ui::Image>(go, "Image");
    txtCount = Util::GetChildControl<engine::ui::Label>(go, "Text");
}

void SpinView::SetData(const SpinInfo* info, float a) {
    // Kept even without an object to draw, since SpinWindow::StartSpin finds the angle to stop at
    // through these two fields.
    spinInfo = info;
    angle = a;
    if (ItemGO == nullptr) return;
    ItemGO->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
    if (info != nullptr && info->refSpin != nullptr) {
        const RewardType type = info->refSpin->RewardType;
        if (type != RewardType::Item) {
            if (imgIcon != nullptr)
                Util::SetSprite(imgIcon, type == RewardType::Coin ? "coin_02" : "diamond_11", "UI");
            if (txtCount != nullptr) Util::SetText(txtCount, info->GetRewardValue());
        }
    }
    // Brings back a segment that an earlier Clear has hidden.
    ItemGO->SetActive(true);
}

void SpinView::Clear() {
    if (ItemGO != nullptr) ItemGO->SetActive(false);
}
