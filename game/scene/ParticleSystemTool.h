// Helpers for the particle effects of the views: play or stop as wanted, cut lives short, recycle.
#pragma once

namespace engine {
class GameObject;
class ParticleSystem;
} // namespace engine

/// Static helpers over the engine's particle systems.
class ParticleSystemTool {
public:
    ParticleSystemTool() = delete;

    /// Plays the effect when wanted and not playing; stops it when not wanted and playing.
    static void ParUpdate(engine::ParticleSystem* ps, bool isNeePlay);
    /// Every live particle has `t` seconds left.
    static void SetParticalRemainingLifetime(engine::ParticleSystem* ps, float t);
    static void SetAllparicaljuestOne(engine::ParticleSystem* ps, float t) { SetParticalRemainingLifetime(ps, t); }
    /// Emission back on for every effect on the object and below it.
    static void ReOpenEmiision(engine::GameObject* obj);
    static void ReOpenEmiision(engine::ParticleSystem* ps, bool isAcive);
    /// Lets every effect on and below the object fade within `time` seconds, then returns the object to
    /// the scene-object pool.
    static void RecyclePaticalObj(engine::GameObject* obj, float time);
};
