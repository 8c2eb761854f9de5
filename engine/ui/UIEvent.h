// The listener list of a widget event: a button's click, a trigger's hold, a scroll list's value change.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

/// Listeners are called in the order they were added. A listener may add or remove listeners (its own
/// included) while the event is being invoked: removals take effect at once, additions from the next call.
/// Copying a widget copies no listeners: code adds them to each instance.
template <class... Args> class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    UIEvent(const UIEvent&) {}
    UIEvent& operator=(const UIEvent&) { return *this; }

    /// Returns a handle for RemoveListener.
    int AddListener(Listener listener) {
        m_listeners.push_back({m_next, std::move(listener)});
        return m_next++;
    }
    void RemoveListener(int handle) {
        for (auto& l : m_listeners)
            if (l.handle == handle) l.fn = nullptr;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : m_listeners)
            l.fn = nullptr;
        Compact();
    }
    int ListenerCount() const {
        int n = 0;
        for (const auto& l : m_listeners)
            n += l.fn ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        ++m_invoking;
        const size_t count = m_listeners.size();
        for (size_t i = 0; i < count && i < m_listeners.size(); ++i) {
            if (m_listeners[i].fn) {
                auto fn = m_listeners[i].fn; // the listener may remove itself while it runs
                fn(args...);
            }
        }
        --m_invoking;
        Compact();
    }

  private:
    void Compact() {
        if (m_invoking == 0) std::erase_if(m_listeners, [](const auto& l) { return !l.fn; });
    }
    struct Entry {
        int handle;
        Listener fn;
    };
    std::vector<Entry> m_listeners;
    int m_next = 1;
    int m_invoking = 0;
};

} // namespace engine::ui
