// Behaviour every preference store shares, checked on the memory store and on the SQLite store (which must
// also give back the same after a reopen).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/MemoryPrefStore.h"
#include "engine/prefs/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// A folder of its own for one test, removed with the object. The process id and the test name make
// the path, so test programs running side by side do not share a file.
class TempFolder {
  public:
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ =
            fs::temp_directory_path() / ("harbour-prefs-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears what a killed run with the same process id may have left, so no test begins with
        // an old prefs.db.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

struct MemoryKind {
    std::unique_ptr<engine::PrefStore> Open() { return std::make_unique<engine::MemoryPrefStore>(); }
    // Memory keeps what it has; "reopening" is the same store.
    engine::PrefStore& Reopen(std::unique_ptr<engine::PrefStore>& store) { return *store; }
};

// folder is declared before file because file's initializer reads folder.path().
struct SqliteKind {
    TempFolder folder;
    fs::path file = folder.path() / "prefs.db";
    std::unique_ptr<engine::PrefStore> Open() { return std::make_unique<engine::SqlitePrefStore>(file); }
    engine::PrefStore& Reopen(std::unique_ptr<engine::PrefStore>& store) {
        store->EndFrame();
        // The old store must be gone before Open runs: a second store on the same file would find
        // it in use and write nothing. References taken before this call are dead afterwards.
        store.reset();
        store = Open();
        return *store;
    }
};

template <typename Kind> class PrefStoreTest : public ::testing::Test {
  protected:
    Kind kind;
    // Declared after kind, so it is built from a ready kind and destroyed first, closing the file
    // before the folder is removed.
    std::unique_ptr<engine::PrefStore> store = kind.Open();
};

using Kinds = ::testing::Types<MemoryKind, SqliteKind>;
TYPED_TEST_SUITE(PrefStoreTest, Kinds);

TYPED_TEST(PrefStoreTest, ValuesKeepTheirKindAndOtherKindsReadAsDefault) {
    engine::PrefStore& s = *this->store;
    s.SetInt("Grade", 7);
    s.SetFloat("Volume", 0.35f);
    s.SetString("Gold", "123456789012345678901234567890");
    s.SetInt("Grade", -2); // the newest value wins

    // Run twice, before and after the reopen, so a kind lost on the way to disk shows up as well
    // as one lost in memory.
    auto check = [](engine::PrefStore* p) {
        EXPECT_EQ(p->GetInt("Grade", 1), -2);
        EXPECT_FLOAT_EQ(p->GetFloat("Volume", 1.0f), 0.35f);
        EXPECT_EQ(p->GetString("Gold", "0"), "123456789012345678901234567890");
        EXPECT_EQ(p->GetInt("Volume", 9), 9) << "a float is not an int";
        EXPECT_EQ(p->GetString("Grade", "none"), "none");
        EXPECT_EQ(p->GetInt("Missing", 5), 5);
        EXPECT_TRUE(p->HasKey("Gold"));
        EXPECT_FALSE(p->HasKey("gold")) << "keys are case-sensitive";
    };
    check(&s);
    check(&this->kind.Reopen(this->store));
}

TYPED_TEST(PrefStoreTest, DeleteKeyAndDeleteAll) {
    engine::PrefStore* s = this->store.get();
    s->SetInt("a", 1);
    s->SetInt("b", 2);
    s->DeleteKey("a");
    s->DeleteKey("never there");
    // The pointer is taken again because the SQLite kind has just destroyed the store it pointed
    // to.
    s = &this->kind.Reopen(this->store);
    EXPECT_FALSE(s->HasKey("a"));
    EXPECT_EQ(s->GetInt("b"), 2);

    s->DeleteAll();
    // A store that wrote the wipe after the frame's values would lose this key.
    s->SetString("after", "kept"); // set in the same frame as the wipe
    s = &this->kind.Reopen(this->store);
    EXPECT_FALSE(s->HasKey("b"));
    EXPECT_EQ(s->GetString("after"), "kept");
}

TYPED_TEST(PrefStoreTest, KeysAndTextsWithAnyCharactersRoundTrip) {
    // The s suffix keeps the NUL: "nul\0inside"s has 10 characters, where a plain literal would
    // stop after 3.
    const std::string keys[] = {
        "it's",
        "say \"hi\"",
        "x'); DROP TABLE prefs; --",
        "LVInfo_{0}_{1}_{2}",
        "percent % and underscore _ and star *",
        "金币_1",
        "tab\tand\nnewline",
        "nul\0inside"s,
        "",
        std::string(5000, 'k'),
    };
    engine::PrefStore* s = this->store.get();
    int n = 0;
    for (const std::string& key : keys)
        s->SetString(key, key + "=" + std::to_string(n++) + "\0end"s);
    s = &this->kind.Reopen(this->store);
    // Counting restarts so that each key meets its own number again: the first value is "it's=0",
    // a NUL, then "end".
    n = 0;
    for (const std::string& key : keys) {
        EXPECT_EQ(s->GetString(key), key + "=" + std::to_string(n++) + "\0end"s) << key;
    }
    EXPECT_FALSE(s->HasKey("nul")) << "a key is not cut at its NUL";
    EXPECT_FALSE(s->HasKey("x"));
}

} // namespace
