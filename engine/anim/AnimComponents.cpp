/*
 * Enters three animation components in the shared registry under their class names.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterAnimComponents() {
    ComponentRegistry& r = ComponentRegistry::Instance();
    // Animator is registered first, so its presence marks a repeated call.
    if (r.IsRegistered("Animator")) return;
    r.Register<Animator>("Animator");
    r.Register<ParticleSystem>("ParticleSystem");
    r.Register<TrailRenderer>("TrailRenderer");
}

} // namespace engine
