// A throttle for the "not loaded" advertising events: one report per kind every few seconds.
#pragma once

/// The kinds of ad request a throttle belongs to.
enum class RequestType { Inter = 0, Reward = 1, Banner = 2 };

/// While `waitTime` is positive the throttle runs and the matching "not loaded" events are held back.
struct WaitLogEvent {
    static constexpr float DELAY_TIME = 5.0f;

    float waitTime = 0;
    RequestType m_requestType = RequestType::Inter;

    explicit WaitLogEvent(RequestType type) : m_requestType(type) {}
    bool IsRunning() const { return waitTime > 0; }
    void Start() { waitTime += DELAY_TIME; }
    void Update(float dt) {
        if (waitTime > 0) waitTime -= dt;
    }
};
