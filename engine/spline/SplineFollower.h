// A point that rides on a spline: authored as a marker on a path, or used to evaluate one.
#pragma once

#include "engine/scene/Component.h"
#include "engine/spline/Spline.h"

namespace engine {

/// A follower belongs to one spline, found on its own object or the nearest ancestor when not set. It keeps
/// a fraction along the path and, when `follow` is on, places its object there whenever the fraction is
/// set. Authored followers under a path mark places on it (the stage ends of a floor's canal are followers
/// with their start fraction); the game's path helpers keep one with `follow` off just to evaluate.
///
/// Template form: {"type": "SplineFollower", "start": 0.25, "follow": false}
class SplineFollower : public Component {
  public:
    SplineFollower() = default;
    /// A copy follows the spline of its own new tree (looked up again), not the original's.
    SplineFollower(const SplineFollower& other);

    bool Load(const nlohmann::json& data) override;

    /// The spline followed; looked up (own object, then ancestors) when not set explicitly.
    Spline* GetSpline() const;
    void SetSpline(Spline* spline);

    double StartPercent() const { return m_startPercent; }
    void SetStartPercent(double percent) { m_startPercent = percent; }
    bool Follow() const { return m_follow; }
    void SetFollow(bool follow) { m_follow = follow; }

    double Percent() const { return m_percent; }
    /// Moves to `percent`; places the object there when following.
    void SetPercent(double percent);
    /// Evaluates the spline at `percent` into `out` (nothing happens without a spline).
    void Evaluate(double percent, SplineSample& out) const;
    /// Fraction after travelling `distance` from fraction 0 (0 without a spline).
    double DistanceToFraction(double distance) const;

  protected:
    void OnAttach() override;

  private:
    mutable Spline* m_spline = nullptr;
    bool m_explicitSpline = false;
    double m_startPercent = 0.0;
    double m_percent = 0.0;
    bool m_follow = false;
};

} // namespace engine
