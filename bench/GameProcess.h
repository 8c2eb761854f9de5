// The real game program, started beside the benchmarks as a player's machine starts it, and what it holds in
// memory as the kernel counts it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// `harbour` as a child process with its console on a pipe: each line sent is answered by one line (blank
/// lines and comments are not). Its log goes to /dev/null. The process is killed if it is still running when
/// this goes.
class GameProcess {
  public:
    /// The game program built beside this benchmark program (build/<type>/app/harbour).
    static std::optional<std::filesystem::path> Program();

    GameProcess() = default;
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess();

    bool Start(const std::vector<std::string>& args);
    /// Sends one console line and returns its answer (empty once the game has gone).
    std::string Send(const std::string& line);
    /// Sends `quit`, closes the console and waits; returns the exit status.
    int Finish();
    pid_t Pid() const { return m_pid; }

  private:
    pid_t m_pid = -1;
    int m_in = -1;  ///< the game's standard input
    int m_out = -1; ///< the game's standard output
    std::string m_buffered;
};

/// Resident memory of a process from /proc: the totals and where the pages are.
struct ResidentMemory {
    double rssMb = 0;        ///< VmRSS
    double hwmMb = 0;        ///< VmHWM: the most it ever held
    double heapMb = 0;       ///< the main malloc heap ([heap], grown by brk)
    double anonMapsMb = 0;   ///< other anonymous pages: large allocations, other threads' malloc arenas,
                             ///< thread stacks, the GL driver's own mappings, copied-on-write library data
    double fileMb = 0;       ///< pages read from files: the program, its libraries, fonts
    int threads = 0;
    std::vector<std::pair<std::string, double>> files; ///< file-backed MB by file name, largest first

    /// Read from /proc/PID/status and /proc/PID/smaps; all zero when the process is gone.
    static ResidentMemory Of(pid_t pid);
};
