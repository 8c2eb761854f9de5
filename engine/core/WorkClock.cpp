/*
 * Switches the work clock, restarting its nesting count, and reads the calling thread's CPU time
 * in seconds.
 */
#include "engine/core/WorkClock.h"

#include <ctime>

namespace engine {

void WorkClock::SetEnabled(bool on) {
    s_enabled = on;
    s_depth = 0;
}

double WorkClock::ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

} // namespace engine
