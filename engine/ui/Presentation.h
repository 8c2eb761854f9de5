// The engine's presentation step and draw: tweens, animators and effects, and the interface, once a frame.
#pragma once

namespace engine {
class Batch2D;
class Renderer;
} // namespace engine

namespace engine::ui {

/// How much of the presentation a frame steps.
enum class PresentationStep {
    Full,   ///< everything: what is seen and what is waited on
    Timing, ///< only what the game may wait on: tweens and animators (their events); no effects, no interface
};

/// Steps, on the process frame time, everything that moves on its own between the game's frames: tweens
/// (scaled and real time), animators, particles and trails, then the interface (layout, the frame's pointer
/// events, hold, scrolling). The frame driver calls it once a frame after the game's own step. A headless
/// game that nobody looks at steps only the timing part.
void StepPresentation(PresentationStep step = PresentationStep::Full);

/// Draws the 3D scene through the renderer, the effects of the 3D scene seen by the main camera, and every
/// canvas of the interface into the batch (which the platform draws on top).
void DrawPresentation(Renderer& renderer, Batch2D& batch);

} // namespace engine::ui
