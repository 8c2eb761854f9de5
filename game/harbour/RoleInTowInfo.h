// A visitor on an observation tower: up its stroll on a deck, a stay at the railing, and back down.
#pragma once

class MoveHelp;
class RoleModule;

/// A visitor holds one place of the tower. It walks its deck's stroll at 3 units a second, stays at the end
/// taking photos while its count runs on past the stroll by `MaxSteyTime`, then pays and walks back.
class RoleInTowInfo {
  public:
    static constexpr float Speed = 3.0f;
    static constexpr int OnelayerHasPath = 4;

    RoleInTowInfo(int ModleIndex, int token, MoveHelp* moveHelp, RoleModule* roleModule, int FactoryID,
                  float MaxSteyTime)
        : ModleIndex(ModleIndex), moveHelp(moveHelp), token(token), roleModule(roleModule),
          FactoryID(FactoryID), MaxSteyTime(MaxSteyTime) {}

    /// One frame: the count moves on; true on the frame the visitor has stayed long enough and turns back
    /// (its count starts again from 0 for the walk down), which is when it pays.
    bool Update(float deltaTime);
    float Length() const;
    /// Down again: turned back and at the stroll's end.
    bool isOver() const { return isBack && Process >= Length(); }
    /// Still on the stroll (going up or coming down), not staying at its end.
    bool IsWalking() const { return Process <= Length(); }

    int ModleIndex = 1;
    bool isBack = false;          ///< walking back down
    float Process = 0.0f;         ///< distance along the stroll, counting on past its end during the stay
    MoveHelp* moveHelp = nullptr; ///< the stroll of its place
    int token = -1;               ///< the place it holds
    RoleModule* roleModule = nullptr;
    int FactoryID = 0;
    float MaxSteyTime = 0.0f; ///< the stay, in the same units as the distance
};
