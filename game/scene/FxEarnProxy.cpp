#include "game/scene/FxEarnProxy.h"

#include <algorithm>
#include <sstream>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/IncomeMgr.h"
#include "game/frame/ObjectPool.h"
#include "game/frame/ToolMgr.h"

namespace {
std::vector<FxEarnProxy*>& WorkingList() {
    static std::vector<FxEarnProxy*> list = [] {
        std::vector<FxEarnProxy*> v;
        v.reserve(64);
        return v;
    }();
    return list;
}
} // namespace

const std::vector<FxEarnProxy*>& FxEarnProxy::Working() { return WorkingList(); }

void FxEarnProxy::OnAttach() { FindLabel(); }

void FxEarnProxy::FindLabel() {
    // A copy of the template gets its children after its components, so the label may only be found later.
    if (txtEarn == nullptr)
        if (engine::GameObject* text = gameObject().Find("Text (TMP)")) txtEarn = text->GetComponent<engine::ui::Label>();
}

void FxEarnProxy::OnDestroy() {
    auto& list = WorkingList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void FxEarnProxy::SetData(double gain, bool isMul) {
    State = ItemState::InUse;
    animTime = 0.0f;
    // The label rises on screen from where it was put; the rise is an offset, the anchor stays fixed.
    WorldPoint = transform().Position();
    FindLabel();
    if (txtEarn != nullptr) {
        std::string text = ToolMgr::ACNum(gain);
        const double mul = static_cast<double>(FactoryMgr::Instance().GetBoostSpeedMul()) *
                           static_cast<double>(IncomeMgr::Instance().GetIncomeMul());
        if (mul > 1.0 && isMul) {
            std::ostringstream s;
            s << mul;
            text += " x" + s.str();
        }
        txtEarn->SetText(std::move(text));
    }
    auto& list = WorkingList();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    gameObject().SetActive(true);
    Apply();
}

void FxEarnProxy::Apply() {
    // The label rises from its anchor and fades out over the second half of its life.
    const float t = std::clamp(animTime / LifeTime, 0.0f, 1.0f);
    if (auto* canvas = gameObject().GetComponent<engine::ui::Canvas>()) {
        canvas->SetWorldPoint(WorldPoint);
        canvas->SetWorldOffset({0.0f, RiseHeight * (1.0f - (1.0f - t) * (1.0f - t))});
    }
    if (auto* group = gameObject().GetComponent<engine::ui::CanvasGroup>())
        group->SetAlpha(t < 0.5f ? 1.0f : std::max(0.0f, 1.0f - (t - 0.5f) * 2.0f));
}

void FxEarnProxy::Step(float dt) {
    if (State != ItemState::InUse) return;
    animTime += dt;
    if (animTime >= LifeTime) {
        ClearData();
        return;
    }
    Apply();
}

void FxEarnProxy::ClearData() {
    State = ItemState::None;
    auto& list = WorkingList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    ObjectPool::Instance().Recycle(&gameObject(), true);
}

void FxEarnProxy::ClearAll() {
    auto& list = WorkingList();
    while (!list.empty()) list.back()->ClearData();
}
