// The preference store on disk: one SQLite file, committed once a frame, checked and snapshotted at open.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/prefs/MemoryPrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The player's saved game. All values are read into memory at open and served from there; the setters
/// change memory at once and the frame's changes are written in one transaction by EndFrame (a WAL journal,
/// so a commit is cheap and a crash loses at most the frame in progress). SaveAll commits and checkpoints
/// the journal into the file.
///
/// Opening never fails the game. The file is checked first; a healthy file gets a snapshot now and then (a
/// copy beside it, the newest two kept). A file that cannot be opened or fails the check is renamed aside
/// with a timestamp (never deleted), the newest good snapshot is restored in its place when there is one,
/// an error line is logged, and the store goes on with the restored data or empty. When not even a new
/// file can be made, the store keeps working in memory and says so in the log.
class SqlitePrefStore final : public MemoryPrefStore {
  public:
    struct Options {
        /// A healthy file is snapshotted at open when its newest snapshot is older than this.
        std::chrono::seconds snapshotAge{3600};
        /// Snapshots kept beside the file; older ones are removed.
        int keepSnapshots = 2;
    };

    explicit SqlitePrefStore(std::filesystem::path file);
    SqlitePrefStore(std::filesystem::path file, Options options);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void EndFrame() override;
    void SaveAll() override;

    const std::filesystem::path& File() const { return m_file; }
    /// Whether the store is backed by its file (false: memory only, after the file could not be made).
    bool IsOnDisk() const { return m_db != nullptr; }
    /// The number of changes waiting for the next commit.
    size_t PendingCount() const { return m_pending.size() + (m_clearAll ? 1 : 0); }

    /// Snapshots of this file, newest first.
    std::vector<std::filesystem::path> Snapshots() const;

  private:
    /// Opens the file (made when missing), checks it and reads every value; false with the reason.
    bool OpenChecked(std::string* why);
    bool QuickCheck(std::string* why);
    bool Prepare(std::string* why);
    bool LoadAll(std::string* why);
    void Close();
    /// Renames the file (and its journal) aside; false when it is there and could not be moved.
    bool MoveAside(std::string_view why);
    bool RestoreNewestSnapshot();
    void SnapshotIfDue();
    void Commit();
    void Record(std::string_view key);

    std::filesystem::path m_file;
    Options m_options;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_deleteAll = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_rollback = nullptr;
    /// Keys changed since the last commit; the commit writes what the cache holds for them now.
    std::unordered_set<std::string, KeyHash, std::equal_to<>> m_pending;
    bool m_clearAll = false;
    bool m_commitFailing = false;
    bool m_inUse = false; ///< the last open failed because another connection holds the file
};

} // namespace engine
