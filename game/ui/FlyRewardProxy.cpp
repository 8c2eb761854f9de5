/*
 * Moves a bonus object across the HUD and hands its offer to a window when tapped. Update starts a
 * flight while the boost manager's flag is up; Reset plays a two-second entry, whose completion
 * calls RepeMove, and RepeMove then reschedules itself through coDelay. After 30 seconds Update
 * stops that loop and RecycleMove flies the object out, ending in Hide. The three tween handles
 * are the shared state: IsFlying reads them, and StopAnim must clear them before a new flight so
 * that no old callback moves the object.
 */
#include "game/ui/FlyRewardProxy.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/FrameTime.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/FactoryMgr.h"
#include "game/frame/RefDataTypes.h"
#include "game/frame/Send.h"
#include "game/progression/boosts/BoostMgr.h"
#include "game/progression/upgrades/UpgradeMgr.h"
#include "game/scene/Util.h"
#include "game/ui/FlyRewardWindow.h"
#include "game/ui/WindowMgr.h"
#include "game/ui/guide/GuideChainMgr.h"

namespace {

const char* ModelName(FlyRewardType type) {
    switch (type) {
    case FlyRewardType::Coin:
        return "Bonus_3";
    case FlyRewardType::AutoCollect:
        return "Bonus_1";
    case FlyRewardType::Boost:
        return "Bonus_2";
    case FlyRewardType::DoubleIncome:
        return "Bonus_4";
    }
    return "Bonus_3";
}

float Now() {
    return static_cast<float>(engine::GetFrameTime().time());
}

/// A point of the uniform Catmull-Rom curve through p1 and p2 (p0 and p3 are the neighbours).
engine::Vec3 CatmullRom(const engine::Vec3& p0, const engine::Vec3& p1, const engine::Vec3& p2,
                        const engine::Vec3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

} // namespace

// Needs at least one point. Five points give four segments and 1 + 4 * 10 = 41 samples; each
// segment starts at k = 1 because its first point is already the last sample of the one before.
void FlyRewardProxy::Curve::Set(const std::vector<engine::Vec3>& points) {
    constexpr int kSamples = 10;
    samples.clear();
    lengths.clear();
    const int n = static_cast<int>(points.size());
    samples.push_back(points.front());
    for (int i = 0; i + 1 < n; ++i) {
        const engine::Vec3& p0 = points[std::max(i - 1, 0)];
        const engine::Vec3& p3 = points[std::min(i + 2, n - 1)];
        for (int k = 1; k <= kSamples; ++k)
            samples.push_back(CatmullRom(p0, points[i], points[i + 1], p3, static_cast<float>(k) / kSamples));
    }
    lengths.push_back(0.0f);
    for (size_t i = 1; i < samples.size(); ++i)
        lengths.push_back(lengths.back() + glm::length(samples[i] - samples[i - 1]));
}

// Finds the pair of samples around the wanted length and interpolates between them. With lengths
// 0, 2, 6 and f = 0.5, d is 3, lower_bound gives index 2 and k = (3 - 2) / 4 = 0.25.
engine::Vec3 FlyRewardProxy::Curve::At(float f) const {
    const float total = lengths.back();
    if (total <= 0.0f || samples.size() < 2) return samples.back();
    const float d = std::clamp(f, 0.0f, 1.0f) * total;
    const auto it = std::lower_bound(lengths.begin(), lengths.end(), d);
    // At d = 0 lower_bound returns index 0, so the clamp to 1 keeps i - 1 valid and the first
    // sample comes out.
    const size_t i = std::clamp<size_t>(static_cast<size_t>(it - lengths.begin()), 1, samples.size() - 1);
    const float seg = lengths[i] - lengths[i - 1];
    const float k = seg > 0.0f ? (d - lengths[i - 1]) / seg : 1.0f;
    return samples[i - 1] + (samples[i] - samples[i - 1]) * k;
}

FlyRewardProxy::FlyRewardProxy(engine::GameObject* item) : ItemGO(item) {
    Trans = Util::GetChildControl<engine::ui::RectTransform>(item, "");
    btnReward = Util::GetChildControl<engine::ui::Button>(item, "Button");
    // Read before the first SetPos, because later positions are written relative to it.
    if (Trans != nullptr) m_origin = Trans->AnchoredPosition();
    if (engine::GameObject* fly = Util::GetChild(item, "Button/fly"))
        for (int i = 0; i < fly->ChildCount(); ++i)
            rewardModelList.push_back(fly->GetChild(i));
    // Shifts the whole course down by one unit, once per object: spawnPos becomes (4, -1), repePos
    // (2, 2) and the stops (2, 2), (0, -1) and (2, -4).
    spawnPos += offsetPos;
    repePos += offsetPos;
    for (engine::Vec3& p : posList)
        p += offsetPos;
    m_pos = spawnPos;
    Util::SetExpandActive(ItemGO, false);
}

FlyRewardProxy::~FlyRewardProxy() {
    // The tween callbacks hold this object's pointer, so they must be stopped before it goes.
    StopAnim();
    if (m_subscribed) Send::UnregisterMsg(SendType::ShowFlyReward, this, &FlyRewardProxy::OnShowFlyReward);
}

void FlyRewardProxy::OnOpen() {
    // A flight that was under way when the HUD closed comes back in the next step.
    Util::SetExpandActive(ItemGO, false);
    if (btnReward != nullptr && m_clickListener < 0)
        m_clickListener = btnReward->onClick.AddListener([this] { OnRewardClick(); });
    if (!m_subscribed) Send::RegisterMsg(SendType::ShowFlyReward, this, &FlyRewardProxy::OnShowFlyReward);
    m_subscribed = true;
}

// The tweens are left alone, so a flight goes on unseen and its 30 seconds keep counting; Update
// can show it again once the HUD reopens.
void FlyRewardProxy::OnClose() {
    Util::SetExpandActive(ItemGO, false);
    if (btnReward != nullptr && m_clickListener >= 0) btnReward->onClick.RemoveListener(m_clickListener);
    m_clickListener = -1;
    if (m_subscribed) Send::UnregisterMsg(SendType::ShowFlyReward, this, &FlyRewardProxy::OnShowFlyReward);
    m_subscribed = false;
}

bool FlyRewardProxy::IsFlying() const {
    return moveTW.IsActive() || repeTW.IsActive() || coDelay.IsActive();
}

void FlyRewardProxy::Update() {
    if (ItemGO == nullptr) return;
    if (BoostMgr::Instance().IsShowFly && !ItemGO->ActiveSelf()) {
        if (IsFlying())
            ItemGO->SetActive(true);
        else if (!WindowMgr::Instance().ScreenHeld() && !GuideChainMgr::Instance().IsGuiding())
            Show();
    }
    // Not an else: a flight resumed above may already be past its time. One that came in at 100 s
    // and is shown again at 140 s starts to leave in the same call. isRecycle keeps later frames
    // from restarting the way out.
    if (ItemGO->ActiveSelf() && !isRecycle && Now() - startTime >= REWARD_DISAPPEAR_TIME) {
        isRecycle = true;
        StopAnim();
        RecycleMove();
    }
}

void FlyRewardProxy::OnShowFlyReward(const SendArgs&) {
    isRecycle = false;
    // Over a dialog or the tutorial's hand the flight waits; the per-frame step starts it once the screen
    // is free.
    if (WindowMgr::Instance().ScreenHeld() || GuideChainMgr::Instance().IsGuiding()) return;
    Show();
}

void FlyRewardProxy::Show() {
    // Without income there is nothing to offer: no flight, not even a hidden one that a later step could
    // bring back.
    const double income = FactoryMgr::Instance().FactorysPerSecondIncome;
    if (income <= 0.0) {
        StopAnim();
        Util::SetExpandActive(ItemGO, false);
        return;
    }
    // Boost and DoubleIncome are not drawn here. The random range must exclude its end, as the
    // result is an index: two candidates give 0 or 1.
    std::vector<FlyRewardType> candidates{FlyRewardType::Coin};
    if (!FactoryMgr::Instance().AutoCollect) candidates.push_back(FlyRewardType::AutoCollect);
    const FlyRewardType type =
        candidates[engine::GetRandom().RangeInt(0, static_cast<int>(candidates.size()))];
    Show(type);
}

void FlyRewardProxy::Show(FlyRewardType type) {
    // Reset comes before the object is made active, so it appears at the spawn point and not where
    // the last flight ended.
    Reset();
    curRewardType = type;
    reward = type == FlyRewardType::Coin ? GetFlyReward(FactoryMgr::Instance().FactorysPerSecondIncome) : 0.0;
    const std::string model = ModelName(type);
    for (engine::GameObject* m : rewardModelList)
        Util::SetExpandActive(m, m->Name() == model);
    Util::SetExpandActive(ItemGO, true);
}

// Takes 300 seconds of income, scaled by the profit bonus: with a profit of 0.5 and 10 coins a
// second, 1.5 * 300 * 10 = 4500.
double FlyRewardProxy::GetFlyReward(double PerSeconIncome) {
    const float profit =
        UpgradeMgr::Instance().GetProfit(ProfitType::FreeCash, FactoryMgr::Instance().CurFactoryID());
    const float factor = (1.0f + profit) * 300.0f;
    return static_cast<double>(factor) * PerSeconIncome;
}

void FlyRewardProxy::Reset() {
    StopAnim();
    RandomPos();
    isRecycle = false;
    SetPos(spawnPos);
    // The entry counts toward the 30 seconds. Legs then start about 2, 9, 16 and 23 seconds in.
    startTime = Now();
    dir = 1;
    const engine::Vec3 from = spawnPos, to = repePos;
    moveTW = engine::TweenManager::Get()
                 .Value(0.0f, 1.0f, ENTER_TIME, [this, from, to](float k) { SetPos(from + (to - from) * k); })
                 .SetEase(engine::Ease::InOutQuad)
                 .OnComplete([this] {
                     moveTW = engine::Tween();
                     RepeMove();
                 });
}

// Draws until the stop differs from the current one, at most 64 times; if no draw differs, repePos
// stays. A squared distance below 1e-10 counts as the same stop.
void FlyRewardProxy::RandomPos() {
    if (posList.empty()) return;
    for (int guard = 0; guard < 64; ++guard) {
        const engine::Vec3& p = posList[engine::GetRandom().RangeInt(0, static_cast<int>(posList.size()))];
        const engine::Vec3 d = p - repePos;
        if (glm::dot(d, d) >= 1e-10f) {
            repePos = p;
            return;
        }
    }
}

void FlyRewardProxy::RepeMove() {
    RandomPos();
    // Reset leaves dir at 1, so the first leg goes to the left half: a stop of (2, -4) becomes
    // (-2, -4).
    dir = -dir;
    const engine::Vec3 end(repePos.x * static_cast<float>(dir), repePos.y, repePos.z);
    repeTW = FollowPath(MovePath(m_pos, end, 5), ANIM_TIME, [this] { repeTW = engine::Tween(); });
    coDelay = engine::TweenManager::Get().Delay(ANIM_TIME + WAIT_TIME).OnComplete([this] {
        // Cleared before RepeMove stores the next delay in the same handle; clearing it afterwards
        // would lose the new one.
        coDelay = engine::Tween();
        RepeMove();
    });
}

void FlyRewardProxy::RecycleMove() {
    const engine::Vec3 end(spawnPos.x * static_cast<float>(dir), spawnPos.y, spawnPos.z);
    repeTW = FollowPath(MovePath(m_pos, end, 5), LEAVE_TIME, [this] {
        repeTW = engine::Tween();
        Hide();
    });
}

void FlyRewardProxy::Recycle() {
    StopAnim();
    RecycleMove();
}

void FlyRewardProxy::StopAnim() {
    moveTW.Kill();
    repeTW.Kill();
    coDelay.Kill();
    moveTW = engine::Tween();
    repeTW = engine::Tween();
    coDelay = engine::Tween();
}

void FlyRewardProxy::Hide() {
    Send::SendMsg(SendType::HideFlyReward);
    StopAnim();
    Util::SetExpandActive(ItemGO, false);
}

void FlyRewardProxy::OnRewardClick() {
    if (ItemGO == nullptr || !ItemGO->ActiveInHierarchy()) return;
    const FlyRewardType type = curRewardType;
    const double offered = reward;
    Hide();
    if (type == FlyRewardType::DoubleIncome) return;
    if (FlyRewardWindow* window = FlyRewardWindow::Instance()) window->OpenWindow(type, offered);
}

std::vector<engine::Vec3> FlyRewardProxy::GetMovePath(const engine::Vec3& StartVec,
                                                      const engine::Vec3& EndVec, int number) {
    return MovePath(StartVec, EndVec, number);
}

// The result lives in m_path, so it is good only until the next call. For number 5 from x = 2 to x
// = -2 the x values are 2, 1.2, 0.4, -0.4 and -2: the last computed point, -1.2, is replaced by
// the exact end.
std::vector<engine::Vec3>& FlyRewardProxy::MovePath(const engine::Vec3& StartVec, const engine::Vec3& EndVec,
                                                    int number) {
    std::vector<engine::Vec3>& path = m_path;
    path.clear();
    if (number < 2) {
        path.push_back(StartVec);
        path.push_back(EndVec);
        return path;
    }
    path.emplace_back(StartVec.x, 1.2f * StartVec.y, StartVec.z);
    for (int i = 1; i < number; ++i) {
        const float x = path.back().x + (EndVec.x - StartVec.x) / static_cast<float>(number);
        path.emplace_back(x, 1.2f * StartVec.y + GetRamdomLength(i), Z_POS);
    }
    path.back() = EndVec;
    return path;
}

float FlyRewardProxy::GetRamdomLength(int i) {
    return i % 2 == 1 ? engine::GetRandom().RangeFloat(0.05f, 0.15f)
                      : engine::GetRandom().RangeFloat(-0.15f, -0.05f);
}

void FlyRewardProxy::SetPos(const engine::Vec3& p) {
    m_pos = p;
    if (Trans != nullptr) Trans->SetAnchoredPosition(m_origin + glm::vec2(p.x * kUnitX, p.y * kUnitY));
}

engine::Tween FlyRewardProxy::FollowPath(std::vector<engine::Vec3>& points, float seconds,
                                         std::function<void()> done) {
    // The curve starts where the object is, so a new leg never jumps.
    if (!points.empty() && glm::length(points.front() - m_pos) > 1e-4f) points.insert(points.begin(), m_pos);
    // The tween keeps a raw pointer into m_curves, which stays valid while the proxy lives because
    // the class cannot be copied or moved.
    m_curve = (m_curve + 1) % m_curves.size();
    Curve* line = &m_curves[m_curve];
    line->Set(points);
    // Two pointers: small enough for the tween's setter to hold without a heap block.
    return engine::TweenManager::Get()
        .Value(0.0f, 1.0f, seconds, [this, line](float k) { SetPos(line->At(k)); })
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete(std::move(done));
}
