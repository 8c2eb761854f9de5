// The preference store on disk: one SQLite file, committed once a frame, checked and snapshotted at open.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/prefs/FileLock.h"
#include "engine/prefs/MemoryPrefStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The player's saved game. All values are read into memory at open and served from there; the setters
/// change memory at once and the frame's changes are written in one transaction by EndFrame (a WAL journal,
/// so a commit is cheap and a crash loses at most the frame in progress). SaveAll commits and checkpoints
/// the journal into the file.
///
/// Opening never fails the game, and never gives up a save that is only out of reach:
/// - Only a file that fails its check (or holds no saved game where snapshots of one exist) is damaged. It is
///   renamed aside (never deleted), the newest good snapshot is restored in its place when there is one, and
///   the log (and TakeNotice, for the game to tell the player) says how far back the restore went.
/// - A file that cannot be written (a full disk, an I/O error, a read-only folder) stays where it is: the
///   game plays on from what it holds, in memory, and the store tries again now and then to write it all.
/// - A file that another copy of the game holds (a lock file beside it says so) is read but never written.
/// Snapshots are copies beside the file, numbered by a counter kept in the file itself, so their order does
/// not depend on the clock; a half-written one is cleared at the next open. An empty store is never
/// snapshotted, so a fresh game cannot push the snapshots of a real one out.
class SqlitePrefStore final : public MemoryPrefStore {
  public:
    struct Options {
        /// A healthy file is snapshotted at open when its newest snapshot is older than this.
        std::chrono::seconds snapshotAge{3600};
        /// Snapshots kept beside the file; older ones are removed.
        int keepSnapshots = 2;
        /// Frames between two tries to write a file that could not be written.
        int retryFrames = 300;
        /// The SQLite file layer to use (empty: the platform's own). Tests put a failing one here.
        std::string vfs;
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
    std::optional<StoreNotice> TakeNotice() override;

    const std::filesystem::path& File() const { return m_file; }
    /// Whether the store is writing its file now (false: memory only, for now or for this session).
    bool IsOnDisk() const { return m_db != nullptr; }
    /// Whether another copy of the game holds the file (this store then never writes it).
    bool IsInUseElsewhere() const { return m_inUse; }
    /// The number of changes waiting for the next commit.
    size_t PendingCount() const { return m_dirty.size() + (m_clearAll ? 1 : 0); }

    /// Snapshots of this file, newest first.
    std::vector<std::filesystem::path> Snapshots() const;

  private:
    enum class OpenResult { Ok, Damaged, InUse, Unwritable };

    /// Opens the file for writing (made when missing) and checks it; with `load` every value is read into
    /// memory. Anything but Ok leaves the store closed and says why.
    OpenResult OpenChecked(bool load, std::string* why);
    /// Reads what the file holds without writing anything (the file stays as it is); false when it can't.
    bool LoadReadOnly(std::string* why);
    bool QuickCheck(sqlite3* db, std::string* why);
    bool Prepare(std::string* why);
    bool LoadAll(sqlite3* db, std::string* why);
    void Close();
    /// Renames the file (and its journal) aside; false when it is there and could not be moved.
    bool MoveAside(std::string_view why);
    bool RestoreNewestSnapshot();
    void SnapshotIfDue();
    void RemovePartialSnapshots();
    void Commit();
    void Record(std::string_view key);
    /// Tries again to write a file that could not be written; on success everything in memory goes in.
    void RetryWriting();
    int64_t ReadMeta(std::string_view key, int64_t fallback);

    std::filesystem::path m_file;
    Options m_options;
    std::unique_ptr<FileLock> m_lock;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_deleteAll = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_rollback = nullptr;
    /// Every key ever changed, and whether it changed since the last commit. The entries stay, so that a
    /// key changed every frame costs no allocation; m_dirty points at the flagged ones.
    StringMap<bool> m_changed;
    std::vector<std::pair<const std::string, bool>*> m_dirty;
    bool m_clearAll = false;
    bool m_commitFailing = false;
    bool m_inUse = false;   ///< another copy of the game holds the file: never written this session
    bool m_retry = false;   ///< the file could not be written at open: tried again every retryFrames
    int m_framesToRetry = 0;
    std::optional<StoreNotice> m_notice;
};

} // namespace engine
