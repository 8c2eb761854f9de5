// An exclusive lock on a file that the operating system drops when the process ends, however it ends.
#pragma once

#include <filesystem>

namespace engine {

/// Held by one process at a time: the second copy of the game on the same data folder cannot take it. The
/// lock file itself stays empty; it is made when missing. The lock goes with the object, or with the process
/// when that is killed, so a crash never leaves the save locked.
class FileLock {
  public:
    enum class State {
        Held,     ///< this process holds the lock
        Taken,    ///< another process holds it
        Unusable, ///< the lock file cannot be made or locked (a read-only folder): nobody can be kept out
    };

    explicit FileLock(const std::filesystem::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    State state() const { return m_state; }

  private:
    int m_fd = -1;
    State m_state = State::Unusable;
};

} // namespace engine
