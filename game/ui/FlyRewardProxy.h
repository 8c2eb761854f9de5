// The flying reward: a bonus that crosses the HUD for half a minute and opens its offer when tapped.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/tween/Tween.h"
#include "game/frame/BroadcastCallBack.h"
#include "game/ui/FlyRewardType.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class RectTransform;
} // namespace engine::ui

/// After every minute of play with income the boost manager releases a flying reward: a coin bag or the
/// auto-collect magnet drifts in from the right edge of the HUD, swings between the left and the right half
/// (a 4-second leg, a 3-second rest) and, 30 seconds after it came in, leaves by the side it is heading to.
/// A tap takes it off the screen and opens its offer. It flies only while the player earns, never carries
/// auto-collect while auto-collect runs, and waits while a dialog holds the screen.
///
/// Positions are in HUD units: x from -4 (left edge, off screen) to 4 (right edge), y up, about the point
/// where the layout put "Root/FlyReward"; one unit is kUnitX by kUnitY canvas units.
///
/// Children of the object: "Button" (the tap target) and "Button/fly/Bonus_1".."Bonus_4" (one picture per
/// kind: Bonus_3 coins, Bonus_1 auto-collect, Bonus_2 boost, Bonus_4 double income).
class FlyRewardProxy {
  public:
    static constexpr float ANIM_TIME = 4.0f;
    static constexpr float WAIT_TIME = 3.0f;
    static constexpr float Z_POS = 99.0f;
    static constexpr float REWARD_DISAPPEAR_TIME = 30.0f;
    static constexpr float ENTER_TIME = 2.0f;
    static constexpr float LEAVE_TIME = 2.0f;
    static constexpr float kUnitX = 115.0f;
    static constexpr float kUnitY = 85.0f;

    explicit FlyRewardProxy(engine::GameObject* item);
    ~FlyRewardProxy();
    FlyRewardProxy(const FlyRewardProxy&) = delete;
    FlyRewardProxy& operator=(const FlyRewardProxy&) = delete;

    engine::GameObject* ItemGO = nullptr;
    engine::ui::RectTransform* Trans = nullptr;
    int dir = 1;            ///< +1 or -1: the side the object is heading to
    float startTime = 0.0f; ///< game time the current flight came in
    engine::ui::Button* btnReward = nullptr;
    engine::Vec3 spawnPos{4.0f, 0.0f, Z_POS};
    engine::Vec3 repePos{2.0f, 3.0f, Z_POS};
    engine::Vec3 offsetPos{0.0f, -1.0f, 0.0f};
    engine::Tween moveTW;   ///< the entry move
    engine::Tween repeTW;   ///< the current leg, or the way out
    bool isRecycle = false; ///< the object has started to leave
    engine::Tween coDelay;  ///< the wait before the next leg
    double reward = 0.0;    ///< coins offered (coin flights only)
    FlyRewardType curRewardType = FlyRewardType::Coin;
    std::vector<engine::GameObject*> rewardModelList;
    std::vector<engine::Vec3> posList{{2.0f, 3.0f, 99.0f}, {0.0f, 0.0f, 100.0f}, {2.0f, -3.0f, 99.0f}};

    void OnOpen();
    void OnClose();
    /// Every frame while the HUD is open: starts or resumes a released flight, sends it away after 30 s.
    void Update();
    void OnShowFlyReward(const SendArgs&);
    void OnRewardClick();
    /// Chooses and starts a flight; with no income nothing flies.
    void Show();
    /// Starts a flight of this kind at once (the console's way to see each kind).
    void Show(FlyRewardType type);
    void Hide();
    void Reset();
    void RepeMove();
    void RecycleMove();
    void Recycle();
    void StopAnim();
    void RandomPos();
    /// A zig-zag of `number` points from `StartVec` to `EndVec` about 1.2 times the start height.
    std::vector<engine::Vec3> GetMovePath(const engine::Vec3& StartVec, const engine::Vec3& EndVec,
                                          int number);
    float GetRamdomLength(int i);
    /// Five minutes of income, more with the free-cash research.
    static double GetFlyReward(double PerSeconIncome);

    /// Where the object is now, in HUD units.
    const engine::Vec3& Position() const { return m_pos; }
    bool IsFlying() const;

  private:
    /// The curve through a leg's points as a polyline of ten samples a segment, with the length run up to
    /// each sample. Two are kept and used in turn, so a leg keeps its curve while the next one starts.
    struct Curve {
        std::vector<engine::Vec3> samples;
        std::vector<float> lengths;
        void Set(const std::vector<engine::Vec3>& points);
        /// The point at a fraction of the length: the object moves at an even pace along the curve.
        engine::Vec3 At(float f) const;
    };

    void SetPos(const engine::Vec3& p);
    /// Follows a smooth curve through `points` in `seconds`, then runs `done`.
    engine::Tween FollowPath(std::vector<engine::Vec3>& points, float seconds, std::function<void()> done);
    /// GetMovePath into the kept `m_path`.
    std::vector<engine::Vec3>& MovePath(const engine::Vec3& StartVec, const engine::Vec3& EndVec, int number);

    std::array<Curve, 2> m_curves;
    size_t m_curve = 0;
    std::vector<engine::Vec3> m_path;

    engine::Vec3 m_pos{0.0f};
    glm::vec2 m_origin{0.0f}; ///< the authored anchored position: HUD point (0, 0)
    int m_clickListener = -1;
    bool m_subscribed = false;
};
