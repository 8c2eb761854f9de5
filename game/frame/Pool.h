// A first-in-first-out pool of plain view objects.
#pragma once

#include <deque>
#include <memory>

/// Idle view objects waiting to be reused, oldest first, with no upper bound. The pool never resets an
/// object: callers clear the view before recycling it.
template <class T> class Pool {
  public:
    /// The oldest idle object, or a new one when none is idle.
    std::unique_ptr<T> Get() {
        if (items.empty()) return std::make_unique<T>();
        std::unique_ptr<T> obj = std::move(items.front());
        items.pop_front();
        return obj;
    }

    /// Puts `obj` at the back of the queue; a missing object is ignored.
    void Recycle(std::unique_ptr<T> obj) {
        if (obj) items.push_back(std::move(obj));
    }

    size_t IdleCount() const { return items.size(); }

  private:
    std::deque<std::unique_ptr<T>> items;
};
