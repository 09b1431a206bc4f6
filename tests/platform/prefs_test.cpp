#include "platform/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include <sqlite3.h>

#include "platform/log.h"

namespace tp {
namespace {
namespace fs = std::filesystem;

class PrefStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::TakeWarnings();
    Log::TakeErrors();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("tessaplot-prefs-" + std::to_string(getpid()) + "-" + info->name());
    fs::remove_all(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    Log::SetEcho(true);
  }

  fs::path dir_;
};

TEST_F(PrefStoreTest, StoresOverwritesDeletesAndPersists) {
  {
    PrefStore store(dir_);  // the folder does not exist yet
    EXPECT_EQ(store.GetInt("diamond", 100), 100);
    EXPECT_EQ(store.GetString("p312", "none"), "none");
    EXPECT_FALSE(store.HasKey("diamond"));

    store.SetInt("diamond", 20);
    store.SetInt("diamond", -7'000'000'000);
    store.SetString("p312", "first");
    store.SetString("p312", "second");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    store.DeleteKey("never there");
  }
  PrefStore reopened(dir_);
  EXPECT_EQ(reopened.GetInt("diamond", 100), -7'000'000'000);
  EXPECT_EQ(reopened.GetString("p312"), "second");
  EXPECT_TRUE(reopened.HasKey("diamond"));
  EXPECT_FALSE(reopened.HasKey("gone"));
  EXPECT_EQ(reopened.GetInt("gone", 5), 5);
  EXPECT_TRUE(Log::TakeErrors().empty());
}

TEST_F(PrefStoreTest, OtherKindReadsAsDefaultAndWriteChangesKind) {
  PrefStore store(dir_);
  store.SetString("name", "12");
  store.SetInt("count", 3);
  EXPECT_EQ(store.GetInt("name", -1), -1);
  EXPECT_EQ(store.GetString("count", "def"), "def");

  store.SetInt("name", 4);
  EXPECT_EQ(store.GetInt("name"), 4);
  EXPECT_EQ(store.GetString("name", "def"), "def");
}

TEST_F(PrefStoreTest, KeysAndValuesAreStoredVerbatim) {
  const std::string key = "x'); DROP TABLE prefs; --";
  constexpr char kValue[] = "it's \"quoted\"; DELETE FROM prefs;\n\0tail";
  const std::string value(kValue, sizeof kValue - 1);  // keeps the NUL inside
  {
    PrefStore store(dir_);
    store.SetString(key, value);
    store.SetString("", "empty key");
    store.SetString("p0", "");
  }
  PrefStore store(dir_);
  EXPECT_EQ(store.GetString(key), value);
  EXPECT_EQ(store.GetString(""), "empty key");
  EXPECT_TRUE(store.HasKey("p0"));
  EXPECT_EQ(store.GetString("p0", "def"), "");
}

TEST_F(PrefStoreTest, AllListsEntriesSortedByKey) {
  PrefStore store(dir_);
  store.SetInt("b", 2);
  store.SetString("a", "text");
  store.SetInt("B", 1);
  const std::vector<PrefStore::Entry> all = store.All();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].key, "B");
  EXPECT_FALSE(all[0].isString);
  EXPECT_EQ(all[0].intValue, 1);
  EXPECT_EQ(all[1].key, "a");
  EXPECT_TRUE(all[1].isString);
  EXPECT_EQ(all[1].stringValue, "text");
  EXPECT_EQ(all[2].key, "b");
}

// A write that returned must survive the process being killed right after it.
TEST_F(PrefStoreTest, WriteSurvivesKill) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    PrefStore store(dir_);
    store.SetInt("diamond", 4321);
    store.SetString("p00", "saved attempt");
    const char done[] = "done";
    if (write(fds[1], done, 4) != 4) _exit(1);
    for (;;) pause();
  }
  close(fds[1]);
  char buffer[4] = {};
  ASSERT_EQ(read(fds[0], buffer, 4), 4);
  close(fds[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  PrefStore store(dir_);
  EXPECT_EQ(store.GetInt("diamond"), 4321);
  EXPECT_EQ(store.GetString("p00"), "saved attempt");
}

TEST_F(PrefStoreTest, DamagedFileIsMovedAsideAndStoreStartsFresh) {
  fs::create_directories(dir_);
  {
    std::ofstream garbage(dir_ / "prefs.sqlite3", std::ios::binary);
    garbage << std::string(4096, 'x');
    std::ofstream wal(dir_ / "prefs.sqlite3-wal", std::ios::binary);
    wal << "wal";
  }
  {
    PrefStore store(dir_);
    EXPECT_EQ(store.GetInt("diamond", 100), 100);
    store.SetInt("diamond", 55);
  }
  const std::vector<std::string> warnings = Log::TakeWarnings();
  ASSERT_EQ(warnings.size(), 1u);

  fs::path moved;
  for (const auto& entry : fs::directory_iterator(dir_)) {
    static const std::regex kMovedName(R"(prefs\.sqlite3\.corrupt-\d{8}T\d{6}Z)");
    if (std::regex_match(entry.path().filename().string(), kMovedName)) moved = entry.path();
  }
  ASSERT_FALSE(moved.empty());
  EXPECT_EQ(fs::file_size(moved), 4096u);
  EXPECT_TRUE(fs::exists(moved.string() + "-wal"));
  EXPECT_NE(warnings[0].find(moved.string()), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find((dir_ / "prefs.sqlite3").string()), std::string::npos);

  PrefStore reopened(dir_);
  EXPECT_EQ(reopened.GetInt("diamond"), 55);
  EXPECT_TRUE(Log::TakeWarnings().empty());
}

TEST_F(PrefStoreTest, UnusableFolderFallsBackToMemory) {
  std::ofstream(dir_) << "a file where the folder should be";
  PrefStore store(dir_);
  EXPECT_FALSE(Log::TakeErrors().empty());
  store.SetInt("diamond", 7);
  EXPECT_EQ(store.GetInt("diamond"), 7);
}

// A store whose file cannot be opened for writing (here its log file's name is taken by a folder,
// which fails the same way a read-only or full disk does) still holds the player's progress: it
// is read into memory, plays on from there, and says that it cannot save.
TEST_F(PrefStoreTest, AStoreThatCannotBeWrittenIsReadAndSaysSo) {
  {
    PrefStore store(dir_);
    store.SetInt("diamond", 555);
    store.SetString("garden0", "3,12,-1,O????????,0");
    EXPECT_TRUE(store.CanSave());
  }
  fs::create_directory(dir_ / "prefs.sqlite3-wal");
  {
    PrefStore store(dir_);
    EXPECT_FALSE(store.CanSave());
    EXPECT_EQ(store.GetInt("diamond"), 555);
    EXPECT_EQ(store.GetString("garden0"), "3,12,-1,O????????,0");
    EXPECT_EQ(store.All().size(), 2u);
    store.SetInt("diamond", 600);  // this run goes on with it
    EXPECT_EQ(store.GetInt("diamond"), 600);
    const auto errors = Log::TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("cannot be saved"), std::string::npos) << errors.back();
  }
  fs::remove(dir_ / "prefs.sqlite3-wal");
  EXPECT_EQ(PrefStore(dir_).GetInt("diamond"), 555) << "the file is as it was";
}

// Several integers go in one transaction: when one write fails, none is kept, on disk or in the
// store's memory.
TEST_F(PrefStoreTest, IntegersWrittenTogetherAreAllOrNothing) {
  PrefStore store(dir_);
  store.SetInt("diamond", 300);
  EXPECT_TRUE(store.SetInts({{"diamond", 0}, {"homeunlocked", 1}}));
  EXPECT_EQ(store.GetInt("diamond"), 0);
  EXPECT_EQ(store.GetInt("homeunlocked"), 1);

  store.SetInt("diamond", 300);
  store.WithDatabase([](sqlite3* db) {
    sqlite3_exec(db,
                 "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'seasideunlocked'"
                 " BEGIN SELECT RAISE(ABORT, 'refused'); END",
                 nullptr, nullptr, nullptr);
  });
  EXPECT_FALSE(store.SetInts({{"diamond", 0}, {"seasideunlocked", 1}}));
  EXPECT_EQ(store.GetInt("diamond"), 300);
  EXPECT_FALSE(store.HasKey("seasideunlocked"));
  Log::TakeErrors();
}

// A file that is a store of another shape (a view where the table belongs, a table with other
// columns) holds somebody's progress: it is kept aside, never played over, and the store starts
// empty and writable in its place.
TEST_F(PrefStoreTest, AStoreOfAnotherShapeIsKeptAsideAndTheStoreStartsFresh) {
  const char* shapes[] = {
      "CREATE TABLE saved (key TEXT, value INTEGER); INSERT INTO saved VALUES ('diamond', 260);"
      " CREATE VIEW prefs AS SELECT key, 0 AS kind, value AS int_value, NULL AS text_value FROM saved",
      "CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER); INSERT INTO prefs VALUES ('diamond', 260)",
  };
  for (const char* shape : shapes) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, shape, nullptr, nullptr, nullptr), SQLITE_OK) << shape;
    sqlite3_close(db);
    const auto size = fs::file_size(dir_ / "prefs.sqlite3");
    fs::path kept;
    {
      PrefStore store(dir_);
      kept = store.KeptAs();
      ASSERT_FALSE(kept.empty()) << shape;
      EXPECT_TRUE(store.CanSave());
      EXPECT_FALSE(store.HasKey("diamond"));
      store.SetInt("diamond", 100);
    }
    EXPECT_EQ(fs::file_size(kept), size) << "kept as it was";
    const auto warnings = Log::TakeWarnings();
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find(kept.string()), std::string::npos) << warnings.back();
    PrefStore reopened(dir_);
    EXPECT_EQ(reopened.GetInt("diamond"), 100);
    EXPECT_TRUE(reopened.KeptAs().empty());
    Log::TakeErrors();
  }
}

// A value of a kind this game does not know reads as missing, and no write of its key replaces or
// deletes it.
TEST_F(PrefStoreTest, AValueOfAnUnknownKindIsKept) {
  {
    PrefStore store(dir_);
    store.SetInt("future", 1);
    store.WithDatabase([](sqlite3* db) {
      sqlite3_exec(db, "UPDATE prefs SET kind = 7, text_value = 'later' WHERE key = 'future'", nullptr, nullptr, nullptr);
    });
  }
  PrefStore store(dir_);
  EXPECT_EQ(store.GetInt("future", -1), -1);
  EXPECT_EQ(store.GetString("future", "none"), "none");
  store.SetInt("future", 3);
  store.SetString("future", "x");
  EXPECT_FALSE(store.SetInts({{"future", 4}}));
  store.DeleteKey("future");
  EXPECT_EQ(store.GetInt("future", -1), -1);
  store.WithDatabase([](sqlite3* db) {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT kind, text_value FROM prefs WHERE key = 'future'", -1, &query, nullptr);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(query, 0), 7);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 1)), "later");
    sqlite3_finalize(query);
  });
  EXPECT_FALSE(store.TakeFirstWriteFailure()) << "the store works; that one value is not this game's";
}

}  // namespace
}  // namespace tp
