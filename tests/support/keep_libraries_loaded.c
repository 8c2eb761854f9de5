/* Preloaded into the sanitized test run only (scripts/test --sanitize), never built into the game.
 *
 * Mesa's EGL driver (llvmpipe and LLVM behind it) is opened with dlopen when a display is set up and closed
 * again when the display is terminated. It keeps its screen and its compiler state in globals of its own;
 * once the library is unloaded those blocks have no owner left, so LeakSanitizer reports them at exit with
 * frames it cannot name ("<unknown module>"), and no suppression line can tell them from a leak of ours.
 *
 * With every library left mapped until the process ends, the driver's blocks stay reachable from its own
 * globals and are not leaks at all: the sanitized run then needs no suppression for the driver, and any leak
 * it does report is named and real. Nothing in the game or the tests depends on a library being unloaded. */
int dlclose(void *handle)
{
    (void)handle;
    return 0;
}
