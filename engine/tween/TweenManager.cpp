/*
 * Runs all tweens from one pool of reusable slots, which handles name by index and generation.
 * Update steps the tweens that have no parent; GoTo moves one to an absolute time, captures its
 * start values when the delay ends, and recurses into the children of a sequence with times
 * relative to their starts. Setters and callbacks run in the middle of this and may create or kill
 * tweens, so slots are looked up again afterwards instead of through old pointers. A finished
 * tween is freed, which raises the generation and makes its old handles dead.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameTime.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenGuard.h"

namespace engine {

namespace {
/// The shortest signed turn from one angle to another, in degrees (-180 .. 180).
float ShortTurn(float from, float to) {
    // fmod keeps the sign and stays within one full turn, so one correction is enough: from 350 to
    // 10 gives -340, then 20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}
} // namespace

TweenManager& TweenManager::Get() {
    // Lives as long as the process: scene objects and templates are taken apart at exit after other
    // statics, and their components still call in here on the way out.
    static TweenManager* manager = new TweenManager();
    return *manager;
}

TweenManager::Data* TweenManager::Find(uint32_t index, uint32_t generation) {
    if (index >= m_tweens.size()) return nullptr;
    Data& d = m_tweens[index];
    // A slot reused since the handle was made has a higher generation and is refused. The pointer
    // holds only until the pool grows.
    return d.alive && d.generation == generation ? &d : nullptr;
}

const TweenManager::Data* TweenManager::Find(uint32_t index, uint32_t generation) const {
    return const_cast<TweenManager*>(this)->Find(index, generation);
}

uint32_t TweenManager::Allocate(Kind kind, float duration) {
    uint32_t index;
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<uint32_t>(m_tweens.size());
        m_tweens.emplace_back();
    }
    Data& d = m_tweens[index];
    // The generation survives the reset, otherwise an old handle could match the slot's new tween.
    const uint32_t generation = d.generation;
    std::vector<Child> children = std::move(d.children); // keep the buffer
    children.clear();
    d = Data{};
    d.generation = generation;
    d.children = std::move(children);
    d.alive = true;
    d.kind = kind;
    d.duration = duration > 0.0f ? duration : 0.0f;
    return index;
}

Tween TweenManager::Make(Kind kind, float duration) {
    uint32_t index = Allocate(kind, duration);
    return Tween(this, index, m_tweens[index].generation);
}

void TweenManager::Free(uint32_t index) {
    Data& d = m_tweens[index];
    d.alive = false;
    ++d.generation;
    d.setter = nullptr;
    d.onComplete = nullptr;
    d.onUpdate = nullptr;
    d.transform = nullptr;
    d.owner = nullptr;
    d.target = nullptr;
    m_free.push_back(index);
}

void TweenManager::Link(uint32_t index, GameObject& object) {
    TweenGuard::Ensure(object);
    // A tween has one owner, so linking again replaces the earlier one. The owner's guard calls
    // KillOwner when the object is destroyed.
    m_tweens[index].owner = &object;
}

Tween TweenManager::Value(float from, float to, float duration, std::function<void(float)> setter) {
    Tween t = Make(Kind::Value, duration);
    Data& d = m_tweens[t.m_index];
    d.fromValue = from;
    d.toValue = to;
    d.setter = std::move(setter);
    return t;
}

Tween TweenManager::TransformTween(Kind kind, Transform& transform, const Vec3& to, float duration) {
    Tween t = Make(kind, duration);
    Data& d = m_tweens[t.m_index];
    d.transform = &transform;
    d.target = &transform;
    d.to = to;
    Link(t.m_index, transform.gameObject());
    return t;
}

Tween TweenManager::Move(Transform& transform, const Vec3& to, float duration, bool local) {
    return TransformTween(local ? Kind::Move : Kind::MoveWorld, transform, to, duration);
}

Tween TweenManager::Scale(Transform& transform, const Vec3& to, float duration) {
    return TransformTween(Kind::Scale, transform, to, duration);
}

Tween TweenManager::Rotate(Transform& transform, const Vec3& eulerTo, float duration) {
    Tween t = TransformTween(Kind::Rotate, transform, eulerTo, duration);
    m_tweens[t.m_index].shortWay = true;
    return t;
}

Tween TweenManager::RotateBy(Transform& transform, const Vec3& eulerDelta, float duration) {
    // Rotate turns on the short way; it is switched off below so that a delta of 720 makes two
    // full turns.
    Tween t = Rotate(transform, eulerDelta, duration);
    Data& d = m_tweens[t.m_index];
    d.shortWay = false;
    d.relative = true;
    return t;
}

Tween TweenManager::Delay(float seconds) {
    return Make(Kind::Interval, seconds);
}

Sequence TweenManager::NewSequence() {
    // Starts with no length and grows in AddChild. Left empty and without a delay, it finishes on
    // its first step.
    uint32_t index = Allocate(Kind::Sequence, 0.0f);
    return Sequence(this, index, m_tweens[index].generation);
}

void TweenManager::AddChild(uint32_t sequence, Tween child, float start) {
    Data* c = Find(child.m_index, child.m_generation);
    if (c == nullptr || child.m_index == sequence) return;
    if (c->parent >= 0 || c->started) {
        LogWarning("Tween: a tween that already plays cannot be put into a sequence");
        return;
    }
    // From here on Update passes the child over and the sequence steps it.
    c->parent = static_cast<int>(sequence);
    // Measured once, now: a start of 1, a delay of 0.5 and a duration of 2 end at 3.5. The maximum
    // below keeps a shorter joined tween from cutting the sequence.
    float end = start + TotalTime(*c);
    Data& s = m_tweens[sequence];
    s.children.push_back({child.m_index, child.m_generation, start});
    s.lastChildStart = start;
    s.duration = std::max(s.duration, end);
}

float TweenManager::TotalTime(const Data& d) const {
    // An endless tween counts as one run; a delay of 0.5 and three runs of 2 seconds make 6.5.
    return d.delay + d.duration * static_cast<float>(std::max(1, d.loops));
}

// Runs once per tween, when its delay is over, so later loops start from the same value.
void TweenManager::Capture(Data& d) {
    if (d.transform == nullptr) return;
    switch (d.kind) {
    case Kind::Move:
        d.from = d.transform->LocalPosition();
        break;
    case Kind::MoveWorld:
        d.from = d.transform->Position();
        break;
    case Kind::Scale:
        d.from = d.transform->LocalScale();
        break;
    case Kind::Rotate:
        d.from = d.transform->LocalEulerAngles();
        if (d.relative) {
            d.to = d.from + d.to;
            d.relative = false;
        } else if (d.shortWay) {
            // The end may pass 360: from 350 to 10 becomes 350 to 370, which turns forward 20
            // degrees instead of back 340.
            d.to = d.from + Vec3(ShortTurn(d.from.x, d.to.x), ShortTurn(d.from.y, d.to.y),
                                 ShortTurn(d.from.z, d.to.z));
        }
        break;
    default:
        break;
    }
}

void TweenManager::Apply(Data& d, float progress) {
    const float e = EvaluateEase(d.ease, progress);
    switch (d.kind) {
    case Kind::Value:
        if (d.setter) d.setter(d.fromValue + (d.toValue - d.fromValue) * e);
        break;
    case Kind::Move:
        d.transform->SetLocalPosition(d.from + (d.to - d.from) * e);
        break;
    case Kind::MoveWorld:
        d.transform->SetPosition(d.from + (d.to - d.from) * e);
        break;
    case Kind::Scale:
        d.transform->SetLocalScale(d.from + (d.to - d.from) * e);
        break;
    case Kind::Rotate:
        d.transform->SetLocalEulerAngles(d.from + (d.to - d.from) * e);
        break;
    default:
        break;
    }
}

// `time` is absolute and includes the delay. Returns true when the tween has run its loops, and
// also when it was killed during the step, so a caller has to look the slot up before touching it.
bool TweenManager::GoTo(uint32_t index, float time) {
    Data* d = &m_tweens[index];
    const uint32_t generation = d->generation;
    d->elapsed = time;
    if (time < d->delay) return false;
    if (!d->started) {
        d->started = true;
        Capture(*d);
    }
    const float t = time - d->delay;
    const int loops = d->loops;
    const float duration = d->duration;
    // Three loops of 2 seconds finish at 6; a count of -1 never finishes.
    bool finished = loops >= 0 && t >= duration * static_cast<float>(loops);

    if (d->kind == Kind::Sequence) {
        // A looping sequence plays its tweens again from their starts on every loop.
        float local = t;
        if (duration > 0.0f && !finished && loops != 1) {
            // At 2.5 seconds into a 1 second sequence this is loop 2, with 0.5 seconds of it
            // played.
            int loop = static_cast<int>(t / duration);
            local = t - static_cast<float>(loop) * duration;
            if (loop > 0 && local < duration) {
                // Entering a new loop: rewind the children.
                for (const Child& c : d->children)
                    if (Data* cd = Find(c.index, c.generation); cd != nullptr && cd->completed)
                        cd->completed = false;
            }
        } else if (finished) {
            // Holds the children to the exact end, however far the step went past it.
            local = duration;
        }
        // Children are visited in the order they were added, not by start time. The list is
        // fetched anew on each pass because a child's setter may move the pool.
        for (size_t i = 0; i < m_tweens[index].children.size(); ++i) {
            Child c = m_tweens[index].children[i];
            Data* cd = Find(c.index, c.generation);
            if (cd == nullptr || cd->completed || local < c.start) continue;
            if (GoTo(c.index, local - c.start)) {
                Data* done = Find(c.index, c.generation);
                if (done != nullptr) {
                    done->completed = true;
                    if (done->onComplete) {
                        // Copied rather than moved, since the child stays in the pool and a later
                        // loop needs the callback again.
                        auto callback = done->onComplete; // it may kill the sequence while it runs
                        callback();
                    }
                }
                if (Find(index, generation) == nullptr) return true; // the sequence was killed
            }
        }
        d = &m_tweens[index];
    } else if (d->kind != Kind::Interval && d->kind != Kind::Callback) {
        float progress = 1.0f;
        if (duration > 0.0f) {
            float span = finished ? duration * static_cast<float>(loops) : t;
            int loop = static_cast<int>(span / duration);
            progress = span / duration - static_cast<float>(loop);
            if (finished) {
                // Dividing at the exact end would give the loop after the last with progress 0, so
                // both are set directly.
                loop = loops - 1;
                progress = 1.0f;
            }
            // Odd loops count down: 0.25 into loop 1 becomes 0.75. With two loops in all the last
            // is loop 1, so the tween ends back at its start.
            if (d->loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1.0f - progress;
        }
        Apply(*d, progress);
        d = Find(index,
                 generation); // a setter may have made tweens (the pool may have moved) or killed this one
        if (d == nullptr) return true;
        if (d->onUpdate) {
            // A copy, because the callback may kill the tween and so clear the stored function
            // while it is running.
            auto callback = d->onUpdate;
            callback(progress);
            d = Find(index, generation);
            if (d == nullptr) return true;
        }
    }
    return finished;
}

void TweenManager::Update() {
    const FrameTime& time = GetFrameTime();
    Update(time.deltaTime(), time.unscaledDeltaTime());
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    // Tweens made during this step begin with the next one.
    const size_t count = m_tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Data& d = m_tweens[i];
        if (!d.alive || d.paused || d.parent >= 0) continue;
        const uint32_t generation = d.generation;
        const float dt = d.unscaled ? unscaledDt : scaledDt;
        if (GoTo(static_cast<uint32_t>(i), d.elapsed + dt)) {
            Data* done = Find(static_cast<uint32_t>(i), generation);
            if (done == nullptr) continue;
            // Taken out before the slot is freed, so the callback runs when the tween's handles
            // are already inactive.
            auto callback = std::move(done->onComplete);
            Kill(static_cast<uint32_t>(i), false);
            if (callback) callback();
        }
    }
}

void TweenManager::Kill(uint32_t index, bool complete) {
    Data& d = m_tweens[index];
    if (!d.alive) return;
    const uint32_t generation = d.generation;
    if (complete) {
        GoTo(index, std::max(d.elapsed, TotalTime(d)));
        Data* done = Find(index, generation);
        if (done == nullptr) return;
        if (done->onComplete) {
            auto callback = std::move(done->onComplete);
            callback();
            // Unlike in Update, the tween is still alive while its callback runs, so the callback
            // may already have killed it.
            if (Find(index, generation) == nullptr) return;
        }
    }
    // The children die with their sequence.
    std::vector<Child> children = std::move(m_tweens[index].children);
    for (const Child& c : children)
        if (Find(c.index, c.generation) != nullptr) Kill(c.index, false);
    // The emptied list goes back into the slot so that Allocate can reuse its buffer.
    children.clear();
    Free(index);
    m_tweens[index].children = std::move(children);
}

int TweenManager::KillTarget(const void* target, bool complete) {
    if (target == nullptr) return 0;
    int n = 0;
    // The size is read on every pass because completion callbacks may add tweens. Tweens held by
    // sequences are matched as well.
    for (size_t i = 0; i < m_tweens.size(); ++i) {
        Data& d = m_tweens[i];
        if (d.alive && d.target == target) {
            Kill(static_cast<uint32_t>(i), complete);
            ++n;
        }
    }
    return n;
}

int TweenManager::KillOwner(const GameObject* owner) {
    if (owner == nullptr) return 0;
    int n = 0;
    for (size_t i = 0; i < m_tweens.size(); ++i) {
        Data& d = m_tweens[i];
        if (d.alive && d.owner == owner) {
            // Not completed, because a final step would still write to the object that is going
            // away.
            Kill(static_cast<uint32_t>(i), false);
            ++n;
        }
    }
    return n;
}

void TweenManager::KillAll() {
    // Children are left to the Kill of their sequence.
    for (size_t i = 0; i < m_tweens.size(); ++i)
        if (m_tweens[i].alive && m_tweens[i].parent < 0) Kill(static_cast<uint32_t>(i), false);
}

// Waiting and paused tweens count too, and a sequence counts as one.
int TweenManager::ActiveCount() const {
    int n = 0;
    for (const Data& d : m_tweens)
        n += d.alive && d.parent < 0 ? 1 : 0;
    return n;
}

} // namespace engine
