/*
 * Keeps one shared list of running effects and counts each down until its object goes back to the
 * pool. Work puts a proxy on the list, StepAll advances the listed ones, and Stop takes one off
 * when its time is up, when RecycleAll runs or when the component is destroyed. m_working mirrors
 * membership of the list, so a proxy is listed at most once.
 */
#include "game/scene/CycleSelfProxy.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/frame/ObjectPool.h"

namespace {
std::vector<CycleSelfProxy*>& WorkingList() {
    static std::vector<CycleSelfProxy*> list = [] {
        std::vector<CycleSelfProxy*> v;
        v.reserve(64);
        return v;
    }();
    return list;
}
} // namespace

const std::vector<CycleSelfProxy*>& CycleSelfProxy::Working() { return WorkingList(); }

bool CycleSelfProxy::Load(const nlohmann::json& data) {
    if (auto it = data.find("waitTime"); it != data.end()) {
        if (it->is_number())
            waitTime = it->get<float>();
        else
            engine::LogWarning("CycleSelfProxy: bad \"waitTime\"");
    }
    if (auto it = data.find("spin"); it != data.end() && it->is_number()) spin = it->get<float>();
    return true;
}

void CycleSelfProxy::Work(float t) {
    waitTime = t;
    timer = 0.0f;
    gameObject().SetActive(true);
    // Work on a running effect restarts its timer without listing it twice.
    if (!m_working) WorkingList().push_back(this);
    m_working = true;
}

void CycleSelfProxy::Stop() {
    if (!m_working) return;
    m_working = false;
    auto& list = WorkingList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void CycleSelfProxy::Step(float dt) {
    if (!m_working) return;
    timer += dt;
    if (spin != 0.0f) {
        engine::Vec3 e = transform().LocalEulerAngles();
        e.y += spin * dt;
        transform().SetLocalEulerAngles(e);
    }
    if (timer < waitTime) return;
    // The proxy leaves the list before the pool takes its object.
    Stop();
    ObjectPool::Instance().Recycle(&gameObject(), true);
}

void CycleSelfProxy::StepAll(float dt) {
    auto& list = WorkingList();
    // Finished proxies leave the list while it is walked, so walk it from the back.
    for (size_t i = list.size(); i-- > 0;)
        if (i < list.size()) list[i]->Step(dt);
}

void CycleSelfProxy::RecycleAll() {
    auto& list = WorkingList();
    while (!list.empty()) {
        CycleSelfProxy* p = list.back();
        // Stop shortens the list, which is what ends this loop.
        p->Stop();
        ObjectPool::Instance().Recycle(&p->gameObject(), true);
    }
}

void CycleSelfProxy::OnDestroy() { Stop(); }
