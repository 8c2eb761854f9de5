// The saved game on disk: when changes reach the file, and what happens to a file that went bad.
#include "engine/prefs/SqlitePrefStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/prefs/SqliteMemory.h"
#include "tests/engine/prefs/FaultyVfs.h"

namespace {

namespace fs = std::filesystem;
using engine::SqlitePrefStore;

// In milliseconds, the unit the fake clock is moved by.
constexpr int64_t kHour = 3600 * 1000;

// What another reader of the file sees right now: the value stored under key, if any.
std::optional<std::string> ReadFromFile(const fs::path& file, const std::string& key) {
    // A separate read-only connection sees committed data alone, never what a store still holds
    // pending. Read-only also means that a missing file is not created by looking; that, a missing
    // table and a missing row all give nullopt.
    sqlite3* db = nullptr;
    std::optional<std::string> found;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr) ==
            SQLITE_OK) {
            // Bound with its length, so a key holding a NUL is looked up whole.
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) {
                // SQLite turns a stored number into text here, so an int 4 is compared as "4". The
                // result is read as a C string and ends at the first NUL.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
                // A NULL value becomes an empty string, keeping a row that was found apart from no
                // row.
                found = text ? text : "";
            }
        }
        // The statement goes before the connection, which sqlite3_close refuses to close while
        // statements are open. Both calls accept null, so the failed paths come through here too.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return found;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test an empty folder and a clock that moves only when told to, so snapshot ages and
// the stamps in file names can be checked exactly.
class SqlitePrefStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder =
            fs::temp_directory_path() / ("harbour-sqlite-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "prefs.db";
        // Set before any store is opened, since opening already reads the time to stamp a damaged
        // file or decide on a snapshot.
        engine::SetClock(clock);
    }
    void TearDown() override {
        engine::SetClock(nullptr);
        fs::remove_all(folder);
    }

    // Files beside the store whose names hold the tag (".damaged-", ".snapshot-").
    std::vector<fs::path> Beside(const std::string& tag) const {
        // The order of a directory listing is unspecified, so callers check the count or look at
        // every entry. Store::Snapshots is what gives them newest first.
        std::vector<fs::path> found;
        for (const auto& e : fs::directory_iterator(folder)) {
            if (e.path().filename().string().find(tag) != std::string::npos) found.push_back(e.path());
        }
        return found;
    }

    std::shared_ptr<engine::FakeClock> clock =
        std::make_shared<engine::FakeClock>(1'767'225'600'000); // 2026-01-01
    fs::path folder;
    fs::path file;
};

TEST_F(SqlitePrefStoreTest, ChangesReachTheFileOnlyWithEndFrameAndAreReadableAtOnce) {
    SqlitePrefStore store(file);
    store.SetString("Gold", "100");
    store.SetString("Gold", "250");
    store.SetInt("Grade", 2);
    EXPECT_EQ(store.GetString("Gold"), "250") << "readable the moment the setter ran";
    // Gold was set twice and Grade once: three calls, two keys pending.
    EXPECT_EQ(store.PendingCount(), 2u) << "two keys changed, however often";
    EXPECT_EQ(ReadFromFile(file, "Gold"), std::nullopt);

    store.EndFrame();
    EXPECT_EQ(store.PendingCount(), 0u);
    EXPECT_EQ(ReadFromFile(file, "Gold"), "250");
    // A delete waits for EndFrame like any other change, and must then remove the row.
    store.DeleteKey("Gold");
    store.EndFrame();
    EXPECT_EQ(ReadFromFile(file, "Gold"), std::nullopt);
}

// SQLite works in blocks the store keeps and hands out again: values from a byte to past the largest kept
// block (64 KiB), grown and shrunk over many commits, come back whole, in this process and the next.
TEST_F(SqlitePrefStoreTest, ValuesOfEverySizeSurviveTheKeptMemory) {
    // Most sizes sit just around a power of two (15, 16, 17 or 65535, 65537), where a block one
    // size too small would be overrun.
    const size_t sizes[] = {1, 15, 16, 17, 255, 257, 4000, 4097, 65535, 65537, 200000};
    // The letter depends on size and round, so a value left from another round or key is noticed:
    // size 1 gives 'b', 'c' and 'd' in rounds 0, 1 and 2.
    auto value = [](size_t size, int round) { return std::string(size, char('a' + (size + round) % 26)); };
    auto key = [](size_t size) {
        std::string k = std::to_string(size);
        k.insert(k.begin(), 'v');
        return k;
    };
    {
        SqlitePrefStore store(file);
        EXPECT_TRUE(engine::UsePooledSqliteMemory()) << "the first store of the process installs it";
        // Round 0 writes the full sizes, round 1 shrinks every value to one byte, and round 2
        // grows them again into memory that has been freed and handed out before.
        for (int round = 0; round < 3; ++round) {
            for (size_t size : sizes)
                store.SetString(key(size), value(round % 2 ? sizes[0] : size, round));
            store.EndFrame();
        }
        for (size_t size : sizes)
            EXPECT_EQ(ReadFromFile(file, key(size)), value(size, 2)) << size;
    }
    // Opened after the first store has closed, so these values come from the file and not from
    // that store's memory.
    SqlitePrefStore again(file);
    for (size_t size : sizes)
        EXPECT_EQ(again.GetString(key(size)), value(size, 2)) << size;
}

TEST_F(SqlitePrefStoreTest, ACrashLosesOnlyTheFrameInProgress) {
    // The store is created in the child, after the fork, because an SQLite connection must not be
    // carried across one.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Held by a plain pointer so that nothing destroys it: closing a store normally would
        // write the pending frame and hide the loss being tested.
        auto* store = new SqlitePrefStore(file);
        store->SetString("Gold", "500");
        store->EndFrame();
        store->SetString("Gold", "900"); // the frame the crash interrupts
        store->SetInt("Grade", 3);
        // _exit also skips exit handlers and static destructors, so the child does not go on to
        // report test results as a second test program.
        _exit(0); // no destructor, no commit
    }
    int status = 0;
    // Waiting lets the child's hold on the file end before the parent opens it; otherwise the
    // store below could find it in use.
    waitpid(child, &status, 0);
    // A child that died from a signal did not reach _exit, and the checks below would then prove
    // nothing.
    ASSERT_TRUE(WIFEXITED(status));

    SqlitePrefStore store(file);
    EXPECT_EQ(store.GetString("Gold"), "500");
    EXPECT_FALSE(store.HasKey("Grade"));
}

TEST_F(SqlitePrefStoreTest, SaveAllLeavesEverythingInTheMainFile) {
    SqlitePrefStore store(file);
    store.SetString("OfflineDate", "1767225600");
    // Called without an EndFrame before it, so it has to write the pending change as well as empty
    // the journal into the main file. The store stays open, so closing cannot do that work
    // instead.
    store.SaveAll();
    // A copy of the main file alone, without its journal, must hold the value.
    const fs::path copy = folder / "copy.db";
    fs::copy_file(file, copy);
    EXPECT_EQ(ReadFromFile(copy, "OfflineDate"), "1767225600");
}

TEST_F(SqlitePrefStoreTest, AFileThatIsNotADatabaseIsMovedAsideAndTheGameStartsEmpty) {
    { std::ofstream(file) << "Gold=100\nthis is not a database, it only looks like a save\n"; }
    const std::string original = ReadBytes(file);
    // Created before the store, because the damage is found and logged inside the constructor.
    engine::MemoryLogSink log;

    SqlitePrefStore store(file);
    EXPECT_TRUE(store.IsOnDisk());
    EXPECT_FALSE(store.HasKey("Gold"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is damaged"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "starts empty"));
    const auto aside = Beside(".damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), original) << "the bad file is kept as it was";
    // The stamp is the fake clock's start, midnight on 2026-01-01, which has not been moved in
    // this test.
    EXPECT_EQ(aside[0].filename(), "prefs.db.damaged-20260101-000000");

    store.SetInt("Grade", 4); // and the new store works
    store.EndFrame();
    EXPECT_EQ(ReadFromFile(file, "Grade"), "4");
}

TEST_F(SqlitePrefStoreTest, ACorruptedFileIsMovedAsideAndTheNewestSnapshotRestored) {
    {
        SqlitePrefStore store(file); // first open: an empty store is not worth a snapshot
        // No EndFrame follows: closing the store writes the value, and the snapshot taken at the
        // next opening depends on that.
        store.SetString("Gold", "1000");
    }
    ASSERT_EQ(Beside(".snapshot-").size(), 0u);
    // Long enough after the first opening for a snapshot to be due.
    clock->AdvanceMs(2 * kHour);
    {
        // The snapshot is taken while opening, before the next line changes Gold, so it holds 1000
        // and the main file goes on to 2000.
        SqlitePrefStore store(file); // snapshot holding Gold = 1000
        store.SetString("Gold", "2000");
        // Brings 2000 into the main file itself, so the scribbling below hits the newest data and
        // no journal is left to bring it back.
        store.SaveAll();
    }
    ASSERT_EQ(Beside(".snapshot-").size(), 1u);

    // Scribble over everything after the first page: the tables are gone, the header looks fine.
    {
        // Opened for both reading and writing so the file is not cut to nothing; the first 4096
        // bytes have to stay as they were.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096);
        const std::string junk(8192, '\xA5');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    // The snapshot was made at the last opening, so it is now 10 minutes old: 600 seconds in the
    // notice below.
    clock->AdvanceMs(10 * 60 * 1000);
    engine::MemoryLogSink log;
    SqlitePrefStore store(file);

    EXPECT_EQ(store.GetString("Gold"), "1000") << "the newest snapshot's value";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is damaged"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "restored from prefs.db.snapshot-000001, as it was 10 min ago"));
    const auto notice = store.TakeNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(notice->kind, engine::StoreNotice::Kind::Restored);
    EXPECT_EQ(notice->secondsBack, 600);
    EXPECT_FALSE(store.TakeNotice().has_value()) << "told once";
    EXPECT_EQ(Beside(".damaged-").size(), 1u);
    // The restored file is a copy, so a second accident could be mended from the same snapshot.
    EXPECT_EQ(Beside(".snapshot-").size(), 1u) << "restoring keeps the snapshots";
}

TEST_F(SqlitePrefStoreTest, SnapshotsAreTakenWhenDueAndOnlyTheNewestKept) {
    SqlitePrefStore::Options options;
    // Five openings follow. The first finds an empty game and takes none; the next four take
    // snapshots 1 to 4, and pruning leaves 4 and 3.
    options.keepSnapshots = 2;
    for (int open = 0; open < 4; ++open) {
        SqlitePrefStore store(file, options);
        store.SetInt("Opens", open);
        // A little over an hour makes a snapshot due at the next opening, while the half hour
        // further down does not.
        clock->AdvanceMs(kHour + 1000);
    }
    {
        SqlitePrefStore store(file, options);
        const auto snapshots = store.Snapshots();
        ASSERT_EQ(snapshots.size(), 2u);
        // Newest first, and the counter goes on rising after older files are pruned, so a number
        // is not used again here.
        EXPECT_EQ(snapshots[0].filename(), "prefs.db.snapshot-000004");
        EXPECT_EQ(snapshots[1].filename(), "prefs.db.snapshot-000003");
    }
    clock->AdvanceMs(30 * 60 * 1000); // half an hour later: none due
    SqlitePrefStore store(file, options);
    ASSERT_EQ(store.Snapshots().size(), 2u);
    EXPECT_EQ(store.Snapshots()[0].filename(), "prefs.db.snapshot-000004");
}

TEST_F(SqlitePrefStoreTest, AFolderThatCannotHoldTheFileLeavesAWorkingMemoryStore) {
    { std::ofstream(folder / "plain") << "x"; }
    engine::MemoryLogSink log;
    // No folder can be created under a regular file, so neither the database nor its parent can
    // exist.
    SqlitePrefStore store(folder / "plain" / "prefs.db"); // a file where a folder should be
    EXPECT_FALSE(store.IsOnDisk());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "this session is not saved"));
    store.SetInt("Grade", 2);
    // Both saving calls must do nothing harmful without a file, and leave the values readable.
    store.EndFrame();
    store.SaveAll();
    EXPECT_EQ(store.GetInt("Grade"), 2);
}

// Makes a save holding Gold = value with one snapshot of it beside, two hours on.
void MakeSaveWithSnapshot(const fs::path& file, engine::FakeClock& clock, const std::string& value) {
    {
        // Closed at the end of this block, which writes Gold; only the second opening, two hours
        // on, finds something to snapshot.
        SqlitePrefStore store(file);
        store.SetString("Gold", value);
    }
    clock.AdvanceMs(2 * kHour);
    SqlitePrefStore store(file);
    // A failed ASSERT leaves this helper only, and the calling test carries on.
    ASSERT_EQ(store.Snapshots().size(), 1u);
}

// The result is a sound SQLite file without a prefs table, so an integrity check alone would not
// tell it from a save.
void WriteForeignDatabase(const fs::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('shopping list')", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
}

TEST_F(SqlitePrefStoreTest, AnEmptyForeignOrMissingFileBesideASnapshotIsNoNewGame) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*spoil)(const fs::path&);
    } const cases[] = {
        {"a 0-byte file", [](const fs::path& f) { fs::resize_file(f, 0); }},
        {"another program's database", [](const fs::path& f) { fs::remove(f); WriteForeignDatabase(f); }},
        {"no file at all", [](const fs::path& f) { fs::remove(f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder, so the snapshot counter begins at 1 again, while
        // the clock simply runs on.
        fs::remove_all(folder);
        fs::create_directories(folder);
        MakeSaveWithSnapshot(file, *clock, "1000");
        // Removes the journal files, so that the spoiled main file and the snapshot are all the
        // store has to go by.
        for (const char* suffix : {"-wal", "-shm"}) fs::remove(fs::path(file.string() + suffix));
        c.spoil(file);
        engine::MemoryLogSink log;
        {
            SqlitePrefStore store(file);
            EXPECT_EQ(store.GetString("Gold"), "1000") << "restored from the snapshot";
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "restored from prefs.db.snapshot-000001"));
        }
        // Later launches hours apart keep the snapshot of the real game.
        for (int launch = 0; launch < 3; ++launch) {
            // Two hours make a snapshot due at every launch. Had the game come up empty, these
            // launches would be the ones to push the real snapshot out.
            clock->AdvanceMs(2 * kHour);
            SqlitePrefStore store(file);
            EXPECT_EQ(store.GetString("Gold"), "1000");
        }
        for (const fs::path& snapshot : Beside(".snapshot-"))
            EXPECT_EQ(ReadFromFile(snapshot, "Gold"), "1000") << snapshot.filename() << " is of the real game";
    }
}

TEST_F(SqlitePrefStoreTest, AForeignDatabaseIsNeverWrittenIntoAndAnEmptyGameIsNeverSnapshotted) {
    WriteForeignDatabase(file);
    {
        SqlitePrefStore store(file);
        EXPECT_EQ(Beside(".damaged-").size(), 1u) << "someone else's file is put aside as it was";
    }
    // A snapshot would be due each time; it is the lack of any value that prevents it.
    for (int launch = 0; launch < 3; ++launch) {
        clock->AdvanceMs(2 * kHour);
        SqlitePrefStore store(file);
    }
    EXPECT_TRUE(Beside(".snapshot-").empty()) << "nothing to keep in an empty game";
}

TEST_F(SqlitePrefStoreTest, SnapshotsAreOrderedByTheirCounterWhateverTheClockSaid) {
    // An older build named its snapshots by the clock; such a name counts as older than any numbered one.
    {
        SqlitePrefStore store(file);
        store.SetString("Gold", "1");
    }
    // Sorted as text, this name would come after every numbered snapshot, and it holds Gold = 1,
    // so using it for the restore would show.
    fs::copy_file(file, folder / "prefs.db.snapshot-99991231-235959");
    clock->AdvanceMs(365LL * 24 * kHour); // a year ahead
    {
        SqlitePrefStore store(file); // snapshot 1: Gold = 1
        store.SetString("Gold", "2");
    }
    // The clock ends up three hours after the start, almost a year before snapshot 1 was taken. A
    // snapshot dated in the future must not stop the next one from being due.
    clock->AdvanceMs(-365LL * 24 * kHour + 3 * kHour); // and back
    {
        SqlitePrefStore store(file); // snapshot 2: Gold = 2 (the newest content, taken at an earlier hour)
        store.SetString("Gold", "3");
        store.SaveAll();
    }
    // Truncated and replaced by text, so the next opening has to choose a snapshot.
    std::ofstream(file, std::ios::trunc) << "scribbled over";
    engine::MemoryLogSink log;
    SqlitePrefStore store(file);
    EXPECT_EQ(store.GetString("Gold"), "2") << "the highest counter, not the latest stamp";
    const auto all = store.Snapshots();
    ASSERT_EQ(all.size(), 2u) << "the stamped one was pruned as the oldest";
    EXPECT_EQ(all[0].filename(), "prefs.db.snapshot-000002");
}

// The unfinished name also contains ".snapshot-000007", so a search by that tag alone would list
// it and could restore half a copy.
TEST_F(SqlitePrefStoreTest, AHalfWrittenSnapshotIsClearedAtTheNextOpen) {
    { std::ofstream(folder / "prefs.db.snapshot-000007.partial") << "half a copy"; }
    engine::MemoryLogSink log;
    SqlitePrefStore store(file);
    EXPECT_TRUE(Beside(".partial").empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "half-written snapshot"));
    EXPECT_TRUE(store.Snapshots().empty()) << "it was never taken for a snapshot";
}

// Runs the store on a file layer whose failures the test switches on and off, with retries close
// enough together to be reached in a few frames.
class UnwritableSaveTest : public SqlitePrefStoreTest {
  protected:
    void SetUp() override {
        SqlitePrefStoreTest::SetUp();
        // Done before any store opens, because options.vfs refers to this file layer by name.
        harbour_test::FaultyVfs::Install();
        options.vfs = "faulty";
        options.retryFrames = 3;
    }
    void TearDown() override {
        // The mode is shared by the whole process, so it goes back to Normal before the next test
        // opens a store.
        harbour_test::FaultyVfs::SetMode(harbour_test::FaultyVfs::Mode::Normal);
        SqlitePrefStoreTest::TearDown();
    }
    SqlitePrefStore::Options options;
};

TEST_F(UnwritableSaveTest, AFullDiskOrReadOnlyFolderKeepsTheSavePlaysFromItAndSavesWhenItCan) {
    for (auto mode : {harbour_test::FaultyVfs::Mode::Full, harbour_test::FaultyVfs::Mode::ReadOnly}) {
        SCOPED_TRACE(mode == harbour_test::FaultyVfs::Mode::Full ? "full disk" : "read-only folder");
        fs::remove_all(folder);
        fs::create_directories(folder);
        {
            SqlitePrefStore store(file, options);
            store.SetString("Gold", "1000");
            store.SaveAll();
        }
        // Read once the store has closed, so later differences can only come from the failing
        // session.
        const std::string before = ReadBytes(file);
        harbour_test::FaultyVfs::SetMode(mode);
        engine::MemoryLogSink log;
        {
            SqlitePrefStore store(file, options);
            EXPECT_FALSE(store.IsOnDisk());
            EXPECT_EQ(store.GetString("Gold"), "1000") << "plays on from the file";
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be written"));
            EXPECT_EQ(store.TakeNotice().value_or(engine::StoreNotice{}).kind, engine::StoreNotice::Kind::Unsaved);
            EXPECT_TRUE(Beside(".damaged-").empty()) << "a good file is not moved aside";
            EXPECT_EQ(ReadBytes(file), before);

            store.SetString("Gold", "1500");
            // Ten frames with retryFrames at 3 go through several failed attempts, and none of
            // them may drop the pending value.
            for (int frame = 0; frame < 10; ++frame) store.EndFrame(); // tried and failed, the game goes on
            EXPECT_EQ(store.GetString("Gold"), "1500");
            EXPECT_EQ(ReadFromFile(file, "Gold"), "1000");

            harbour_test::FaultyVfs::SetMode(harbour_test::FaultyVfs::Mode::Normal); // room again
            // Four frames are one more than retryFrames, so an attempt falls among them wherever
            // the count stood.
            for (int frame = 0; frame < 4; ++frame) store.EndFrame();
            EXPECT_TRUE(store.IsOnDisk());
            EXPECT_EQ(ReadFromFile(file, "Gold"), "1500") << "everything written once it can be";
        }
        SqlitePrefStore again(file, options);
        EXPECT_EQ(again.GetString("Gold"), "1500");
    }
}

TEST_F(SqlitePrefStoreTest, ASecondCopyOfTheGameReadsTheSaveButNeverWritesIt) {
    SqlitePrefStore first(file);
    first.SetString("Gold", "100");
    first.SetInt("Level", 3);
    // Committed before the second store opens, since that one can only read what has reached the
    // file.
    first.EndFrame();

    engine::MemoryLogSink log;
    {
        SqlitePrefStore second(file);
        EXPECT_TRUE(second.IsInUseElsewhere());
        EXPECT_EQ(second.GetString("Gold"), "100") << "it shows the same game";
        EXPECT_EQ(second.TakeNotice().value_or(engine::StoreNotice{}).kind, engine::StoreNotice::Kind::InUse);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "in use by another copy of the game"));
        // The second copy may change its own values in memory; neither EndFrame, SaveAll nor
        // closing may carry them to the file.
        second.SetString("Gold", "999999");
        second.EndFrame();
        second.SaveAll();
    }
    // Shows that the first store still owns the file after the second has come and gone.
    first.SetInt("Level", 4);
    first.EndFrame();
    EXPECT_EQ(ReadFromFile(file, "Gold"), "100") << "no key of the second copy reached the file";
    EXPECT_EQ(ReadFromFile(file, "Level"), "4");
}

} // namespace
