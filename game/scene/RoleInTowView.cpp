/*
 * Drives a pooled visitor model through walking out, standing at the railing and walking back,
 * reading the phase from the shared RoleInTowInfo each frame. SetData fetches the model, resets
 * the counters left from an earlier use and places it with a zero-length Update. Update then runs
 * until it returns false, and Clear hands the model back.
 */
#include "game/scene/RoleInTowView.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "game/frame/ObjectPool.h"
#include "game/harbour/MoveHelp.h"
#include "game/harbour/RoleInTowInfo.h"
#include "game/harbour/TokenModule.h"
#include "game/scene/AnimatorTool.h"
#include "game/scene/ModelDistribute.h"
#include "game/scene/Util.h"

void RoleInTowView::SetData(std::shared_ptr<RoleInTowInfo> info, engine::GameObject* parent) {
    roleInTowInfo = std::move(info);
    if (!roleInTowInfo) return;
    RoleModel = ModelDistribute::Instance().GetRoleModel(roleInTowInfo->ModleIndex, parent);
    if (RoleModel == nullptr) return;
    if (engine::GameObject* camera = Util::DeepFind(RoleModel, "Camera")) {
        camera->SetActive(true);
        CameraLighjt = camera->GetComponentInChildren<engine::ParticleSystem>(true);
    }
    Util::SetScale(RoleModel, ModelScale);
    animator = RoleModel->GetComponent<engine::Animator>();
    FirstTakePhoto = false;
    FirstRun = false;
    flashCount = 0;
    TakephotoTimer.SetData(PhotoGap, true);
    Update(0.0f);
}

bool RoleInTowView::TakesPhotos() const {
    // Tokens run on from deck to deck, so the remainder is the place within a deck: with n places
    // each, tokens 0, n and 2n give 0 and take no photos.
    return roleInTowInfo && roleInTowInfo->token % TokenModule::OneLayerHasLine != 0;
}

bool RoleInTowView::Update(float deltaTime) {
    if (!roleInTowInfo) return false;
    const RoleInTowInfo& info = *roleInTowInfo;
    if (info.isOver()) return false;
    // Without a model or a path the view still counts as alive, so it is kept until the visitor
    // itself is over.
    if (RoleModel == nullptr || info.moveHelp == nullptr) return true;
    engine::Transform& tr = RoleModel->transform();
    if (info.IsWalking()) {
        if (!FirstRun) {
            AnimatorTool::PlayAnimation(animator, "Wallk");
            FirstRun = true;
            FirstTakePhoto = false;
        }
        // Out along the stroll, and back along it from the railing to the stair head, facing the way it goes.
        info.moveHelp->SetByDistance_Reseve(tr, info.Process, 0.0f, info.isBack, true, false);
        return true;
    }
    info.moveHelp->SetByDistance(tr, info.Length(), false, 0.0f);
    // Each phase sets its own flag and clears the other's, so an animation starts once on entering
    // the phase and not on every frame, and "Wallk" starts again for the way back.
    if (!FirstTakePhoto) {
        AnimatorTool::PlayAnimation(animator, "TakePhoto");
        FirstTakePhoto = true;
        FirstRun = false;
    }
    if (TakesPhotos() && TakephotoTimer.Update(deltaTime)) {
        ++flashCount;
        if (CameraLighjt != nullptr) CameraLighjt->Play();
    }
    return true;
}

void RoleInTowView::Clear() {
    if (RoleModel != nullptr) ObjectPool::Instance().Recycle(RoleModel, true);
    RoleModel = nullptr;
    // The animator and the flash belong to the model that has just been recycled, so the pointers
    // to them go with it.
    animator = nullptr;
    CameraLighjt = nullptr;
    roleInTowInfo.reset();
}
