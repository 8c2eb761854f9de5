// Registers the animation and effect components so that templates can carry them.
#pragma once

namespace engine {

/// "Animator", "ParticleSystem" and "TrailRenderer". Safe to call again.
void RegisterAnimComponents();

} // namespace engine
