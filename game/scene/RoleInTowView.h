// A visitor on the observation tower, on screen: up its deck's stroll, photos at the railing, back down.
#pragma once

#include <memory>

#include "engine/scene/GameObject.h"
#include "game/frame/UpdateTimer.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

class RoleInTowInfo;

/// Shows one visitor on a deck. It walks its stroll out to the railing, stays there and, unless it holds
/// the first place of its deck, takes a photo at once and then every 15 seconds, each with a flash of its
/// camera; then it walks the stroll back to the stair head.
class RoleInTowView {
  public:
    static constexpr float ModelScale = 3.0f;
    static constexpr float PhotoGap = 15.0f;

    void SetData(std::shared_ptr<RoleInTowInfo> info, engine::GameObject* parent);
    /// One frame; false once the visitor has come down (the view is done).
    bool Update(float deltaTime);
    void Clear();
    /// Whether this visitor takes photos (its place is not the first of its deck).
    bool TakesPhotos() const;

    std::shared_ptr<RoleInTowInfo> roleInTowInfo;
    engine::GameObject* RoleModel = nullptr;
    engine::Animator* animator = nullptr;
    engine::ParticleSystem* CameraLighjt = nullptr;
    UpdateTimer TakephotoTimer{PhotoGap, true};
    bool FirstTakePhoto = false; ///< "TakePhoto" is the animation last started
    bool FirstRun = false;       ///< "Wallk" is the animation last started
    int flashCount = 0;          ///< photos taken (each flash)
};
