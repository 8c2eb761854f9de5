/*
 * Shows a walking visitor by placing a pooled model on its road at the distance the shared
 * RoleWalkInfo reports. SetData starts the walk animation once and places the model straight away.
 * Update returns false when the visitor is over, and the owner then calls Clear, which recycles
 * the model and lets go of the info.
 */
#include "game/scene/RoleWalkView.h"

#include "engine/anim/Animator.h"
#include "game/frame/ObjectPool.h"
#include "game/harbour/MoveHelp.h"
#include "game/harbour/RoleWalkInfo.h"
#include "game/scene/AnimatorTool.h"
#include "game/scene/ModelDistribute.h"
#include "game/scene/Util.h"

void RoleWalkView::SetData(std::shared_ptr<RoleWalkInfo> info, engine::GameObject* parent) {
    roleWalkInfo = std::move(info);
    if (!roleWalkInfo) return;
    RoleModel = ModelDistribute::Instance().GetRoleModel(roleWalkInfo->ModleIndex, parent);
    if (RoleModel == nullptr) return;
    if (engine::GameObject* camera = Util::DeepFind(RoleModel, "Camera")) camera->SetActive(false);
    Util::SetScale(RoleModel, ModelScale);
    AnimatorTool::PlayAnimation(RoleModel->GetComponent<engine::Animator>(), "Wallk");
    Update();
}

bool RoleWalkView::Update() {
    if (!roleWalkInfo) return false;
    if (roleWalkInfo->isOver()) return false;
    // A visitor lacking a model or a path is not placed but still reports true, so its view lives
    // as long as the walk.
    if (RoleModel != nullptr && roleWalkInfo->moveHelp != nullptr)
        roleWalkInfo->moveHelp->SetByDistance(RoleModel->transform(), roleWalkInfo->Process, false, 0.0f);
    return true;
}

void RoleWalkView::Clear() {
    if (RoleModel != nullptr) ObjectPool::Instance().Recycle(RoleModel, true);
    RoleModel = nullptr;
    roleWalkInfo.reset();
}
