// A visitor of an observation tower walking along the road to it or away from it.
#pragma once

class MoveHelp;

/// A walking visitor is only how far it has come along its road and which of the ten visitor models shows
/// it. It walks 3 world units a second and is done at the road's end.
class RoleWalkInfo {
  public:
    static constexpr float Speed = 3.0f;

    RoleWalkInfo(int ModleIndex, MoveHelp* moveHelp, float Process = 0.0f)
        : ModleIndex(ModleIndex), Process(Process), moveHelp(moveHelp) {}

    void Update(float deltaTime) { Process += deltaTime * Speed; }
    /// At or past the road's end (at once on a missing road).
    bool isOver() const;
    float Length() const;

    int ModleIndex = 1;           ///< visitor model 1 to 10
    float Process = 0.0f;         ///< distance walked
    MoveHelp* moveHelp = nullptr; ///< the road in or out
};
