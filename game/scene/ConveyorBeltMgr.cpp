/*
 * Scrolls belt textures for the factory in view by giving each proxy's material a flow speed and
 * keeping the distance covered in the proxy. Enabling collects the proxies and zeroes them, Step
 * drives them, and disabling stops the flow.
 */
#include "game/scene/ConveyorBeltMgr.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/scene/ConveyorBeltProxy.h"

bool ConveyorBeltMgr::Load(const nlohmann::json& data) {
    // A missing or wrongly typed value keeps the current setting; a fractional number is ignored
    // here too.
    if (auto it = data.find("factoryCycleNum"); it != data.end() && it->is_number_integer())
        FactoryCycleNum = it->get<int>();
    if (auto it = data.find("speedMul"); it != data.end() && it->is_number()) SpeedMul = it->get<float>();
    return true;
}

void ConveyorBeltMgr::Collect() {
    ConveyorBeltProxys.clear();
    if (Attached()) gameObject().GetComponentsInChildren<ConveyorBeltProxy>(ConveyorBeltProxys, true);
    for (ConveyorBeltProxy* proxy : ConveyorBeltProxys) {
        engine::Material* m = proxy->material();
        if (m == nullptr || !m->texture) engine::LogWarning("Main texture property not found in material!");
    }
}

int ConveyorBeltMgr::CycleIndex(int factoryID) const {
    // Also keeps the modulo below from dividing by zero.
    if (FactoryCycleNum <= 0) return factoryID;
    const int r = factoryID % FactoryCycleNum;
    // Cycles count from 1, so a remainder of 0 means the last one: with 5 per cycle, factory 5
    // stays 5 and factory 6 becomes 1.
    return r == 0 ? FactoryCycleNum : r;
}

void ConveyorBeltMgr::Step(int factoryID, float dt) {
    // While no proxy is found, the search is repeated on each step.
    if (ConveyorBeltProxys.empty()) Collect();
    const int cycle = CycleIndex(factoryID);
    for (ConveyorBeltProxy* proxy : ConveyorBeltProxys) {
        engine::Material* m = proxy->material();
        if (m == nullptr || !m->texture) continue;
        // The renderer moves the texture by the material's flow; the proxy keeps where it has got to.
        if (!proxy->IsActiveInCycle(cycle)) {
            // The material keeps its last flow, so an inactive belt must be stopped explicitly;
            // its CurOffset stays as it was.
            m->uvScroll = engine::Vec2(0.0f);
            continue;
        }
        m->uvScroll = proxy->Offset * SpeedMul;
        proxy->CurOffset += proxy->Offset * dt * SpeedMul;
        if (std::fabs(proxy->CurOffset.x) > 999.0f)
            proxy->CurOffset = {std::fmod(proxy->CurOffset.x, 1.0f), std::fmod(proxy->CurOffset.y, 1.0f)};
    }
}

void ConveyorBeltMgr::ResetOffsets() {
    for (ConveyorBeltProxy* proxy : ConveyorBeltProxys) {
        proxy->CurOffset = engine::Vec2(0.0f);
        if (engine::Material* m = proxy->material()) m->uvScroll = engine::Vec2(0.0f);
    }
}

void ConveyorBeltMgr::OnEnable() {
    // Collected first, because the reset only reaches proxies already in the list.
    Collect();
    ResetOffsets();
}

void ConveyorBeltMgr::OnDisable() { ResetOffsets(); }
