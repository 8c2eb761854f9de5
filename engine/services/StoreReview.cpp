/*
 * Counts and logs a review request first, then runs the prompt if one is attached.
 */
#include "engine/services/StoreReview.h"

#include "engine/core/Log.h"

namespace engine {

StoreReview& StoreReview::Get() {
    static StoreReview review;
    return review;
}

void StoreReview::Request() {
    ++m_count;
    LogInfo("Store review requested");
    if (m_prompt) m_prompt();
}

} // namespace engine
