/*
 * Keeps the preferences in the base class's map and writes the changed ones to an SQLite file. The
 * constructor takes the file lock, then checks and loads the file; how OpenChecked classifies a
 * failure decides between a read-only load, later retries and a snapshot. Setters change memory
 * and mark the key through Record, and Commit writes the marked keys in one transaction. With no
 * open database and m_retry unset, changes stay in memory for the whole session.
 */
#include "engine/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqliteMemory.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSnapshotTag = ".snapshot-";
constexpr std::string_view kDamagedTag = ".damaged-";
constexpr std::string_view kPartialSuffix = ".partial";
constexpr size_t kStampLength = 15; // YYYYMMDD-HHMMSS

// A UTC moment as YYYYMMDD-HHMMSS, for the names of damaged files.
std::string Stamp(int64_t utcMs) {
    const LocalTime t = BreakDown(ClampUtcMs(utcMs), 0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

// The moment a stamp stands for, in milliseconds, or -1 when the text is not a stamp.
int64_t ParseStamp(std::string_view s) {
    if (s.size() != kStampLength || s[8] != '-') return -1;
    for (size_t i = 0; i < s.size(); ++i) {
        if (i != 8 && (s[i] < '0' || s[i] > '9')) return -1;
    }
    auto num = [&](size_t at, size_t n) {
        int v = 0;
        for (size_t i = at; i < at + n; ++i)
            v = v * 10 + (s[i] - '0');
        return v;
    };
    // The fields sit at fixed places: date digits at 0 to 7, the hyphen at 8, time digits from 9.
    // A time part of 013005 adds 1 * 60 + 30 = 90 minutes, or 5,400,000 ms, and then 5,000 ms for
    // the seconds.
    const int64_t days = DaysFromCivil(num(0, 4), num(4, 2), num(6, 2));
    return ((days * 24 + num(9, 2)) * 60 + num(11, 2)) * 60'000 + num(13, 2) * 1000;
}

/// Where a snapshot stands among the others: numbered ones by their counter; the older, clock-stamped
/// names (from before the counter) come before every numbered one, in stamp order.
struct SnapshotOrder {
    int64_t number = -1; ///< the counter, or 0 for a stamped name
    int64_t stampMs = 0;
    // Stamps decide only between two stamped names, which share the number 0; a numbered one is at
    // least 1 and so is always the greater of a mixed pair.
    bool operator<(const SnapshotOrder& o) const {
        return number != o.number ? number < o.number : stampMs < o.stampMs;
    }
};

// The order of a snapshot's name suffix, or none when the suffix is no snapshot's.
std::optional<SnapshotOrder> ParseSnapshotSuffix(std::string_view s) {
    if (s.empty()) return std::nullopt;
    // Eighteen digits always fit in an int64_t, so the sum below cannot overflow. "000012" gives
    // 12, while "000000" is refused because 0 marks a stamped name. A stamp has a hyphen and so
    // falls through to ParseStamp.
    if (s.size() <= 18 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        int64_t n = 0;
        for (char c : s)
            n = n * 10 + (c - '0');
        if (n >= 1) return SnapshotOrder{n, 0};
        return std::nullopt;
    }
    const int64_t stamp = ParseStamp(s);
    if (stamp >= 0) return SnapshotOrder{0, stamp};
    return std::nullopt;
}

// A name beside `file` that is not taken yet: file + tag + stamp, with "-2", "-3" … when needed.
fs::path FreeName(const fs::path& file, std::string_view tag, const std::string& stamp) {
    std::error_code ec;
    fs::path candidate = file;
    candidate += std::string(tag) + stamp;
    // A leftover "-wal" also makes a name taken: SQLite would treat that journal as belonging to
    // whatever file is put under the name.
    for (int n = 2; fs::exists(candidate, ec) || fs::exists(fs::path(candidate.string() + "-wal"), ec); ++n) {
        candidate = file;
        candidate += std::string(tag) + stamp + "-" + std::to_string(n);
    }
    return candidate;
}

// Appends to the whole name and keeps the extension, as SQLite does for its journals: "a.db" with
// "-wal" gives "a.db-wal".
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.string() + std::string(suffix));
}

bool Exec(sqlite3* db, const char* sql, std::string* why) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    if (why) *why = err ? err : sqlite3_errmsg(db);
    sqlite3_free(err);
    return false;
}

// Whether the file holds a table of that name.
bool HasTable(sqlite3* db, const char* name, bool* failed) {
    // A query that fails is reported through *failed, apart from a plain "no such table", so that
    // the caller does not take an unreadable file for an empty one.
    sqlite3_stmt* stmt = nullptr;
    *failed = sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1", -1, &stmt,
                                 nullptr) != SQLITE_OK;
    if (*failed) return false;
    sqlite3_bind_text(stmt, 1, name, -1, SQLITE_STATIC);
    const int rc = sqlite3_step(stmt);
    *failed = rc != SQLITE_ROW && rc != SQLITE_DONE;
    sqlite3_finalize(stmt);
    return rc == SQLITE_ROW;
}

// Whether the file holds any table at all.
bool HasAnyTable(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table'", -1, &stmt, nullptr) !=
        SQLITE_OK)
        return false;
    const bool any = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return any;
}

// "3 h 20 min", "12 min", "40 s": how far back a restore went, for the log.
std::string DescribeSpan(int64_t seconds) {
    // Each unit is cut, not rounded: 100 s gives "1 min". 12,000 s is 200 min, hence "3 h 20 min".
    // Hours are kept up to 47 h 59 min, and from 48 h on only whole days are told.
    if (seconds < 60) return std::to_string(seconds) + " s";
    const int64_t minutes = seconds / 60;
    if (minutes < 60) return std::to_string(minutes) + " min";
    const int64_t hours = minutes / 60;
    if (hours < 48) return std::to_string(hours) + " h " + std::to_string(minutes % 60) + " min";
    return std::to_string(hours / 24) + " days";
}

const char* kMetaTable =
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY NOT NULL, value INTEGER) WITHOUT ROWID";

} // namespace

SqlitePrefStore::SqlitePrefStore(fs::path file) : SqlitePrefStore(std::move(file), Options{}) {}

// The folder has to exist before the lock file can be made in it, and the lock is tried before the
// database is touched. Each way out leaves a usable store; what differs is whether m_db is open,
// and whether m_inUse or m_retry is set, which Record goes by.
SqlitePrefStore::SqlitePrefStore(fs::path file, Options options)
    : m_file(std::move(file)), m_options(std::move(options)) {
    StoreCallScope scope;
    std::error_code ec;
    if (m_file.has_parent_path()) fs::create_directories(m_file.parent_path(), ec);
    m_lock = std::make_unique<FileLock>(WithSuffix(m_file, ".lock"));
    std::string why;
    // Only a lock held elsewhere stops the normal opening. An Unusable one goes on, and SQLite's
    // own answer then decides whether the file can be written.
    if (m_lock->state() == FileLock::State::Taken) {
        m_inUse = true;
        m_notice = StoreNotice{StoreNotice::Kind::InUse};
        LoadReadOnly(&why);
        LogError("The saved game " + m_file.string() +
                 " is in use by another copy of the game; this copy plays from it and saves nothing");
        return;
    }
    // Done after the check for another copy, since a partial file may be the snapshot which that
    // copy is writing at this moment.
    RemovePartialSnapshots();

    switch (OpenChecked(true, &why)) {
    case OpenResult::Ok:
        SnapshotIfDue();
        return;
    case OpenResult::InUse:
        m_inUse = true;
        m_notice = StoreNotice{StoreNotice::Kind::InUse};
        LoadReadOnly(&why);
        LogError("The saved game " + m_file.string() + " is in use (" + why + "); this session is not saved");
        return;
    case OpenResult::Unwritable: {
        std::string whyRead;
        if (fs::exists(m_file, ec)) LoadReadOnly(&whyRead);
        m_retry = true;
        m_framesToRetry = m_options.retryFrames;
        m_notice = StoreNotice{StoreNotice::Kind::Unsaved};
        LogError("The saved game " + m_file.string() + " cannot be written (" + why +
                 "); the game plays on from it in memory and saves as soon as it can; this session is not "
                 "saved until then");
        return;
    }
    case OpenResult::Damaged:
        break;
    }
    // A damaged file that stays where it is must not be overwritten by a snapshot or a new store.
    if (!MoveAside(why)) return;
    if (RestoreNewestSnapshot()) return;
    std::string whyNew;
    if (OpenChecked(true, &whyNew) != OpenResult::Ok) {
        Close();
        Values().clear();
        LogError("The saved game cannot be kept in " + m_file.string() + " (" + whyNew +
                 "); this session is not saved");
        return;
    }
    LogError("The saved game starts empty in " + m_file.string());
}

// Pending changes are committed while the statements still exist. m_lock is a member and is
// released only after this body, so the database is closed before another copy can take the lock.
SqlitePrefStore::~SqlitePrefStore() {
    StoreCallScope scope;
    Commit();
    Close();
}

// Opens the file for writing and checks it before anything in it is changed. With load set, memory
// is emptied and filled from the file; without it, memory is left alone, which RetryWriting needs
// because its values are newer than the file's. On any result but Ok the connection is closed
// again and *why holds the reason.
SqlitePrefStore::OpenResult SqlitePrefStore::OpenChecked(bool load, std::string* why) {
    Close();
    if (load) Values().clear();
    std::error_code ec;
    if (m_file.has_parent_path()) fs::create_directories(m_file.parent_path(), ec);
    if (fs::exists(m_file, ec) && !fs::is_regular_file(m_file, ec)) {
        *why = "not a file";
        return OpenResult::Damaged;
    }
    const bool existed = fs::exists(m_file, ec);
    // SQLite accepts a new allocator only before it is initialised, so this has to come ahead of
    // the open.
    UsePooledSqliteMemory();
    const char* vfs = m_options.vfs.empty() ? nullptr : m_options.vfs.c_str();
    const int rc = sqlite3_open_v2(m_file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
    // Only what the file itself says can make it damaged; a failing disk or folder says nothing about it.
    auto classify = [](int code) {
        // The low byte of an extended result code is its primary code: SQLITE_BUSY_SNAPSHOT is 517
        // = 2 * 256 + 5, and 5 is SQLITE_BUSY.
        switch (code & 0xFF) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT:
            return OpenResult::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return OpenResult::InUse;
        default:
            return OpenResult::Unwritable;
        }
    };
    // SQLite usually hands out a connection even when the open fails. It carries the message, so
    // that is copied before Close releases it.
    if (rc != SQLITE_OK) {
        *why = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
        Close();
        return classify(rc);
    }
    sqlite3_busy_timeout(m_db, 200);
    // A load can stop halfway, so what it has put in memory is dropped too. Callers pass the
    // classified error as the argument, which reads it from the connection before this closes it.
    auto fail = [&](OpenResult result) {
        Close();
        if (load) Values().clear();
        return result;
    };
    if (!QuickCheck(m_db, why)) {
        const int code = sqlite3_errcode(m_db);
        // A complaint from the check itself means damage, though SQLite reports no error code for
        // it: the rows came back normally. Any other message comes from a failed call, whose code
        // is classified.
        return fail(why->rfind("check failed", 0) == 0 ? OpenResult::Damaged : classify(code));
    }
    bool failed = false;
    const bool hasPrefs = HasTable(m_db, "prefs", &failed);
    if (failed) {
        *why = sqlite3_errmsg(m_db);
        return fail(classify(sqlite3_errcode(m_db)));
    }
    if (!hasPrefs) {
        // A file of someone else's, or one that lost its content, where a snapshot of the real save exists
        // is no new game: it is put aside and the snapshot restored.
        if (HasAnyTable(m_db)) {
            *why = "holds no saved game";
            return fail(OpenResult::Damaged);
        }
        if (!Snapshots().empty()) {
            *why = existed ? "holds no saved game" : "is missing";
            // The connection has to be closed before its files are removed below. The result is
            // returned separately, after that removal.
            fail(OpenResult::Damaged);
            // The empty file this open made is no save of anybody's.
            if (!existed)
                for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(WithSuffix(m_file, suffix), ec);
            return OpenResult::Damaged;
        }
    }
    // The order matters: the tables must exist before Prepare compiles statements that name them,
    // and loading comes last. The chain stops at the first failure, so *why and the error code
    // belong to that step.
    if (!Exec(m_db, "PRAGMA journal_mode=WAL", why) || !Exec(m_db, "PRAGMA synchronous=NORMAL", why) ||
        !Exec(m_db,
              "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
              "value) WITHOUT ROWID",
              why) ||
        !Exec(m_db, kMetaTable, why) || !Prepare(why) || (load && !LoadAll(m_db, why))) {
        return fail(classify(sqlite3_errcode(m_db)));
    }
    // A frame never waits for the file: a commit that finds it busy is tried again the next frame.
    sqlite3_busy_timeout(m_db, 0);
    return OpenResult::Ok;
}

// Fills memory through a connection of its own and closes it again; m_db stays null, so Commit has
// nothing to write to. Returns false with memory empty when neither way of opening works.
bool SqlitePrefStore::LoadReadOnly(std::string* why) {
    Values().clear();
    const char* vfs = m_options.vfs.empty() ? nullptr : m_options.vfs.c_str();
    // First as a reader beside the copy that writes it (its journal seen); when even that cannot be set up
    // (no room for the journal index), as a file that nobody changes.
    const std::string plain = m_file.string();
    const std::string immutable = "file:" + plain + "?immutable=1";
    const std::pair<const char*, int> attempts[] = {
        {plain.c_str(), SQLITE_OPEN_READONLY},
        {immutable.c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI},
    };
    for (const auto& [name, flags] : attempts) {
        sqlite3* db = nullptr;
        const bool ok = sqlite3_open_v2(name, &db, flags, vfs) == SQLITE_OK && LoadAll(db, why);
        // A handle may exist even after a failed open, so the message is taken from it first and
        // it is closed in both cases.
        if (!ok && db) *why = sqlite3_errmsg(db);
        sqlite3_close_v2(db);
        if (ok) return true;
        Values().clear();
    }
    return false;
}

// quick_check gives a single row "ok" for a sound file and a row for each problem otherwise. Only
// the first problem goes into *why, with the prefix "check failed" by which OpenChecked tells
// damage from a failing call.
bool SqlitePrefStore::QuickCheck(sqlite3* db, std::string* why) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) {
        *why = sqlite3_errmsg(db);
        return false;
    }
    bool ok = true;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string line = text ? text : "";
        std::replace(line.begin(), line.end(), '\n', ' ');
        if (line != "ok") {
            if (ok) *why = "check failed: " + line;
            ok = false;
        }
    }
    if (rc != SQLITE_DONE && ok) {
        *why = sqlite3_errmsg(db);
        ok = false;
    }
    sqlite3_finalize(stmt);
    return ok;
}

// Compiles the statements that Commit reuses for as long as the connection lives. If one fails,
// those already made stay in their members until Close finalizes them.
bool SqlitePrefStore::Prepare(std::string* why) {
    struct {
        sqlite3_stmt** stmt;
        const char* sql;
    } const statements[] = {
        {&m_upsert, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) ON CONFLICT (key) DO UPDATE "
                    "SET kind = excluded.kind, value = excluded.value"},
        {&m_delete, "DELETE FROM prefs WHERE key = ?1"},
        {&m_deleteAll, "DELETE FROM prefs"},
        {&m_begin, "BEGIN"},
        {&m_commit, "COMMIT"},
        {&m_rollback, "ROLLBACK"},
    };
    for (const auto& s : statements) {
        if (sqlite3_prepare_v3(m_db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr) != SQLITE_OK) {
            *why = sqlite3_errmsg(m_db);
            return false;
        }
    }
    return true;
}

// Adds the rows through Put and not through the setters, so that loading marks nothing as changed.
// Rows read before an error stay in memory, and the caller has to clear them.
bool SqlitePrefStore::LoadAll(sqlite3* db, std::string* why) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK) {
        *why = sqlite3_errmsg(db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The length comes from SQLite and not from a terminator, so a key with a zero byte inside
        // survives. The text is asked for first because that call may convert the value and change
        // its byte count. A NULL gives an empty text of length 0.
        const std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        switch (static_cast<PrefKind>(sqlite3_column_int(stmt, 1))) {
        case PrefKind::Int:
            Put(key, static_cast<int>(sqlite3_column_int64(stmt, 2)));
            break;
        case PrefKind::Float:
            Put(key, static_cast<float>(sqlite3_column_double(stmt, 2)));
            break;
        case PrefKind::String: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2));
            Put(key, std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 2))));
            break;
        }
        default:
            LogWarning("Saved game: skipping key \"" + key + "\" of unknown kind");
            break;
        }
    }
    if (rc != SQLITE_DONE) *why = sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

// Statements go before their connection. Finalizing or closing a null pointer does nothing, so
// this may be called at any time and more than once.
void SqlitePrefStore::Close() {
    for (sqlite3_stmt** stmt : {&m_upsert, &m_delete, &m_deleteAll, &m_begin, &m_commit, &m_rollback}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

// Renames the file and its journals to one common free name, so that they still belong together. A
// missing file counts as success, which lets a restore follow when the save has vanished. False
// means the file is still in place and must not be written over.
bool SqlitePrefStore::MoveAside(std::string_view why) {
    std::error_code ec;
    if (!fs::exists(m_file, ec)) return true;
    const fs::path aside = FreeName(m_file, kDamagedTag, Stamp(GetClock().UtcNowMs()));
    fs::rename(m_file, aside, ec);
    if (ec) {
        LogError("The saved game " + m_file.string() + " is damaged (" + std::string(why) +
                 ") and could not be moved aside: " + ec.message() + "; this session is not saved");
        return false;
    }
    // The journal belongs to the damaged file: it must not be replayed into a restored one.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (fs::exists(WithSuffix(m_file, suffix), ec))
            fs::rename(WithSuffix(m_file, suffix), WithSuffix(aside, suffix), ec);
    }
    LogError("The saved game " + m_file.string() + " is damaged (" + std::string(why) + "); moved aside to " +
             aside.filename().string());
    return true;
}

// Tries the snapshots from newest to oldest and keeps the first that passes the full OpenChecked.
// It works on a copy under the save's own name. Leftover journals are removed before each copy, or
// SQLite could replay them into it.
bool SqlitePrefStore::RestoreNewestSnapshot() {
    for (const fs::path& snapshot : Snapshots()) {
        std::error_code ec;
        for (const char* suffix : {"-wal", "-shm"})
            fs::remove(WithSuffix(m_file, suffix), ec);
        fs::copy_file(snapshot, m_file, fs::copy_options::overwrite_existing, ec);
        std::string why;
        if (!ec && OpenChecked(true, &why) == OpenResult::Ok) {
            const std::string name = snapshot.filename().string();
            // SnapshotIfDue writes this time into the database before copying it, so a snapshot
            // carries its own moment. Without it a stamped name supplies the time; a numbered name
            // has none, so the current time is used and the span comes out as 0.
            int64_t takenMs = ReadMeta("snapshot_utc", -1);
            if (takenMs < 0) {
                const auto order = ParseSnapshotSuffix(name.substr(m_file.filename().string().size() +
                                                                   kSnapshotTag.size()));
                takenMs = order && order->number == 0 ? order->stampMs : GetClock().UtcNowMs();
            }
            // A clock set back since the snapshot would give a negative span, which is raised to
            // 0.
            const int64_t back = std::max<int64_t>(0, (ClampUtcMs(GetClock().UtcNowMs()) - takenMs) / 1000);
            m_notice = StoreNotice{StoreNotice::Kind::Restored, back};
            LogError("The saved game was restored from " + name + ", as it was " + DescribeSpan(back) +
                     " ago: what was played since then is lost");
            return true;
        }
        Close();
        LogWarning("Snapshot " + snapshot.filename().string() +
                   " cannot be used: " + (ec ? ec.message() : why));
        fs::remove(m_file, ec); // our copy only; the snapshot itself stays
    }
    return false;
}

// Lists the usable names newest first, an order that both restoring and thinning out rely on.
// Partial files drop out because their suffix is neither a number nor a stamp.
std::vector<fs::path> SqlitePrefStore::Snapshots() const {
    std::vector<std::pair<SnapshotOrder, fs::path>> found;
    const fs::path folder = m_file.has_parent_path() ? m_file.parent_path() : fs::path(".");
    const std::string prefix = m_file.filename().string() + std::string(kSnapshotTag);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const auto order = ParseSnapshotSuffix(std::string_view(name).substr(prefix.size()));
        if (order && entry.is_regular_file(ec)) found.emplace_back(*order, entry.path());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    std::vector<fs::path> out;
    out.reserve(found.size());
    for (auto& [order, path] : found)
        out.push_back(std::move(path));
    return out;
}

void SqlitePrefStore::RemovePartialSnapshots() {
    const fs::path folder = m_file.has_parent_path() ? m_file.parent_path() : fs::path(".");
    const std::string prefix = m_file.filename().string() + std::string(kSnapshotTag);
    std::error_code ec;
    // Names are gathered first and removed afterwards, so the folder does not change while it is
    // being walked.
    std::vector<fs::path> partial;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > prefix.size() + kPartialSuffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
            name.compare(name.size() - kPartialSuffix.size(), kPartialSuffix.size(), kPartialSuffix) == 0)
            partial.push_back(entry.path());
    }
    for (const fs::path& p : partial) {
        fs::remove(p, ec);
        LogWarning("Removed the half-written snapshot " + p.filename().string());
    }
}

// Gives the fallback when no database is open, the query fails or the key is absent, so callers
// cannot tell these cases apart.
int64_t SqlitePrefStore::ReadMeta(std::string_view key, int64_t fallback) {
    if (!m_db) return fallback;
    sqlite3_stmt* stmt = nullptr;
    int64_t value = fallback;
    if (sqlite3_prepare_v2(m_db, "SELECT value FROM meta WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int64(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return value;
}

// Runs after a successful opening, on content that has just passed the check. A snapshot is due
// when none exists, when its time is unknown, or when the last is at least snapshotAge old.
void SqlitePrefStore::SnapshotIfDue() {
    // Nothing worth keeping yet: a fresh game must never push out the snapshots of a real one.
    if (!m_db || Size() == 0) return;
    const int64_t now = ClampUtcMs(GetClock().UtcNowMs());
    const std::vector<fs::path> existing = Snapshots();
    const int64_t last = ReadMeta("snapshot_utc", -1);
    if (!existing.empty() && last >= 0) {
        const int64_t age = now - last;
        // A snapshot from the future (the clock was set back) counts as due, or it would block new ones.
        if (age >= 0 && age < static_cast<int64_t>(m_options.snapshotAge.count()) * 1000) return;
    }
    // The counter lives in the file and goes past every snapshot beside it, so the newest content always
    // has the highest number whatever the clock said.
    int64_t number = ReadMeta("snapshot_seq", 0);
    const std::string prefix = m_file.filename().string() + std::string(kSnapshotTag);
    for (const fs::path& p : existing) {
        const auto order = ParseSnapshotSuffix(p.filename().string().substr(prefix.size()));
        if (order) number = std::max(number, order->number);
    }
    // With 7 in the file and 000009 beside it, the next number is 10 and the name ends in 000010.
    // This happens after a restore from an older snapshot. The padding is only for reading, as the
    // order compares numbers.
    ++number;
    char name[32];
    std::snprintf(name, sizeof name, "%06lld", static_cast<long long>(number));
    fs::path target = m_file;
    target += std::string(kSnapshotTag) + name;

    std::string why;
    const std::string meta = "INSERT INTO meta (key, value) VALUES ('snapshot_seq', " + std::to_string(number) +
                             "), ('snapshot_utc', " + std::to_string(now) +
                             ") ON CONFLICT (key) DO UPDATE SET value = excluded.value";
    // Both values are stored before the copy is made, so that the snapshot holds its own number
    // and time.
    if (!Exec(m_db, meta.c_str(), &why)) {
        LogWarning("Could not snapshot the saved game: " + why);
        return;
    }
    // Written under a temporary name first, so that a half-written snapshot is never taken for a good one.
    const fs::path partial = WithSuffix(target, kPartialSuffix);
    std::error_code ec;
    // VACUUM INTO refuses a target that already has content.
    fs::remove(partial, ec);
    sqlite3_stmt* stmt = nullptr;
    bool ok = sqlite3_prepare_v2(m_db, "VACUUM INTO ?1", -1, &stmt, nullptr) == SQLITE_OK;
    if (ok) {
        const std::string path = partial.string();
        // SQLITE_TRANSIENT makes SQLite copy the path, since the string ends with this block while
        // the statement is finalized after it.
        sqlite3_bind_text(stmt, 1, path.data(), static_cast<int>(path.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(stmt) == SQLITE_DONE;
    }
    if (!ok) LogWarning("Could not snapshot the saved game: " + std::string(sqlite3_errmsg(m_db)));
    sqlite3_finalize(stmt);
    if (ok) fs::rename(partial, target, ec);
    if (!ok || ec) {
        fs::remove(partial, ec);
        return;
    }
    const std::vector<fs::path> all = Snapshots();
    // The list is newest first, so this drops the tail: with 3 to keep and 5 found, indexes 3 and
    // 4 go. At least one is kept even if the option is 0 or less.
    for (size_t i = static_cast<size_t>(std::max(m_options.keepSnapshots, 1)); i < all.size(); ++i) {
        fs::remove(all[i], ec);
    }
}

// Marks a key for the next commit. Only the key is noted, not the value, so ten changes in a frame
// cost one write of the last value. The flag in m_changed says whether the key is already in
// m_dirty and prevents duplicates there.
void SqlitePrefStore::Record(std::string_view key) {
    // Nothing is recorded for a file this session never writes.
    if (m_inUse || (!m_db && !m_retry)) return;
    auto it = m_changed.find(key);
    if (it == m_changed.end()) it = m_changed.emplace(std::string(key), false).first;
    if (it->second) return;
    it->second = true;
    // m_dirty points into m_changed, so entries there must keep their address as the map grows and
    // must not be erased while listed.
    m_dirty.push_back(&*it);
}

void SqlitePrefStore::SetInt(std::string_view key, int value) {
    StoreCallScope scope;
    MemoryPrefStore::SetInt(key, value);
    Record(key);
}

void SqlitePrefStore::SetFloat(std::string_view key, float value) {
    StoreCallScope scope;
    MemoryPrefStore::SetFloat(key, value);
    Record(key);
}

void SqlitePrefStore::SetString(std::string_view key, std::string_view value) {
    StoreCallScope scope;
    MemoryPrefStore::SetString(key, value);
    Record(key);
}

void SqlitePrefStore::DeleteKey(std::string_view key) {
    StoreCallScope scope;
    MemoryPrefStore::DeleteKey(key);
    // Recorded like a change: Commit finds no value under the key and deletes the row instead.
    Record(key);
}

// Marks from before the clearing are pointless and are dropped. Keys set afterwards are marked
// anew, and since Commit runs the full deletion first, they survive it.
void SqlitePrefStore::DeleteAll() {
    StoreCallScope scope;
    MemoryPrefStore::DeleteAll();
    for (auto* entry : m_dirty)
        entry->second = false;
    m_dirty.clear();
    if (!m_inUse && (m_db || m_retry)) m_clearAll = true;
}

// Writes all pending changes in one transaction, so the file holds either all of them or none. The
// marks are cleared only after COMMIT has succeeded. With nothing pending it returns before
// touching the file, which keeps idle frames cheap.
void SqlitePrefStore::Commit() {
    if (!m_db || (m_dirty.empty() && !m_clearAll)) return;
    auto run = [](sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        // The reset makes the statement ready for its next use, and clearing the bindings drops
        // the pointers into the maps that were bound without a copy.
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE;
    };
    bool ok = run(m_begin);
    if (ok && m_clearAll) ok = run(m_deleteAll);
    for (auto it = m_dirty.begin(); ok && it != m_dirty.end(); ++it) {
        const std::string& key = (*it)->first;
        const PrefValue* value = Find(key);
        sqlite3_stmt* stmt = value ? m_upsert : m_delete;
        // SQLITE_STATIC avoids copying: the key and the value stay unchanged in their maps until
        // run has finished with the statement.
        sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value) {
            sqlite3_bind_int(stmt, 2, static_cast<int>(KindOf(*value)));
            if (const int* i = std::get_if<int>(value)) sqlite3_bind_int(stmt, 3, *i);
            if (const float* f = std::get_if<float>(value)) sqlite3_bind_double(stmt, 3, *f);
            if (const std::string* s = std::get_if<std::string>(value)) {
                sqlite3_bind_text(stmt, 3, s->data(), static_cast<int>(s->size()), SQLITE_STATIC);
            }
        }
        ok = run(stmt);
    }
    if (ok) ok = run(m_commit);
    if (!ok) {
        const std::string why = sqlite3_errmsg(m_db);
        // Some errors make SQLite roll back by itself, and a BEGIN that failed has opened nothing;
        // in both cases autocommit is on and there is nothing to undo. The message is saved first
        // because the rollback would replace it.
        if (!sqlite3_get_autocommit(m_db)) run(m_rollback);
        // The changes stay pending and are tried again with the next commit; one line per failing spell.
        if (!m_commitFailing) LogError("Could not save the game: " + why);
        m_commitFailing = true;
        return;
    }
    if (m_commitFailing) LogInfo("The game is saved again");
    m_commitFailing = false;
    // Only the flags are reset. The entries stay in m_changed, so a key that changes again needs
    // no new one.
    for (auto* entry : m_dirty)
        entry->second = false;
    m_dirty.clear();
    m_clearAll = false;
}

void SqlitePrefStore::RetryWriting() {
    // Counts frames between attempts: with retryFrames at 3, two calls return here and the third
    // tries to open the file. The count is set again before the attempt, so a failure waits as
    // long as before.
    if (--m_framesToRetry > 0) return;
    m_framesToRetry = m_options.retryFrames;
    std::string why;
    if (OpenChecked(false, &why) != OpenResult::Ok) return;
    // Memory holds the whole game as it is now: the file is made to hold exactly that.
    m_retry = false;
    m_clearAll = true;
    for (auto& [key, value] : Values()) {
        (void)value;
        Record(key);
    }
    Commit();
    LogInfo("The saved game " + m_file.string() + " can be written again: everything is saved");
}

void SqlitePrefStore::EndFrame() {
    StoreCallScope scope;
    // While m_retry is set no database is open, so Commit alone would do nothing; reopening has to
    // come first.
    if (m_retry) RetryWriting();
    Commit();
}

void SqlitePrefStore::SaveAll() {
    StoreCallScope scope;
    Commit();
    std::string why;
    // With synchronous=NORMAL a commit in WAL mode is not synced to disk by itself. The checkpoint
    // syncs the journal and moves its content into the main file, and it runs even when Commit had
    // nothing to write.
    if (m_db && !Exec(m_db, "PRAGMA wal_checkpoint(FULL)", &why))
        LogWarning("Could not checkpoint the saved game: " + why);
}

std::optional<StoreNotice> SqlitePrefStore::TakeNotice() {
    std::optional<StoreNotice> notice = m_notice;
    m_notice.reset();
    return notice;
}

} // namespace engine
