/*
 * Emits, moves and draws short-lived sprites out of one packed array whose first `m_count` entries
 * are the live ones. Play() starts a cycle, Simulate() turns elapsed time into Emit() calls and
 * then ages and moves the particles, and Draw() projects the survivors into quads. Spawn() raises
 * the count; Resize(), Stop() and deaths in Simulate() lower it. Being enabled registers the
 * system with the AnimationSystem, while `m_playing` governs just the timed emission, so particles
 * outlive a stop.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/AnimJson.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/render/Batch2D.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
constexpr int kPoolLimit = 4096;
Color ToColor(const Vec4& v) {
    return {v.r, v.g, v.b, v.a};
}
} // namespace

// Copies the settings, the pool limit and the random state, but no particles, clock or resolved
// texture: the copy starts idle and empty, with emission enabled. A new setting has to be added to
// this list, or copies get its default.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), duration(other.duration), loop(other.loop), playOnAwake(other.playOnAwake),
      rate(other.rate), burstCount(other.burstCount), burstTime(other.burstTime), lifetime(other.lifetime),
      speed(other.speed), size(other.size), endSize(other.endSize), startColor(other.startColor),
      endColor(other.endColor), gravity(other.gravity), coneAngle(other.coneAngle), radius(other.radius),
      spin(other.spin), localSpace(other.localSpace), unscaledTime(other.unscaledTime),
      texture(other.texture), m_max(other.m_max), m_random(other.m_random) {}

bool ParticleSystem::Load(const nlohmann::json& data) {
    const char* kind = "ParticleSystem";
    animjson::Read(data, "duration", duration, kind);
    animjson::Read(data, "loop", loop, kind);
    animjson::Read(data, "playOnAwake", playOnAwake, kind);
    animjson::Read(data, "rate", rate, kind);
    animjson::Read(data, "burstCount", burstCount, kind);
    animjson::Read(data, "burstTime", burstTime, kind);
    animjson::Read(data, "maxParticles", m_max, kind);
    animjson::ReadRange(data, "lifetime", lifetime, kind);
    animjson::ReadRange(data, "speed", speed, kind);
    animjson::ReadRange(data, "size", size, kind);
    animjson::Read(data, "endSize", endSize, kind);
    animjson::ReadColor(data, "startColor", startColor, kind);
    animjson::ReadColor(data, "endColor", endColor, kind);
    animjson::Read(data, "gravity", gravity, kind);
    animjson::Read(data, "coneAngle", coneAngle, kind);
    animjson::Read(data, "radius", radius, kind);
    animjson::ReadRange(data, "spin", spin, kind);
    animjson::Read(data, "localSpace", localSpace, kind);
    animjson::Read(data, "unscaledTime", unscaledTime, kind);
    animjson::Read(data, "texture", texture, kind);
    int seed = 0;
    animjson::Read(data, "seed", seed, kind);
    // Zero leaves the generator as it was; another value makes the effect repeatable.
    if (seed != 0) m_random.Seed(static_cast<uint64_t>(seed));
    // Resize() casts this to size_t, so a negative number must not get through.
    m_max = std::clamp(m_max, 1, kPoolLimit);
    return true;
}

// Shrinking cuts off live particles at the end: 40 live in a pool resized to 16 leave 16. A change
// of size may move the storage, so references to particles don't outlast it.
void ParticleSystem::Resize(int max) {
    if (static_cast<int>(m_particles.size()) != max) m_particles.resize(static_cast<size_t>(max));
    m_count = std::min(m_count, max);
}

// Restarts the cycle and rearms the burst even when already playing. Particles in flight stay.
void ParticleSystem::Play() {
    Resize(m_max);
    m_playing = true;
    m_time = 0.0f;
    m_emitDebt = 0.0f;
    m_burstDone = false;
}

void ParticleSystem::Stop(bool clear) {
    m_playing = false;
    if (clear) m_count = 0;
}

// Works whether or not the system plays. What doesn't fit is dropped: with 60 of 64 slots taken,
// Emit(10) adds 4.
void ParticleSystem::Emit(int count) {
    Resize(m_max);
    for (int i = 0; i < count && m_count < m_max; ++i)
        Spawn();
}

// The caller must have made sure that a slot is free. It may hold a dead particle's values, so
// every field is set here.
void ParticleSystem::Spawn() {
    Particle& p = m_particles[static_cast<size_t>(m_count++)];
    // A direction inside the cone around the emitter's up axis.
    const float theta = m_random.RangeFloat(0.0f, std::clamp(coneAngle, 0.0f, 180.0f)) * kDegToRad;
    // Theta tilts away from the up axis and phi turns around it: theta 0 gives (0, 1, 0), theta 90
    // degrees a horizontal direction.
    const float phi = m_random.RangeFloat(0.0f, 2.0f * 3.14159265f);
    Vec3 dir{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
    // World-space particles take the emitter's place and rotation once, at birth; local ones keep
    // following it, as Draw() transforms them.
    if (!localSpace) dir = transform().TransformDirection(dir);
    const Vec3 origin = localSpace ? Vec3(0.0f) : transform().Position();
    p.position = origin + dir * m_random.RangeFloat(0.0f, radius);
    p.velocity = dir * m_random.RangeFloat(speed.x, speed.y);
    p.age = 0.0f;
    p.lifetime = std::max(0.01f, m_random.RangeFloat(lifetime.x, lifetime.y));
    p.size = m_random.RangeFloat(size.x, size.y);
    p.spin = m_random.RangeFloat(spin.x, spin.y);
    p.angle = m_random.RangeFloat(0.0f, 360.0f) * (spin.x != 0.0f || spin.y != 0.0f ? 1.0f : 0.0f);
}

// Also shifts the size and colour change: at age 0.5 of 1, asking for 2 more seconds makes the
// lifetime 2.5, so the fraction drops from 0.5 to 0.2.
void ParticleSystem::SetRemainingLifetime(float seconds) {
    for (int i = 0; i < m_count; ++i) {
        Particle& p = m_particles[static_cast<size_t>(i)];
        p.lifetime = p.age + std::max(0.0f, seconds);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0.0f) return;
    if (m_playing) {
        m_time += dt;
        if (m_emission) {
            if (!m_burstDone && m_time >= burstTime) {
                m_burstDone = true;
                Emit(burstCount);
            }
            // Carries the fraction of a particle between steps: at rate 10 and dt 0.016 each step
            // adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
            m_emitDebt += rate * dt;
            const int n = static_cast<int>(m_emitDebt);
            m_emitDebt -= static_cast<float>(n);
            Emit(n);
        }
        if (m_time >= duration) {
            if (loop) {
                // Keeps the overshoot so that cycles don't drift: with a duration of 1, a time of
                // 1.02 goes on at 0.02.
                m_time -= duration;
                m_burstDone = false;
            } else {
                m_playing = false;
            }
        }
    }
    for (int i = 0; i < m_count;) {
        Particle& p = m_particles[static_cast<size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The pool stays packed: the last live particle takes this slot.
            p = m_particles[static_cast<size_t>(--m_count)];
            // `i` stays, as the particle moved here has not been aged in this step.
            continue;
        }
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
        ++i;
    }
}

float ParticleSystem::SizeOf(const Particle& p) const {
    const float f = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    // `endSize` is a factor: size 0.2 with an `endSize` of 3 gives 0.4 at half the life.
    return p.size * (1.0f + (endSize - 1.0f) * f);
}

Vec4 ParticleSystem::ColorOf(const Particle& p) const {
    const float f = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return startColor + (endColor - startColor) * f;
}

void ParticleSystem::Draw(Batch2D& batch, const ProjectFn& project, float pixelsPerUnit, float alpha) {
    if (m_count == 0 || !project) return;
    if (!m_textureResolved) {
        // Set before the lookup, so a missing sprite is not searched for on every draw; its quads
        // go out with a null texture.
        m_textureResolved = true;
        const size_t slash = texture.find('/');
        if (slash != std::string::npos)
            if (const Sprite* s = SpriteAtlas::Find(texture.substr(0, slash), texture.substr(slash + 1))) {
                m_texture = s->texture.get();
                m_uv = s->uv;
            }
    }
    const Mat4& toWorld = transform().LocalToWorldMatrix();
    for (int i = 0; i < m_count; ++i) {
        const Particle& p = m_particles[static_cast<size_t>(i)];
        const Vec3 world = localSpace ? Vec3(toWorld * Vec4(p.position, 1.0f)) : p.position;
        auto at = project(world);
        if (!at) continue;
        Vec4 c = ColorOf(p);
        c.a *= alpha;
        if (c.a <= 0.0f) continue;
        const float half = SizeOf(p) * pixelsPerUnit * 0.5f;
        if (half <= 0.0f) continue;
        // The half size is already in `ca` and `sa`. At angle 0 the corners are (-half, -half),
        // (half, -half), (half, half), (-half, half): clockwise from the top left, with y down.
        const float a = p.angle * kDegToRad, ca = std::cos(a) * half, sa = std::sin(a) * half;
        const glm::vec2 o = *at;
        const std::array<glm::vec2, 4> q = {o + glm::vec2(-ca + sa, -sa - ca),
                                            o + glm::vec2(ca + sa, sa - ca), o + glm::vec2(ca - sa, sa + ca),
                                            o + glm::vec2(-ca - sa, -sa + ca)};
        batch.DrawQuad(m_texture, q, m_uv, ToColor(c));
    }
}

void ParticleSystem::OnEnable() {
    Resize(m_max);
    AnimationSystem::Get().Add(this);
    // A system disabled in mid-cycle goes on where it was; one that had finished plays again.
    if (playOnAwake && !m_playing) Play();
}

void ParticleSystem::OnDisable() {
    AnimationSystem::Get().Remove(this);
}

} // namespace engine
