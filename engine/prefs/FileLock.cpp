/*
 * Takes a non-blocking flock when built and holds it by keeping the descriptor open.
 */
#include "engine/prefs/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

FileLock::FileLock(const std::filesystem::path& file) {
    m_fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0) return;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        m_state = State::Held;
        return;
    }
    // errno is read before close, which could change it.
    m_state = errno == EWOULDBLOCK ? State::Taken : State::Unusable;
    ::close(m_fd);
    m_fd = -1;
}

FileLock::~FileLock() {
    if (m_fd >= 0) ::close(m_fd); // closing drops the lock
}

} // namespace engine
