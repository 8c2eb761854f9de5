/*
 * Keeps a fraction along a spline and leaves evaluation to that spline, found on first use by
 * walking up from the follower's own object. The spline found is cached until the component is
 * attached again, while one given explicitly stays. Storing a fraction moves the object only when
 * following is on, the component is attached and a spline is found.
 */
#include "engine/spline/SplineFollower.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Leaves the cached pointer and the explicit flag at their defaults, so even a spline set by hand
// is not carried over.
SplineFollower::SplineFollower(const SplineFollower& other)
    : Component(other), m_startPercent(other.m_startPercent), m_percent(other.m_percent),
      m_follow(other.m_follow) {}

bool SplineFollower::Load(const nlohmann::json& data) {
    if (auto it = data.find("start"); it != data.end()) {
        if (!it->is_number()) {
            LogWarning("SplineFollower: \"start\" is not a number");
            return false;
        }
        m_startPercent = std::clamp(it->get<double>(), 0.0, 1.0);
        m_percent = m_startPercent;
    }
    if (auto it = data.find("follow"); it != data.end() && it->is_boolean()) m_follow = it->get<bool>();
    return true;
}

void SplineFollower::OnAttach() {
    if (!m_explicitSpline) m_spline = nullptr;
}

Spline* SplineFollower::GetSpline() const {
    // A failed search is not cached, so a spline added later is found by the next call.
    if (!m_spline && Attached()) {
        for (const GameObject* o = &gameObject(); o; o = o->Parent()) {
            if (Spline* s = o->GetComponent<Spline>()) {
                m_spline = s;
                break;
            }
        }
    }
    return m_spline;
}

void SplineFollower::SetSpline(Spline* spline) {
    m_spline = spline;
    // Passing null goes back to the search.
    m_explicitSpline = spline != nullptr;
}

void SplineFollower::SetPercent(double percent) {
    m_percent = std::clamp(percent, 0.0, 1.0);
    if (!m_follow || !Attached()) return;
    if (Spline* s = GetSpline()) {
        SplineSample sample;
        s->Evaluate(m_percent, sample);
        transform().SetPositionAndRotation(sample.position, sample.rotation);
    }
}

void SplineFollower::Evaluate(double percent, SplineSample& out) const {
    if (Spline* s = GetSpline()) s->Evaluate(percent, out);
}

double SplineFollower::DistanceToFraction(double distance) const {
    Spline* s = GetSpline();
    return s ? s->DistanceToFraction(distance) : 0.0;
}

} // namespace engine
