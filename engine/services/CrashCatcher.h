// Catches fatal signals, reports the crash and gives the game a last chance to save before the process dies.
#pragma once

#include <functional>

namespace engine {

/// On a fatal signal (SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS), handled on an alternate stack so that a
/// stack overflow is caught too, the catcher writes "Harbour crashed: signal <name> (<number>)" to standard
/// error, calls the crash callbacks in the order they were added (the game commits its store there), puts
/// the default handler back and raises the signal again, so the process ends as it would have.
///
/// The callbacks are skipped when the crash happened inside a store call (IsInsideStoreCall), where the
/// store's own state cannot be trusted, and when a second fatal signal arrives while they run. Callbacks
/// run inside a signal handler: they should do as little as they can. Callbacks that have not returned
/// after two seconds are cut short by SIGALRM, which ends the process.
class CrashCatcher {
  public:
    using Callback = std::function<void()>;

    /// Installs the handlers (once; later calls only call onReady) and then calls onReady. Returns false,
    /// with an error line, when the handlers could not be installed.
    static bool Install(const Callback& onReady = {});
    /// Puts the previous handlers back.
    static void Uninstall();
    static bool IsInstalled();

    /// Adds a crash callback; returns its handle. At most 16 callbacks are kept (0 when full).
    static int AddCallback(Callback callback);
    static void RemoveCallback(int handle);
};

} // namespace engine
