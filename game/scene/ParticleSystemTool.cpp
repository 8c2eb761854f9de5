/*
 * Starts, stops and winds down particle effects, skipping null arguments, and hands a finished
 * effect back to the pool.
 */
#include "game/scene/ParticleSystemTool.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/ToolMgr.h"

void ParticleSystemTool::ParUpdate(engine::ParticleSystem* ps, bool isNeePlay) {
    if (ps == nullptr) return;
    // Acts only on a change, so calling it every frame does not restart a running effect.
    if (isNeePlay && !ps->IsPlaying())
        ps->Play();
    else if (!isNeePlay && ps->IsPlaying())
        ps->Stop();
}

void ParticleSystemTool::SetParticalRemainingLifetime(engine::ParticleSystem* ps, float t) {
    if (ps != nullptr) ps->SetRemainingLifetime(t);
}

void ParticleSystemTool::ReOpenEmiision(engine::GameObject* obj) {
    if (obj == nullptr) return;
    for (auto* ps : obj->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->SetEmissionEnabled(true);
}

void ParticleSystemTool::ReOpenEmiision(engine::ParticleSystem* ps, bool isAcive) {
    if (ps != nullptr && ps->EmissionEnabled() != isAcive) ps->SetEmissionEnabled(isAcive);
}

void ParticleSystemTool::RecyclePaticalObj(engine::GameObject* obj, float time) {
    if (obj == nullptr) return;
    for (auto* ps : obj->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        ps->SetRemainingLifetime(time);
        // With emission off and lifetimes set to the same delay, the effect can die out before it
        // is recycled. Emission stays off in the pool until something like ReOpenEmiision turns it
        // on.
        ps->SetEmissionEnabled(false);
    }
    ToolMgr::DelayCallBack([obj] { ObjectPool::Instance().Recycle(obj, true); }, time);
}
