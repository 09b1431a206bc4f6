// The data folder: one game at a time on it, and a store there that cannot be written is still
// the player's progress, shown with a note that it cannot be saved.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "platform/folder_lock.h"
#include "platform/prefs.h"
#include "platform/ui.h"
#include "screens/state_manager.h"
#include "screens/state_notification.h"
#include "tests/support/game_fixture.h"
#include "tests/support/run_command.h"

namespace tp::testing {
namespace {

namespace fs = std::filesystem;

TEST(DataFolder, ASecondGameOnTheSameFolderSaysSoAndStops) {
  const fs::path dir = fs::temp_directory_path() / "tessaplot-data-folder-lock";
  fs::remove_all(dir);
  const fs::path script = dir / "quit.script";
  {
    FolderLock first(dir);
    ASSERT_EQ(first.outcome(), FolderLock::Outcome::Held);
    EXPECT_EQ(FolderLock(dir).outcome(), FolderLock::Outcome::TakenByAnother);
    std::ofstream(script) << "quit\n";
    const CommandRun second = RunCommand(std::string("'") + TESSAPLOT_BINARY + "' --headless --script '" +
                                         script.string() + "' --data-dir '" + dir.string() + "' 2>&1");
    EXPECT_EQ(second.status, 3) << second.output;
    EXPECT_NE(second.output.find("already running"), std::string::npos) << second.output;
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite3")) << "the second game touched no store";
  }
  const CommandRun after = RunCommand(std::string("'") + TESSAPLOT_BINARY + "' --headless --script '" +
                                      script.string() + "' --data-dir '" + dir.string() + "' 2>&1");
  EXPECT_EQ(after.status, 0) << "the lock ends with its game: " << after.output;
  fs::remove_all(dir);
}

// A lock that cannot be taken for another reason than a game holding it (here a folder stands
// where the lock file belongs) leaves the game unable to know that it is alone: it reads the
// store, saves nothing, says so to the player and names the lock file in a warning.
TEST(DataFolder, ALockThatCannotBeTakenOpensTheStoreReadOnly) {
  const fs::path dir = fs::temp_directory_path() / "tessaplot-data-folder-no-lock";
  fs::remove_all(dir);
  fs::create_directories(dir / "tessaplot.lock");
  {
    PrefStore store(dir);
    store.SetInt("diamond", 555);
    store.SetInt("firstSplash", 0);
    store.SetInt("finishTut", 1);
  }
  const fs::path dump = dir / "s.json";
  std::ofstream(dir / "run.script") << "wait 5\nsetpref diamond 7\ndump " << dump.string() << "\n";
  const CommandRun run = RunCommand(std::string("'") + TESSAPLOT_BINARY + "' --headless --script '" +
                                    (dir / "run.script").string() + "' --data-dir '" + dir.string() + "' 2>&1");
  ASSERT_EQ(run.status, 0) << run.output;
  nlohmann::json snapshot;
  std::ifstream(dump) >> snapshot;
  EXPECT_EQ(snapshot["popups"], nlohmann::json::array({"NOTIFICATION"}));
  bool named = false;
  for (const std::string warning : snapshot["warnings"])
    named = named || (warning.find((dir / "tessaplot.lock").string()) != std::string::npos &&
                      warning.find("Is a directory") != std::string::npos);
  EXPECT_TRUE(named) << snapshot["warnings"];
  EXPECT_EQ(PrefStore(dir).GetInt("diamond"), 555) << "nothing was written";
  fs::remove_all(dir);
}

class UnwritableStore : public GameFixture {
 protected:
  std::string NotificationText() {
    auto* note = dynamic_cast<StateNotification*>(StateManager::instance()->FindPopupByName("NOTIFICATION"));
    return note && note->Content ? note->Content->text : "";
  }
};

TEST_F(UnwritableStore, TheProgressShowsWithANoteThatItCannotBeSaved) {
  {
    fs::create_directories(dataDir);
    PrefStore store(dataDir);
    for (const auto& [key, value] : {std::pair<const char*, int>{"diamond", 555}, {"firstSplash", 0}, {"finishTut", 1},
                                     {"gardenlevel", 3}})
      store.SetInt(key, value);
  }
  // The store's log file cannot be made: the same failure as a read-only or full disk.
  fs::create_directory(dataDir / "prefs.sqlite3-wal");
  Launch();
  Script("wait 5");
  const nlohmann::json snapshot = runner->Snapshot();
  EXPECT_EQ(snapshot["coins"], 555) << "not a fresh install";
  EXPECT_EQ(snapshot["stars"], 3);
  EXPECT_EQ(snapshot["screen"], "PACKSELECTION");
  EXPECT_EQ(snapshot["popups"], nlohmann::json::array({"NOTIFICATION"}));
  Script("press StateNotification.OnOKClicked\nwait 1");
  EXPECT_EQ(runner->Snapshot()["popups"], nlohmann::json::array());
}

// A store that stops taking writes mid-game (here a trigger refuses them, as a full disk would)
// is said aloud once; the writes after it are still tried and land once the store takes them.
TEST_F(UnwritableStore, TheFirstFailedWriteOfARunShowsTheNoteAndLaterWritesStillLand) {
  Launch([](PrefStore& store) {
    store.SetInt("firstSplash", 0);
    store.SetInt("finishTut", 1);
  });
  Script("wait 5");
  ASSERT_EQ(runner->Snapshot()["popups"], nlohmann::json::array());
  const auto refuseWrites = [&](bool refuse) {
    app->prefs().WithDatabase([&](sqlite3* db) {
      ASSERT_EQ(sqlite3_exec(db,
                             refuse ? "CREATE TRIGGER full BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'full'); END"
                                    : "DROP TRIGGER full",
                             nullptr, nullptr, nullptr),
                SQLITE_OK);
    });
  };
  refuseWrites(true);
  Script("setpref diamond 300\nframes 1");
  EXPECT_EQ(runner->Snapshot()["popups"], nlohmann::json::array({"NOTIFICATION"}));
  Script("wait 1\npress StateNotification.OnOKClicked\nwait 1\nsetpref diamond 400\nframes 1");
  EXPECT_EQ(runner->Snapshot()["popups"], nlohmann::json::array()) << "told once a run";

  refuseWrites(false);
  Script("setpref diamond 500\nframes 1");
  EXPECT_EQ(app->prefs().GetInt("diamond"), 500);
  EXPECT_EQ(PrefStore(dataDir).GetInt("diamond"), 500) << "on disk again";
}

// A store the game cannot read starts the game afresh, but never silently: the player is told once
// where the old one was kept.
TEST_F(UnwritableStore, AStoreThatCannotBeReadIsKeptAndThePlayerToldWhere) {
  fs::create_directories(dataDir);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dataDir / "prefs.sqlite3").c_str(), &db), SQLITE_OK);
  sqlite3_exec(db, "CREATE TABLE saved (key TEXT, v INTEGER); CREATE VIEW prefs AS SELECT * FROM saved", nullptr,
               nullptr, nullptr);
  sqlite3_close(db);
  Launch();
  Script("wait 2\npress SceneLoader.AcceptClicked\nwait 5");
  const fs::path kept = app->prefs().KeptAs();
  ASSERT_FALSE(kept.empty());
  EXPECT_TRUE(fs::exists(kept));
  EXPECT_EQ(runner->Snapshot()["popups"], nlohmann::json::array({"NOTIFICATION"}));
  EXPECT_EQ(NotificationText(), "Your saved game could not be read. It was kept as " + kept.string() + ".");
  Script("press StateNotification.OnOKClicked\nwait 1");
  Launch();
  Script("wait 5");
  EXPECT_EQ(runner->Snapshot()["popups"], nlohmann::json::array()) << "told once";
}

}  // namespace
}  // namespace tp::testing
