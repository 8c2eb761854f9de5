/*
 * Drives the game as a child process over two pipes and measures a process's memory from /proc.
 * Start forks and executes the program, Send writes one line and blocks until one line comes back,
 * and Finish ends the exchange and collects the exit status. The destructor handles a child that
 * Finish has not reaped. ResidentMemory::Of only needs a pid, so it is sampled while the child is
 * still running, before Finish.
 */
#include "bench/GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

std::optional<fs::path> GameProcess::Program() {
    char self[4096];
    // readlink does not terminate its result, so one byte is held back for the '\0'.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return std::nullopt;
    self[n] = '\0';
    const fs::path program = fs::path(self).parent_path() / "app" / "harbour";
    if (!fs::exists(program)) return std::nullopt;
    return program;
}

GameProcess::~GameProcess() {
    if (m_in >= 0) close(m_in);
    if (m_out >= 0) close(m_out);
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
}

bool GameProcess::Start(const std::vector<std::string>& args) {
    const auto program = Program();
    if (!program) return false;
    int in[2], out[2];
    if (pipe(in) != 0) return false;
    if (pipe(out) != 0) {
        close(in[0]);
        close(in[1]);
        return false;
    }
    // The pointers lead into name and copy, so neither may change before execv, which also needs
    // the closing null.
    std::vector<char*> argv;
    std::string name = "harbour";
    argv.push_back(name.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    m_pid = fork();
    if (m_pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        close(in[1]);
        close(out[0]);
        execv(program->c_str(), argv.data());
        // A failed exec surfaces as status 127 from Finish, since Start reports only whether the
        // fork worked.
        _exit(127);
    }
    // If the parent kept out[1] open, read in Send would never see end of file once the game
    // exits.
    close(in[0]);
    close(out[1]);
    m_in = in[1];
    m_out = out[0];
    return m_pid > 0;
}

std::string GameProcess::Send(const std::string& line) {
    if (m_in < 0) return {};
    const std::string text = line + "\n";
    if (write(m_in, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return {};
    char buf[4096];
    size_t end;
    // One read may bring part of a line or more than one: from "a\nb" this call returns "a" and
    // leaves "b" for the next.
    while ((end = m_buffered.find('\n')) == std::string::npos) {
        const ssize_t got = read(m_out, buf, sizeof buf);
        if (got <= 0) return {};
        m_buffered.append(buf, static_cast<size_t>(got));
    }
    std::string answer = m_buffered.substr(0, end);
    m_buffered.erase(0, end + 1);
    return answer;
}

int GameProcess::Finish() {
    if (m_pid <= 0) return -1;
    Send("quit");
    close(m_in);
    // Keeps the destructor from closing the descriptor again and makes a later Send return empty.
    m_in = -1;
    int status = 0;
    waitpid(m_pid, &status, 0);
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ResidentMemory ResidentMemory::Of(pid_t pid) {
    ResidentMemory m;
    const std::string proc = "/proc/" + std::to_string(pid) + "/";
    std::ifstream status(proc + "status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string key;
        double value = 0;
        fields >> key >> value;
        if (key == "VmRSS:") m.rssMb = value / 1024.0;
        if (key == "VmHWM:") m.hwmMb = value / 1024.0;
        if (key == "Threads:") m.threads = static_cast<int>(value);
    }
    // Each mapping: a header line "start-end perms offset dev inode [path]", then "Key: N kB" lines.
    std::ifstream smaps(proc + "smaps");
    std::map<std::string, double> files;
    std::string path;
    double rss = 0;
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream fields(line);
        std::string first;
        fields >> first;
        // Tells a header such as "7f00-7f10" from a field such as "Rss:".
        if (first.find('-') != std::string::npos && first.back() != ':') {
            std::string perms, offset, dev, inode;
            fields >> perms >> offset >> dev >> inode;
            std::getline(fields >> std::ws, path);
            rss = 0;
            continue;
        }
        double kb = 0;
        fields >> kb;
        const double mb = kb / 1024.0;
        if (first == "Rss:") {
            rss = mb;
            if (path == "[heap]") m.heapMb += mb;
        } else if (first == "Anonymous:") {
            if (path == "[heap]") continue;
            m.anonMapsMb += mb;
            // A file mapping's anonymous pages are its copied-on-write data: counted with the anonymous ones.
            if (!path.empty() && path.front() == '/') {
                // Relies on Rss preceding Anonymous within a mapping: 12 MB resident with 2 MB
                // anonymous leaves 10 MB from the file.
                const double fromFile = rss - mb;
                m.fileMb += fromFile;
                files[fs::path(path).filename().string()] += fromFile;
            }
        }
    }
    // Entries under 0.05 MB are left off the list but remain in fileMb, so the list can add up to
    // less.
    for (const auto& [name, mb] : files)
        if (mb >= 0.05) m.files.emplace_back(name, mb);
    std::sort(m.files.begin(), m.files.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return m;
}
