// An effect that puts itself back into the object pool a while after it started.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Level-up bursts and similar one-shot effects carry this component: Work(t) shows the effect and starts a
/// timer; when the timer reaches `waitTime` the object goes back to the pool. The factory view manager steps
/// every working proxy once per frame.
///
/// Template form: {"type": "CycleSelfProxy", "waitTime": 1.5, "spin": 0} (spin: degrees per second about the
/// vertical while working).
class CycleSelfProxy : public engine::Component {
public:
    CycleSelfProxy() = default;
    CycleSelfProxy(const CycleSelfProxy& other)
        : engine::Component(other), waitTime(other.waitTime), spin(other.spin) {}

    bool Load(const nlohmann::json& data) override;

    void Work(float t);
    /// One frame; returns the object to the pool once waitTime is reached.
    void Step(float dt);
    bool IsWorking() const { return m_working; }

    static const std::vector<CycleSelfProxy*>& Working();
    /// Steps every working proxy (a proxy that finishes leaves the list).
    static void StepAll(float dt);
    /// Sends every working effect back to the pool now.
    static void RecycleAll();

    float waitTime = 1.5f;
    float timer = 0.0f;
    float spin = 0.0f;

protected:
    void OnDestroy() override;

private:
    void Stop();
    bool m_working = false;
};
