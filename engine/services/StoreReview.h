// The store's in-app review prompt: the game asks, the store decides whether anything appears.
#pragma once

#include <functional>

namespace engine {

/// The review prompt of the app store. On the desktop nothing appears unless the platform attaches a prompt;
/// the request is counted and logged either way.
class StoreReview {
public:
    static StoreReview& Get();

    void Request();
    void SetPrompt(std::function<void()> prompt) { m_prompt = std::move(prompt); }
    int RequestCount() const { return m_count; }
    void Reset() { *this = StoreReview{}; }

private:
    std::function<void()> m_prompt;
    int m_count = 0;
};

} // namespace engine
