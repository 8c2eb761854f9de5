// A tower visitor walking along the road in or out, on screen.
#pragma once

#include <memory>

#include "engine/scene/GameObject.h"

class RoleWalkInfo;

/// Shows one walking visitor: its model, three times its own size, walking at the visitor's distance
/// along its road. The camera it carries stays in its bag while it walks.
class RoleWalkView {
  public:
    static constexpr float ModelScale = 3.0f;

    void SetData(std::shared_ptr<RoleWalkInfo> info, engine::GameObject* parent);
    /// Places the model; false once the visitor is at its road's end (the view is done).
    bool Update();
    void Clear();

    std::shared_ptr<RoleWalkInfo> roleWalkInfo;
    engine::GameObject* RoleModel = nullptr;
};
