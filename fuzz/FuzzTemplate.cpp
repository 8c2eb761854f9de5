// Fuzz target: a scene template's JSON, parsed, built into its prototype and instantiated into the scene.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/scene/SceneComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        engine::SetLogToStderr(false);
        engine::RegisterRenderComponents();
        RegisterSceneComponents();
        return true;
    }();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto t = engine::Template::FromText("fuzz", text)) {
        t->Instantiate();
        engine::Scene::Instance().Clear();
    }
    return 0;
}
