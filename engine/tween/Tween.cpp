/*
 * Turns chained calls on a small handle into changes to a slot in the manager's pool. Every call
 * first looks the slot up by index and generation, so a default, finished or killed handle falls
 * through and the chain goes on. Setters write straight into the slot for the manager's next step;
 * sequence calls work out a start time and pass the child to AddChild, which measures it there and
 * then. Delay and loops therefore have to be set before a tween is added.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenManager.h"

namespace engine {

bool Tween::IsActive() const {
    return m_manager != nullptr && m_manager->Find(m_index, m_generation) != nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (m_manager != nullptr)
        if (auto* d = m_manager->Find(m_index, m_generation)) d->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (m_manager != nullptr)
        if (auto* d = m_manager->Find(m_index, m_generation)) d->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (m_manager != nullptr)
        if (auto* d = m_manager->Find(m_index, m_generation)) {
            // Zero becomes a single run and any negative count becomes -1, which GoTo treats as
            // endless.
            d->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
            d->loopType = type;
        }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (m_manager != nullptr)
        if (auto* d = m_manager->Find(m_index, m_generation)) d->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (m_manager != nullptr)
        if (auto* d = m_manager->Find(m_index, m_generation)) d->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void(float)> callback) {
    if (m_manager != nullptr)
        if (auto* d = m_manager->Find(m_index, m_generation)) d->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (m_manager != nullptr)
        if (auto* d = m_manager->Find(m_index, m_generation)) d->target = target;
    return *this;
}

Tween& Tween::LinkTo(GameObject& object) {
    if (m_manager != nullptr && m_manager->Find(m_index, m_generation) != nullptr)
        m_manager->Link(m_index, object);
    return *this;
}

// Update reads this flag for the tweens it steps itself; one held by a sequence follows the
// sequence's clock.
Tween& Tween::Pause() {
    if (m_manager != nullptr)
        if (auto* d = m_manager->Find(m_index, m_generation)) d->paused = true;
    return *this;
}

Tween& Tween::Play() {
    if (m_manager != nullptr)
        if (auto* d = m_manager->Find(m_index, m_generation)) d->paused = false;
    return *this;
}

void Tween::Kill(bool complete) {
    // The lookup comes first because the manager's Kill takes a bare index and would otherwise
    // stop whichever newer tween has reused the slot.
    if (m_manager != nullptr && m_manager->Find(m_index, m_generation) != nullptr)
        m_manager->Kill(m_index, complete);
}

float Tween::Duration() const {
    const auto* d = m_manager != nullptr ? m_manager->Find(m_index, m_generation) : nullptr;
    return d != nullptr ? d->duration : 0.0f;
}

float Tween::Elapsed() const {
    const auto* d = m_manager != nullptr ? m_manager->Find(m_index, m_generation) : nullptr;
    // Counts all loops: 2 seconds elapsed with a 0.5 second delay gives 1.5.
    return d != nullptr ? (d->elapsed > d->delay ? d->elapsed - d->delay : 0.0f) : 0.0f;
}

Sequence& Sequence::Append(Tween tween) {
    if (auto* d = m_manager != nullptr ? m_manager->Find(m_index, m_generation) : nullptr) {
        // The current end is the new start: adding 1 second to a 2 second sequence starts the
        // tween at 2 and moves the end to 3.
        float start = d->duration;
        m_manager->AddChild(m_index, tween, start);
    }
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (auto* d = m_manager != nullptr ? m_manager->Find(m_index, m_generation) : nullptr)
        m_manager->AddChild(m_index, tween, d->lastChildStart);
    return *this;
}

// The time given also becomes the start that a following Join uses.
Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (m_manager != nullptr && m_manager->Find(m_index, m_generation) != nullptr)
        m_manager->AddChild(m_index, tween, atSeconds > 0.0f ? atSeconds : 0.0f);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Checked before Delay so that a dead sequence does not leave a stray interval running in the
    // pool.
    if (m_manager != nullptr && m_manager->Find(m_index, m_generation) != nullptr)
        Append(m_manager->Delay(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* d = m_manager != nullptr ? m_manager->Find(m_index, m_generation) : nullptr)
        InsertCallback(d->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (m_manager != nullptr && m_manager->Find(m_index, m_generation) != nullptr) {
        Tween call = m_manager->Make(TweenManager::Kind::Callback, 0.0f);
        call.OnComplete(std::move(callback));
        // Make may have moved the pool, so the sequence is looked up again rather than reached
        // through an earlier pointer.
        float last = m_manager->Find(m_index, m_generation)->lastChildStart;
        m_manager->AddChild(m_index, call, atSeconds > 0.0f ? atSeconds : 0.0f);
        // A callback is not a tween to join with.
        m_manager->Find(m_index, m_generation)->lastChildStart = last;
    }
    return *this;
}

} // namespace engine
