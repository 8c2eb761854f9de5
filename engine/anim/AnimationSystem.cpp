/*
 * Keeps three lists of enabled components and walks them each frame, first animators, then
 * particle systems, then trails, so effects are stepped after this frame's animation has been
 * applied. Removing a component only clears its slot to null; the slots are dropped once the loops
 * have finished. That lets a step enable or disable components without shifting the entries still
 * to be visited. The lists hold plain pointers, so a component must remove itself before it is
 * destroyed.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/core/FrameTime.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Kept in a function-local static, which is created on first use, so the test can be set before
// any AnimationSystem exists.
AnimationSystem::OnCanvasFn& OnCanvas() {
    static AnimationSystem::OnCanvasFn fn = nullptr;
    return fn;
}
float StepOf(bool unscaled, float scaledDt, float unscaledDt) {
    return unscaled ? unscaledDt : scaledDt;
}
} // namespace

AnimationSystem& AnimationSystem::Get() {
    // Lives as long as the process: scene objects and templates are taken apart at exit after other
    // statics, and their components still call in here on the way out.
    static AnimationSystem* system = new AnimationSystem();
    return *system;
}

// With no test set, or null passed, Draw treats every effect as part of the 3D scene.
void AnimationSystem::SetOnCanvasTest(OnCanvasFn fn) {
    OnCanvas() = fn;
}

void AnimationSystem::Add(Animator* a) {
    // Adding twice has no effect, so a component is not stepped twice through two entries. One
    // added during a step goes to the end and is still reached in the same pass.
    if (std::find(m_animators.begin(), m_animators.end(), a) == m_animators.end()) m_animators.push_back(a);
}
void AnimationSystem::Remove(Animator* a) {
    // The slot is nulled instead of erased because Remove may be called from inside the Update
    // loops, where erasing would make the index skip the next entry.
    std::replace(m_animators.begin(), m_animators.end(), a, static_cast<Animator*>(nullptr));
}
void AnimationSystem::Add(ParticleSystem* p) {
    if (std::find(m_particles.begin(), m_particles.end(), p) == m_particles.end()) m_particles.push_back(p);
}
void AnimationSystem::Remove(ParticleSystem* p) {
    std::replace(m_particles.begin(), m_particles.end(), p, static_cast<ParticleSystem*>(nullptr));
}
void AnimationSystem::Add(TrailRenderer* t) {
    if (std::find(m_trails.begin(), m_trails.end(), t) == m_trails.end()) m_trails.push_back(t);
}
void AnimationSystem::Remove(TrailRenderer* t) {
    std::replace(m_trails.begin(), m_trails.end(), t, static_cast<TrailRenderer*>(nullptr));
}

// Skips nulls, since cleared slots stay in the list until the next update.
int AnimationSystem::AnimatorCount() const {
    return static_cast<int>(
        std::count_if(m_animators.begin(), m_animators.end(), [](auto* a) { return a != nullptr; }));
}
int AnimationSystem::ParticleSystemCount() const {
    return static_cast<int>(
        std::count_if(m_particles.begin(), m_particles.end(), [](auto* p) { return p != nullptr; }));
}

void AnimationSystem::Update() {
    const FrameTime& t = GetFrameTime();
    Update(t.deltaTime(), t.unscaledDeltaTime());
}

void AnimationSystem::UpdateAnimators() {
    const FrameTime& t = GetFrameTime();
    // Passing false tells each animator to hold back its position, rotation and scale writes.
    // Particles and trails do not advance at all in such a frame.
    for (size_t i = 0; i < m_animators.size(); ++i)
        if (Animator* a = m_animators[i])
            a->Step(StepOf(a->UnscaledTime(), t.deltaTime(), t.unscaledDeltaTime()), false);
    std::erase(m_animators, nullptr);
}

void AnimationSystem::Update(float scaledDt, float unscaledDt) {
    // Indexes, not iterators: a step may enable or disable components (which add to or clear from the
    // lists); cleared entries are dropped afterwards.
    for (size_t i = 0; i < m_animators.size(); ++i)
        if (Animator* a = m_animators[i]) a->Step(StepOf(a->UnscaledTime(), scaledDt, unscaledDt));
    for (size_t i = 0; i < m_particles.size(); ++i)
        if (ParticleSystem* p = m_particles[i]) p->Simulate(StepOf(p->unscaledTime, scaledDt, unscaledDt));
    for (size_t i = 0; i < m_trails.size(); ++i)
        if (TrailRenderer* t = m_trails[i]) t->Step(StepOf(t->unscaledTime, scaledDt, unscaledDt));
    std::erase(m_animators, nullptr);
    std::erase(m_particles, nullptr);
    std::erase(m_trails, nullptr);
}

// Trails go into the batch before particles. These loops use iterators, so nothing may register a
// new effect while drawing: a growing vector would invalidate them.
void AnimationSystem::Draw(Batch2D& batch, const ParticleSystem::ProjectFn& project, float pixelsPerUnit) {
    const OnCanvasFn onCanvas = OnCanvas();
    for (TrailRenderer* t : m_trails)
        if (t != nullptr && (onCanvas == nullptr || !onCanvas(t->gameObject())))
            t->Draw(batch, project, pixelsPerUnit);
    for (ParticleSystem* p : m_particles)
        if (p != nullptr && (onCanvas == nullptr || !onCanvas(p->gameObject())))
            p->Draw(batch, project, pixelsPerUnit);
}

} // namespace engine
