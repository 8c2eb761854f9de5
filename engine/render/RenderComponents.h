// The render module's component kinds, registered so that templates can carry them.
#pragma once

namespace engine {

/// Registers MeshRenderer, Camera and Light with the component registry (safe to call more than once).
void RegisterRenderComponents();

} // namespace engine
