// Particle effects: bursts and streams of short-lived sprites (coins, sparkles, splashes, smoke).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Random.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class Batch2D;
class Texture;

/// One particle. Positions are in world space (or in the emitter's space for local simulation).
struct Particle {
    Vec3 position{0.0f};
    Vec3 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f; ///< its size at birth
    float spin = 0.0f; ///< degrees per second
    float angle = 0.0f;
};

/// A particle system emits particles from its object: `burstCount` at the start of every cycle, `rate` per
/// second while it plays, each with a random lifetime, speed and size out of their ranges, leaving in a cone
/// around the object's up axis (or in every direction for a sphere). Gravity pulls them down; their size and
/// colour change over their life from the start to the end values. Particles live in a fixed pool of
/// `maxParticles` (made once), so playing an effect allocates nothing.
///
/// The AnimationSystem steps every playing system each frame. Drawing projects each particle to the screen
/// and adds a quad to the 2D batch: as billboards over the 3D scene, or as UI quads on a canvas.
///
/// Template keys: "duration", "loop", "playOnAwake", "rate", "burstCount", "burstTime", "maxParticles",
/// "lifetime" [min, max], "speed" [min, max], "size" [min, max], "endSize" (multiplier at death),
/// "startColor", "endColor" ([r, g, b, a]), "gravity", "coneAngle" (degrees; 180 = every direction),
/// "radius" (of the spawn sphere), "spin" [min, max] (degrees per second), "localSpace", "texture" (sprite
/// "Atlas/name"), "seed", "unscaledTime".
class ParticleSystem : public Component {
  public:
    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);
    bool Load(const nlohmann::json& data) override;

    void Play();
    /// Stops emitting; with `clear` every live particle goes too.
    void Stop(bool clear = false);
    bool IsPlaying() const { return m_playing; }
    /// Playing, or still showing particles.
    bool IsAlive() const { return m_playing || m_count > 0; }
    /// Emits `count` particles now (as far as the pool allows).
    void Emit(int count);
    bool EmissionEnabled() const { return m_emission; }
    void SetEmissionEnabled(bool on) { m_emission = on; }
    /// Every live particle's remaining life becomes `seconds` (effects that wind down before recycling).
    void SetRemainingLifetime(float seconds);
    /// Advances by `dt` seconds.
    void Simulate(float dt);

    int ParticleCount() const { return m_count; }
    int MaxParticles() const { return m_max; }
    /// The live particles are the first ParticleCount() entries.
    const std::vector<Particle>& Particles() const { return m_particles; }
    /// Size and colour of a particle now, after the over-life changes.
    float SizeOf(const Particle& p) const;
    Vec4 ColorOf(const Particle& p) const;

    /// Projects a world point to the screen (pixels, y down); none when it is behind the camera.
    using ProjectFn = std::function<std::optional<glm::vec2>(const Vec3&)>;
    /// Adds one quad per particle, `pixelsPerUnit` screen pixels per world unit of particle size, tinted by
    /// `alpha`.
    void Draw(Batch2D& batch, const ProjectFn& project, float pixelsPerUnit, float alpha = 1.0f);

    // Settings (what the template keys set).
    float duration = 1.0f;
    bool loop = false;
    bool playOnAwake = true;
    float rate = 0.0f;
    int burstCount = 10;
    float burstTime = 0.0f;
    glm::vec2 lifetime{0.6f, 1.0f};
    glm::vec2 speed{2.0f, 4.0f};
    glm::vec2 size{0.2f, 0.3f};
    float endSize = 0.0f;
    Vec4 startColor{1.0f};
    Vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float gravity = 9.8f;
    float coneAngle = 30.0f;
    float radius = 0.0f;
    glm::vec2 spin{0.0f, 0.0f};
    bool localSpace = false;
    bool unscaledTime = false;
    std::string texture;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Spawn();
    void Resize(int max);

    int m_max = 64;
    std::vector<Particle> m_particles;
    int m_count = 0;
    bool m_playing = false;
    bool m_emission = true;
    bool m_burstDone = false;
    float m_time = 0.0f;
    float m_emitDebt = 0.0f;
    Random m_random;
    const Texture* m_texture = nullptr;
    RectF m_uv = RectF::Unit(); ///< the sprite's rectangle on its atlas page
    bool m_textureResolved = false;
};

} // namespace engine
