/*
 * Puts the three render component types into the shared registry, skipping each name already
 * present so that a repeated call leaves the earlier registration alone.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void RegisterRenderComponents() {
    auto& registry = ComponentRegistry::Instance();
    if (!registry.IsRegistered("MeshRenderer")) registry.Register<MeshRenderer>("MeshRenderer");
    if (!registry.IsRegistered("Camera")) registry.Register<Camera>("Camera");
    if (!registry.IsRegistered("Light")) registry.Register<Light>("Light");
}

} // namespace engine
