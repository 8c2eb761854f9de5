// Steps every animator, particle system and trail once per frame and draws the effects of the 3D scene.
#pragma once

#include <vector>

#include "engine/anim/ParticleSystem.h"

namespace engine {

class Animator;
class Batch2D;
class TrailRenderer;

/// Animators, particle systems and trails register here while they are enabled. The frame driver calls
/// Update once per frame; each component uses the scaled or the real step as it is set to. Draw adds the
/// particles and trails of the 3D scene (those not on an interface canvas) to the 2D batch over the scene.
class AnimationSystem {
  public:
    static AnimationSystem& Get();

    /// Steps on the process frame time.
    void Update();
    void Update(float scaledDt, float unscaledDt);
    /// Only the animators (their clips and events), not the effects: for frames nobody sees.
    void UpdateAnimators();
    /// Draws world-space effects; objects below a canvas are drawn by the canvas and skipped here.
    void Draw(Batch2D& batch, const ParticleSystem::ProjectFn& project, float pixelsPerUnit);

    void Add(Animator* a);
    void Remove(Animator* a);
    void Add(ParticleSystem* p);
    void Remove(ParticleSystem* p);
    void Add(TrailRenderer* t);
    void Remove(TrailRenderer* t);

    /// Decides whether an object belongs to an interface canvas (set by the UI kit); such effects are drawn
    /// with their canvas.
    using OnCanvasFn = bool (*)(const GameObject&);
    static void SetOnCanvasTest(OnCanvasFn fn);

    int AnimatorCount() const;
    int ParticleSystemCount() const;

  private:
    template <class T> static void Step(std::vector<T*>& list, float scaledDt, float unscaledDt);
    std::vector<Animator*> m_animators;
    std::vector<ParticleSystem*> m_particles;
    std::vector<TrailRenderer*> m_trails;
};

} // namespace engine
