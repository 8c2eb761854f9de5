// One boat on a floor's canal on screen, floating at the water level of the stage it is in.
#pragma once

#include <string>

#include "engine/scene/GameObject.h"

class FloorInfo;
class ProductInfo;

namespace SampleView {

/// The boat model of one product ("Boat/Boat{model}", "Boat/BoatAD" for a negative model index), placed
/// every frame along the floor's line at the product's progress and lifted to the water of its stage.
/// "LinkPos" on the model is where the tractors tie their rope.
class ProductView {
public:
    void SetDataAndView(const ::ProductInfo* productInfo);
    void ChangeModel();
    void ClearData();
    void SetPos();
    /// The template name of a model index.
    static std::string ModelName(int modelIndex);

    engine::GameObject* ItemGO = nullptr;
    engine::GameObject* Parent = nullptr; ///< where the model is placed (the floor's line)
    const ::FloorInfo* FloorInfo = nullptr;
    const ::ProductInfo* ProductInfo = nullptr;
    engine::GameObject* LinkTr = nullptr;
    float YOffset = 0.0f;
    int ModelIndex = 0; ///< the model the view was built with
};

} // namespace SampleView
