/*
 * Ties component names to their classes in the engine's ComponentRegistry, so that objects built
 * from templates can be given them by name. The engine's and the interface's kinds go in first,
 * then those of the game scene. It has to run before a template naming one of these kinds is
 * built.
 */
#include "game/scene/SceneComponents.h"

#include "engine/anim/AnimComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/spline/RegisterSplineKinds.h"
#include "game/scene/CameraDragCTR.h"
#include "game/scene/ConveyorBeltMgr.h"
#include "game/scene/ConveyorBeltProxy.h"
#include "game/scene/CycleSelfProxy.h"
#include "game/scene/FxEarnProxy.h"
#include "game/harbour/FishMachineSend.h"
#include "game/scene/ViewableCameraArea.h"
#include "game/ui/UIComponents.h"

void RegisterSceneComponents() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a call arriving while they run returns at once as well.
    done = true;
    engine::RegisterRenderComponents();
    engine::RegisterAnimComponents();
    engine::RegisterSplineKinds();
    RegisterGameUIComponents();
    auto& r = engine::ComponentRegistry::Instance();
    r.Register<CameraDragCTR>("CameraDragCTR");
    r.Register<ViewableCameraArea>("ViewableCameraArea");
    r.Register<FxEarnProxy>("FxEarnProxy");
    r.Register<ConveyorBeltMgr>("ConveyorBeltMgr");
    r.Register<ConveyorBeltProxy>("ConveyorBeltProxy");
    r.Register<CycleSelfProxy>("CycleSelfProxy");
    r.Register<FishMachineSend>("FishMachineSend");
}
