/*
 * Runs a pooled coin through two chained tweens: Spawn springs it to a random point around its
 * start, Collect sends it to the target, and ClearData recycles it. SetData comes first.
 */
#include "game/scene/FxCoinProxy.h"

#include <glm/geometric.hpp>

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "game/frame/ObjectPool.h"
#include "game/scene/ShowFlyEffectMgr.h"
#include "game/scene/Util.h"

void FxCoinProxy::SetData(const std::string& _iconStr) {
    imgCoin = Util::GetChildControl<engine::ui::Image>(&gameObject(), "imgIcon");
    Util::SetSprite(imgCoin, _iconStr, "UI", false);
    canCollect = false;
    gameObject().SetActive(true);
}

void FxCoinProxy::Spawn(const engine::Vec3& _spawnPos, const engine::Vec3& _targetPos, float _radius, float size) {
    engine::Transform& tr = gameObject().transform();
    tr.SetPosition(_spawnPos);
    spawnPos = _spawnPos;
    targetPos = _targetPos;
    tr.SetLocalScale(engine::Vec3(size));
    const float angle = static_cast<float>(engine::GetRandom().RangeInt(0, 361));
    const float k = ShowFlyEffectMgr::kCanvasUnitsPerUIUnit;
    flyPos = Util::GetRotPos(_spawnPos + engine::Vec3(0, _radius * k, 0), _spawnPos, angle, false);
    // Distance is turned into UI units, then takes half a second per unit: 2 units last 1 second.
    tweener = engine::TweenManager::Get()
                  .Move(tr, flyPos, glm::length(flyPos - _spawnPos) / k * 0.5f, false)
                  .OnComplete([this] {
                      // The finished tween is let go first, so Collect does not kill it from
                      // within its own callback.
                      tweener = {};
                      canCollect = true;
                      Collect();
                  });
}

void FxCoinProxy::Collect() {
    if (!canCollect) return;
    // Cleared at once, so a touch during the flight cannot restart it.
    canCollect = false;
    if (tweener) tweener.Kill();
    engine::Transform& tr = gameObject().transform();
    // At speed 5, a target 10 UI units away takes 2 seconds.
    tweener = engine::TweenManager::Get()
                  .Move(tr, targetPos, glm::length(tr.Position() - targetPos) / ShowFlyEffectMgr::kCanvasUnitsPerUIUnit / speed, false)
                  .OnComplete([this] {
                      tweener = {};
                      ClearData();
                  });
}

void FxCoinProxy::ClearData() {
    // Stops a running tween from moving the object after it is recycled.
    if (tweener) tweener.Kill();
    tweener = {};
    ObjectPool::Instance().Recycle(&gameObject(), false);
}
