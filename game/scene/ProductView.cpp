/*
 * Takes a pooled boat model for a product, keeps it on the canal line at the height of the water,
 * and gives it back. SetDataAndView fetches the model and ends with a first SetPos, so the boat is
 * placed at once; later calls of SetPos follow the product's Progress. ClearData returns the model
 * and drops the borrowed pointers.
 */
#include "game/scene/ProductView.h"

#include "game/economy/FloorInfo.h"
#include "game/economy/ProductInfo.h"
#include "game/frame/ObjectPool.h"
#include "game/harbour/MoveHelp.h"
#include "game/scene/ModelDistribute.h"
#include "game/scene/WaterPlaneView.h"

namespace SampleView {

std::string ProductView::ModelName(int modelIndex) { return ModelDistribute::ShipModelName(modelIndex); }

void ProductView::SetDataAndView(const ::ProductInfo* productInfo) {
    ProductInfo = productInfo;
    FloorInfo = productInfo ? productInfo->floorInfo : nullptr;
    if (ProductInfo == nullptr) return;
    ModelIndex = ProductInfo->modelIndex;
    ItemGO = ObjectPool::Instance().Get("Boat", ModelName(ModelIndex), Parent, false);
    // A model that cannot be found falls back to the first one rather than leaving the boat unseen.
    if (ItemGO == nullptr && ModelIndex != 1) ItemGO = ObjectPool::Instance().Get("Boat", "Boat1", Parent, false);
    LinkTr = ItemGO ? ItemGO->Find("LinkPos") : nullptr;
    SetPos();
}

void ProductView::ChangeModel() {
    // ClearData nulls ProductInfo, so the pointer is copied first; the old model is recycled
    // before the new modelIndex is read.
    const ::ProductInfo* product = ProductInfo;
    ClearData();
    SetDataAndView(product);
}

void ProductView::ClearData() {
    if (ItemGO) ObjectPool::Instance().Recycle(ItemGO, true);
    ItemGO = nullptr;
    LinkTr = nullptr;
    ProductInfo = nullptr;
    FloorInfo = nullptr;
    YOffset = 0.0f;
}

void ProductView::SetPos() {
    if (ItemGO == nullptr || ProductInfo == nullptr || FloorInfo == nullptr || FloorInfo->moveHelp == nullptr) return;
    engine::Transform& tr = ItemGO->transform();
    // The line places the boat first; its height is then replaced by the water level plus YOffset,
    // while x and z stay as the line set them.
    FloorInfo->moveHelp->SetByDistance(tr, ProductInfo->Progress, false, 0.0f);
    engine::Vec3 p = tr.Position();
    p.y = WaterPlaneView::GetRealHeigjt(FloorInfo->GetCurWaterY(ProductInfo->Progress, true), FloorInfo->FactoryID,
                                        FloorInfo->GetFloorID()) +
          YOffset;
    tr.SetPosition(p);
}

} // namespace SampleView
