/*
 * Sends one pooled icon across the interface by a tween sequence and reports its arrival. SetData
 * chooses the sprite and activates the object, Spawn builds the sequence, and its last step calls
 * ClearData, which runs the arrival action and recycles the object.
 */
#include "game/scene/UIFLyProxy.h"

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/frame/ObjectPool.h"
#include "game/scene/ShowFlyEffectMgr.h"
#include "game/scene/Util.h"

void UIFLyProxy::SetData(const std::string& _iconStr) {
    imgCoin = Util::GetChildControl<engine::ui::Image>(&gameObject(), "imgIcon");
    Util::SetSprite(imgCoin, _iconStr, "UI", false);
    gameObject().SetActive(true);
}

void UIFLyProxy::Spawn(const engine::Vec3& _spawnPos, const engine::Vec3& _targetPos, float _radius,
                       std::function<void()> action, float size, float Endsize, float StayTime) {
    CollectAct = std::move(action);
    engine::Transform& tr = gameObject().transform();
    tr.SetPosition(_spawnPos);
    spawnPos = _spawnPos;
    targetPos = _targetPos;
    tr.SetLocalScale(engine::Vec3(0.0f));
    const float angle = static_cast<float>(engine::GetRandom().RangeInt(0, 361));
    // Turns interface units into canvas units: the radius is multiplied by it and the flight
    // distance divided by it. The flight covers 6 units a second, so 12 units take 2 seconds.
    const float k = ShowFlyEffectMgr::kCanvasUnitsPerUIUnit;
    // Turns the point straight above the start about it, so the direction is random while the
    // distance stays _radius.
    flyPos = Util::GetRotPos(_spawnPos + engine::Vec3(0, _radius * k, 0), _spawnPos, angle, false);
    // The flight takes its time from the straight distance, not from the point it popped out to.
    const float d = glm::length(_spawnPos - _targetPos) / k / 6.0f;
    auto& tweens = engine::TweenManager::Get();
    sequence = tweens.NewSequence();
    // Join runs beside the step appended before it, so the whole takes 0.5 + d + StayTime seconds.
    // The callback holds this, so the component must outlive the sequence.
    sequence.Append(tweens.Move(tr, flyPos, 0.5f, false))
        .Join(tweens.Scale(tr, size, 0.5f))
        .Append(tweens.Move(tr, _targetPos, d, false))
        .Join(tweens.Scale(tr, Endsize, d))
        .AppendInterval(StayTime)
        .AppendCallback([this] { ClearData(); });
}

void UIFLyProxy::ClearData() {
    if (CollectAct) {
        // The action leaves the member before it runs, so a ClearData called from within it cannot
        // run it twice.
        auto act = std::move(CollectAct);
        CollectAct = nullptr;
        act();
    }
    if (sequence) sequence.Kill();
    sequence = {};
    ObjectPool::Instance().Recycle(&gameObject(), false);
}
