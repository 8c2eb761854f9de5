// A change detector for one watched value.
#pragma once

#include <utility>

/// Remembers the last value a view showed, so that the view refreshes only when the value changed.
template <class T> class ValueListenner {
  public:
    T GapTime;      ///< the last value seen
    T DefaultValue; ///< the value given at construction

    explicit ValueListenner(T t) : GapTime(t), DefaultValue(std::move(t)) {}

    /// True (and the value is remembered) when `value` differs from the last value seen.
    bool Update(const T& value) {
        if (value == GapTime) return false;
        GapTime = value;
        return true;
    }

    /// Forgets the last value, so that the next Update with any other value reports a change.
    void Clear() { GapTime = DefaultValue; }
};
