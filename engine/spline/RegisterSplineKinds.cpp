/*
 * Ties kind names to the spline component types; the strings must match the names used in template
 * data.
 */
#include "engine/spline/RegisterSplineKinds.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"

namespace engine {

void RegisterSplineKinds() {
    ComponentRegistry& registry = ComponentRegistry::Instance();
    registry.Register<Spline>("Spline");
    registry.Register<SplineFollower>("SplineFollower");
}

} // namespace engine
