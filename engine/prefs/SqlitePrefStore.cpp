#include "engine/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSnapshotTag = ".snapshot-";
constexpr std::string_view kDamagedTag = ".damaged-";
constexpr size_t kStampLength = 15; // YYYYMMDD-HHMMSS

// A UTC moment as YYYYMMDD-HHMMSS: file names that sort by time.
std::string Stamp(int64_t utcMs) {
    const LocalTime t = BreakDown(utcMs, 0);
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
    const int64_t days = DaysFromCivil(num(0, 4), num(4, 2), num(6, 2));
    return ((days * 24 + num(9, 2)) * 60 + num(11, 2)) * 60'000 + num(13, 2) * 1000;
}

// A name beside `file` that is not taken yet: file + tag + stamp, with "-2", "-3" … when needed.
fs::path FreeName(const fs::path& file, std::string_view tag, const std::string& stamp) {
    std::error_code ec;
    fs::path candidate = file;
    candidate += std::string(tag) + stamp;
    for (int n = 2; fs::exists(candidate, ec) || fs::exists(fs::path(candidate.string() + "-wal"), ec); ++n) {
        candidate = file;
        candidate += std::string(tag) + stamp + "-" + std::to_string(n);
    }
    return candidate;
}

fs::path WithSuffix(const fs::path& file, const char* suffix) {
    return fs::path(file.string() + suffix);
}

bool Exec(sqlite3* db, const char* sql, std::string* why) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
    if (why) *why = err ? err : sqlite3_errmsg(db);
    sqlite3_free(err);
    return false;
}

} // namespace

SqlitePrefStore::SqlitePrefStore(fs::path file) : SqlitePrefStore(std::move(file), Options{}) {}

SqlitePrefStore::SqlitePrefStore(fs::path file, Options options)
    : m_file(std::move(file)), m_options(options) {
    StoreCallScope scope;
    std::string why;
    if (OpenChecked(&why)) {
        SnapshotIfDue();
        return;
    }
    if (m_inUse) {
        // Another copy of the game holds the file: it is not damaged and must not be moved.
        LogError("The saved game " + m_file.string() + " is in use (" + why + "); this session is not saved");
        return;
    }
    // A damaged file that stays where it is must not be overwritten by a snapshot or a new store.
    if (!MoveAside(why)) return;
    if (RestoreNewestSnapshot()) return;
    std::string whyNew;
    if (!OpenChecked(&whyNew)) {
        Close();
        LogError("The saved game cannot be kept in " + m_file.string() + " (" + whyNew +
                 "); this session is not saved");
        return;
    }
    LogError("The saved game starts empty in " + m_file.string());
}

SqlitePrefStore::~SqlitePrefStore() {
    StoreCallScope scope;
    Commit();
    Close();
}

bool SqlitePrefStore::OpenChecked(std::string* why) {
    Close();
    m_inUse = false;
    Values().clear();
    std::error_code ec;
    if (m_file.has_parent_path()) fs::create_directories(m_file.parent_path(), ec);
    if (fs::exists(m_file, ec) && !fs::is_regular_file(m_file, ec)) {
        *why = "not a file";
        return false;
    }
    const int rc =
        sqlite3_open_v2(m_file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        *why = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
        Close();
        return false;
    }
    sqlite3_busy_timeout(m_db, 2000);
    if (!QuickCheck(why) || !Exec(m_db, "PRAGMA journal_mode=WAL", why) ||
        !Exec(m_db, "PRAGMA synchronous=NORMAL", why) ||
        !Exec(m_db,
              "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
              "value) WITHOUT ROWID",
              why) ||
        !Prepare(why) || !LoadAll(why)) {
        const int code = sqlite3_errcode(m_db) & 0xFF;
        m_inUse = code == SQLITE_BUSY || code == SQLITE_LOCKED;
        Close();
        Values().clear();
        return false;
    }
    return true;
}

bool SqlitePrefStore::QuickCheck(std::string* why) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) {
        *why = sqlite3_errmsg(m_db);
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
        *why = sqlite3_errmsg(m_db);
        ok = false;
    }
    sqlite3_finalize(stmt);
    return ok;
}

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

bool SqlitePrefStore::LoadAll(std::string* why) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK) {
        *why = sqlite3_errmsg(m_db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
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
    if (rc != SQLITE_DONE) *why = sqlite3_errmsg(m_db);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}

void SqlitePrefStore::Close() {
    for (sqlite3_stmt** stmt : {&m_upsert, &m_delete, &m_deleteAll, &m_begin, &m_commit, &m_rollback}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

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

bool SqlitePrefStore::RestoreNewestSnapshot() {
    for (const fs::path& snapshot : Snapshots()) {
        std::error_code ec;
        for (const char* suffix : {"-wal", "-shm"})
            fs::remove(WithSuffix(m_file, suffix), ec);
        fs::copy_file(snapshot, m_file, fs::copy_options::overwrite_existing, ec);
        std::string why;
        if (!ec && OpenChecked(&why)) {
            LogError("The saved game was restored from " + snapshot.filename().string());
            return true;
        }
        Close();
        LogWarning("Snapshot " + snapshot.filename().string() +
                   " cannot be used: " + (ec ? ec.message() : why));
        fs::remove(m_file, ec); // our copy only; the snapshot itself stays
    }
    return false;
}

std::vector<fs::path> SqlitePrefStore::Snapshots() const {
    std::vector<fs::path> found;
    const fs::path folder = m_file.has_parent_path() ? m_file.parent_path() : fs::path(".");
    const std::string prefix = m_file.filename().string() + std::string(kSnapshotTag);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() == prefix.size() + kStampLength && name.compare(0, prefix.size(), prefix) == 0 &&
            ParseStamp(std::string_view(name).substr(prefix.size())) >= 0 && entry.is_regular_file(ec)) {
            found.push_back(entry.path());
        }
    }
    std::sort(found.begin(), found.end(), [](const fs::path& a, const fs::path& b) { return a > b; });
    return found;
}

void SqlitePrefStore::SnapshotIfDue() {
    if (!m_db) return;
    const int64_t now = GetClock().UtcNowMs();
    const std::vector<fs::path> existing = Snapshots();
    if (!existing.empty()) {
        const std::string name = existing.front().filename().string();
        const int64_t newest = ParseStamp(std::string_view(name).substr(name.size() - kStampLength));
        const int64_t age = now - newest;
        // A snapshot from the future (the clock was set back) counts as due, or it would block new ones.
        if (age >= 0 && age < static_cast<int64_t>(m_options.snapshotAge.count()) * 1000) return;
    }
    fs::path target = m_file;
    target += std::string(kSnapshotTag) + Stamp(now);
    std::error_code ec;
    if (fs::exists(target, ec)) return;
    // Written under a temporary name first, so that a half-written snapshot is never taken for a good one.
    const fs::path partial = WithSuffix(target, ".partial");
    fs::remove(partial, ec);
    sqlite3_stmt* stmt = nullptr;
    bool ok = sqlite3_prepare_v2(m_db, "VACUUM INTO ?1", -1, &stmt, nullptr) == SQLITE_OK;
    if (ok) {
        const std::string path = partial.string();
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
    for (size_t i = static_cast<size_t>(std::max(m_options.keepSnapshots, 1)); i < all.size(); ++i) {
        fs::remove(all[i], ec);
    }
}

void SqlitePrefStore::Record(std::string_view key) {
    if (!m_db) return; // a store without its file has nothing to commit
    if (m_pending.find(key) == m_pending.end()) m_pending.emplace(key);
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
    Record(key);
}

void SqlitePrefStore::DeleteAll() {
    StoreCallScope scope;
    MemoryPrefStore::DeleteAll();
    m_pending.clear();
    m_clearAll = true;
}

void SqlitePrefStore::Commit() {
    if (!m_db || (m_pending.empty() && !m_clearAll)) return;
    auto run = [this](sqlite3_stmt* stmt) {
        const int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return rc == SQLITE_DONE;
    };
    bool ok = run(m_begin);
    if (ok && m_clearAll) ok = run(m_deleteAll);
    for (auto it = m_pending.begin(); ok && it != m_pending.end(); ++it) {
        const std::string& key = *it;
        const PrefValue* value = Find(key);
        sqlite3_stmt* stmt = value ? m_upsert : m_delete;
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
        if (!sqlite3_get_autocommit(m_db)) run(m_rollback);
        // The changes stay pending and are tried again with the next commit; one line per failing spell.
        if (!m_commitFailing) LogError("Could not save the game: " + why);
        m_commitFailing = true;
        return;
    }
    m_commitFailing = false;
    m_pending.clear();
    m_clearAll = false;
}

void SqlitePrefStore::EndFrame() {
    StoreCallScope scope;
    Commit();
}

void SqlitePrefStore::SaveAll() {
    StoreCallScope scope;
    Commit();
    std::string why;
    if (m_db && !Exec(m_db, "PRAGMA wal_checkpoint(FULL)", &why))
        LogWarning("Could not checkpoint the saved game: " + why);
}

} // namespace engine
