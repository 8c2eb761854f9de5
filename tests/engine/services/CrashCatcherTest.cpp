/*
 * Crashes child processes on purpose and checks what they leave behind. EXPECT_EXIT runs its block
 * in a child, and the parent then examines the signal that ended it and the text on its standard
 * error. Handlers and callbacks installed in a child vanish with it, so each block installs the
 * catcher anew, adds its callbacks and then crashes. The last test runs in the test process itself
 * and uninstalls the catcher at the end.
 */
#include "engine/services/CrashCatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "engine/prefs/PrefStore.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::KilledBySignal;
using ::testing::Not;

// Called from within a signal handler, where write is allowed but buffered stdio is not.
void Say(const char* text) {
    (void)!write(STDERR_FILENO, text, std::strlen(text));
}

// Recurses until the stack runs out; the volatiles keep the compiler from folding it away.
volatile bool g_deeper = true;
// Each call uses at least 4096 bytes, so an 8 MiB stack is gone within 2048 calls. The addition
// after the recursive call keeps it from being a tail call that could reuse the frame.
int Overflow(int depth) {
    volatile char frame[4096];
    frame[0] = static_cast<char>(depth);
    if (!g_deeper) return frame[0];
    return Overflow(depth + 1) + frame[0];
}

TEST(CrashCatcherDeathTest, EachFatalSignalIsReportedThenTheCallbacksRunInOrder) {
    // The numbers are the Linux ones on x86 and ARM; SIGBUS, for one, differs on some other
    // systems.
    const struct {
        int sig;
        const char* line;
    } cases[] = {
        {SIGSEGV, "Harbour crashed: signal SIGSEGV (11)"}, {SIGABRT, "Harbour crashed: signal SIGABRT (6)"},
        {SIGFPE, "Harbour crashed: signal SIGFPE (8)"},    {SIGILL, "Harbour crashed: signal SIGILL (4)"},
        {SIGBUS, "Harbour crashed: signal SIGBUS (7)"},
    };
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                engine::CrashCatcher::Install();
                engine::CrashCatcher::AddCallback([] { Say("first callback\n"); });
                const int removed = engine::CrashCatcher::AddCallback([] { Say("removed callback\n"); });
                engine::CrashCatcher::AddCallback([] { Say("second callback\n"); });
                engine::CrashCatcher::RemoveCallback(removed);
                raise(c.sig);
            },
            KilledBySignal(c.sig),
            AllOf(HasSubstr(std::string(c.line) + "\nfirst callback\nsecond callback\n"),
                  Not(HasSubstr("removed callback"))));
    }
}

TEST(CrashCatcherDeathTest, AStackOverflowIsCaughtOnTheSpareStack) {
    // An exhausted stack has no room for a handler's frame, so the handler and the callback can
    // run only on a separate stack.
    EXPECT_EXIT(
        {
            engine::CrashCatcher::Install();
            engine::CrashCatcher::AddCallback([] { Say("saved\n"); });
            Overflow(0);
        },
        KilledBySignal(SIGSEGV), HasSubstr("Harbour crashed: signal SIGSEGV (11)\nsaved\n"));
}

TEST(CrashCatcherDeathTest, NoCallbacksWhenTheCrashIsInsideAStoreCall) {
    // The scope object is alive when the signal is raised, which makes the handler report the
    // store call and skip the callbacks.
    EXPECT_EXIT(
        {
            engine::CrashCatcher::Install();
            engine::CrashCatcher::AddCallback([] { Say("saved\n"); });
            engine::StoreCallScope inStore;
            raise(SIGSEGV);
        },
        KilledBySignal(SIGSEGV),
        AllOf(HasSubstr("Harbour crashed: signal SIGSEGV"), HasSubstr("inside a store call"),
              Not(HasSubstr("saved"))));
}

TEST(CrashCatcherDeathTest, ACallbackThatCrashesEndsTheProcessAtOnce) {
    // The second signal, SIGFPE, ends the process, so the later callback is not reached, though
    // the report of SIGABRT is already written.
    EXPECT_EXIT(
        {
            engine::CrashCatcher::Install();
            engine::CrashCatcher::AddCallback([] { raise(SIGFPE); });
            engine::CrashCatcher::AddCallback([] { Say("never\n"); });
            raise(SIGABRT);
        },
        KilledBySignal(SIGFPE), AllOf(HasSubstr("Harbour crashed: signal SIGABRT"), Not(HasSubstr("never"))));
}

TEST(CrashCatcherDeathTest, ACallbackThatHangsIsCutShort) {
    EXPECT_EXIT(
        {
            engine::CrashCatcher::Install();
            engine::CrashCatcher::AddCallback([] {
                // pause returns after a handled signal, so the loop makes the hang last until
                // SIGALRM ends the process.
                for (;;)
                    pause();
            });
            raise(SIGSEGV);
        },
        KilledBySignal(SIGALRM), HasSubstr("Harbour crashed: signal SIGSEGV"));
}

TEST(CrashCatcherDeathTest, TheStoreCommittedFromTheCallbackKeepsTheFramesChanges) {
    // Worked out before the child is forked, so both processes use the same file, while the
    // process id keeps concurrent runs apart.
    const fs::path folder = fs::temp_directory_path() / ("harbour-crash-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "prefs.db";
    EXPECT_EXIT(
        {
            auto store = std::make_shared<engine::SqlitePrefStore>(file);
            engine::SetPrefStore(store);
            engine::CrashCatcher::Install();
            engine::CrashCatcher::AddCallback([] { engine::GetPrefStore().SaveAll(); });
            store->SetString("Gold", "4200"); // changed in the frame that crashes, not yet committed
            raise(SIGSEGV);
        },
        KilledBySignal(SIGSEGV), HasSubstr("Harbour crashed"));
    // Opened by the parent, so the value can only have come from the file the child committed.
    engine::SqlitePrefStore reopened(file);
    EXPECT_EQ(reopened.GetString("Gold"), "4200");
    fs::remove_all(folder);
}

TEST(CrashCatcher, InstallCallsTheReadyCallbackEveryTime) {
    int ready = 0;
    EXPECT_TRUE(engine::CrashCatcher::Install([&] { ++ready; }));
    EXPECT_TRUE(engine::CrashCatcher::IsInstalled());
    EXPECT_TRUE(engine::CrashCatcher::Install([&] { ++ready; }));
    EXPECT_EQ(ready, 2);
    engine::CrashCatcher::Uninstall();
    EXPECT_FALSE(engine::CrashCatcher::IsInstalled());
}

} // namespace
