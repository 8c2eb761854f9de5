// Registration of the spline toolkit's component kinds with the template loader.
#pragma once

namespace engine {

/// Registers "Spline" and "SplineFollower" with ComponentRegistry (safe to call more than once).
void RegisterSplineKinds();

} // namespace engine
