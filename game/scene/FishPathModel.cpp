/*
 * Binds a pooled model to a fish: Take fetches and scales it, UpdateView moves it to the fish's
 * distance, and Clear returns it.
 */
#include "game/scene/FishPathModel.h"

#include "engine/scene/GameObject.h"
#include "game/frame/ObjectPool.h"
#include "game/harbour/FishInfo.h"
#include "game/harbour/MoveHelp.h"

void FishPathModel::Take(std::shared_ptr<FishInfo> info, std::string_view path, std::string_view prefab, float scale) {
    fishInfo = std::move(info);
    if (fishInfo == nullptr) return;
    FishObj = ObjectPool::Instance().Get(path, prefab, false);
    if (FishObj != nullptr) FishObj->transform().SetLocalScale(engine::Vec3(scale));
    // Placed at once, so the model does not wait for the next update to leave its pooled position.
    UpdateView();
}

bool FishPathModel::UpdateView() {
    if (fishInfo == nullptr || fishInfo->isOver()) return false;
    if (FishObj != nullptr && fishInfo->moveHelp != nullptr)
        fishInfo->moveHelp->SetByDistance(FishObj->transform(), fishInfo->moveDistance, false, 0.0f);
    return true;
}

void FishPathModel::Clear() {
    if (FishObj != nullptr) ObjectPool::Instance().Recycle(FishObj, true);
    // Nulled so that a second Clear cannot recycle the same object twice.
    FishObj = nullptr;
    fishInfo.reset();
}
