// The scene layer's component kinds, registered so that the harbour's templates can carry them.
#pragma once

/// Registers the engine's render, animation, spline and interface kinds and the scene layer's own (CameraDragCTR,
/// ViewableCameraArea, FxEarnProxy, ConveyorBeltMgr, ConveyorBeltProxy, CycleSelfProxy) and the fish machines' FishMachineSend. Safe to call
/// more than once.
void RegisterSceneComponents();
