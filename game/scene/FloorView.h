// One floor of the shown factory on screen: its canal with gates, chambers, boats and tractors.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/scene/SceneTypes.h"

class DoorView;
class FloorInfo;
class ProductInfo;
class TractorView;
class WaterPlaneView;

namespace SampleView {

class FloorUI;
class ProductView;

/// The view of one floor of the factory on show, on the floor's line object "Lines/Line_{slot}" of the
/// factory model and its decoration root "Environment/Decorates/Decorate_{slot}". It owns the views of its
/// gates, water surfaces, boats and tractors (all from their pools) and the floor overlay (FloorUI), and
/// shows the floor's state: the scaffold while it is built, the canal and tractors once it is open, the
/// decorations of its show step, earn labels and level-up bursts.
///
/// Children of the line object: "Unlock" (with "Track" and "Door" holding one gate object per gate),
/// "Lock" (its children with a child "Scaffold" are the building site), "Waters" (one plane per chamber),
/// "Gates" (one valve object per chamber).
class FloorView {
public:
    static constexpr int HIDE_ANIM_LEVEL = 15;

    FloorView();
    ~FloorView();

    void SetView(engine::GameObject* line, engine::GameObject* decorateRoot);
    void SetData(::FloorInfo* floorInfo);
    void ClearDataAndView();
    void Update(float deltaTime);
    void Refresh();
    void RefreshUI();
    void RefreshIncome();
    void RefreshFloorView();
    void refreshLockRoot();
    void ShowStepModel();
    void InitFloorView();
    void InitWaterView();
    void InitDoorView();
    void InitProductView();
    void RefreshTrackViewNum();
    void RefreshTrackViewINfo();
    void SetInBudingActive(bool isActive);
    void SetWaterActive(bool isActive);
    ProductView* AddProductView(const ProductInfo* productInfo);
    void RemoveProductView(const ProductInfo* productInfo);
    ProductView* GetProductViewByInfo(const ProductInfo* productInfo) const;
    /// An earn label at the coin anchor of `Stage` (1-based) for `gain`.
    void ShowEarn(double gain, int Stage);
    void OnFloorUpgrade();
    void OnFloorUnlock();
    /// The floor's id in the factory (its record's floor id).
    int FloorID() const;

    engine::GameObject* ItemGO = nullptr;
    engine::GameObject* Trans = nullptr; ///< the line object
    ::FloorInfo* FloorInfo = nullptr;
    ItemState State = ItemState::None;
    std::unique_ptr<FloorUI> floorUI;
    std::vector<std::unique_ptr<DoorView>> doorViews;
    std::vector<std::unique_ptr<WaterPlaneView>> WaterPlaneViews;
    std::vector<engine::GameObject*> Watersobjs;
    std::vector<engine::GameObject*> GateObj;
    std::vector<engine::GameObject*> decorateObj;
    engine::GameObject* UnlockRoot = nullptr;
    engine::GameObject* LockRoot = nullptr;
    std::vector<engine::GameObject*> UnlockdingObjs;
    engine::GameObject* TrackRoot = nullptr;
    std::vector<std::unique_ptr<ProductView>> productUseList;
    std::vector<std::unique_ptr<TractorView>> TrackViews;

private:
    void ClearWaterViews();
    void ClearDoorViews();
    void ClearProductViews();
    void ClearTractorViews();
    void PlayLevelUp(const engine::Vec3& at);
};

} // namespace SampleView
