// The saved attempt: its record, when it is written, how it is restored, damaged records, and
// the restart.
#include <gtest/gtest.h>

#include <fstream>

#include "play/game_controller.h"
#include "play/saved_game.h"
#include "play/state_game.h"
#include "platform/prefs.h"
#include "tests/play/play_fixture.h"

namespace tp::testing {
namespace {

TEST(SavedGameRecord, FormatsFiveFieldsAndRoundsSecondsHalfToEven) {
  EXPECT_EQ(SavedGame::Format(2, 95.4, -1, "OO??", false), "2,95,-1,OO??,0");
  EXPECT_EQ(SavedGame::Format(1, 94.5, -1, "x", true), "1,94,-1,x,1");
  EXPECT_EQ(SavedGame::Format(3, 95.5, -1, "x", false), "3,96,-1,x,0");
  const auto game = SavedGame::Parse("2,95,7,OO??,0", {2, 2});
  ASSERT_TRUE(game);
  EXPECT_EQ(game->liveBalance, 2);
  EXPECT_EQ(game->durationSeconds, 95);
  EXPECT_EQ(game->stateMap, "OO??");
  EXPECT_FALSE(game->IsHeartless()) << "field 2 may be any integer";
}

TEST(SavedGameRecord, ADamagedRecordReadsAsNone) {
  for (const char* record : {"", "2,95,-1,OO??", "2,95,-1,OO??,0,1", "two,95,-1,OO??,0", "2,9.5,-1,OO??,0",
                             "2,95,-1,OO??,live", "0,95,-1,OO??,0", "4,95,-1,OO??,0", "2,95,-1,OO?,0",
                             "2,95,-1,OO?z,0", "2,95,-1,OO??? ,0"})
    EXPECT_FALSE(SavedGame::Parse(record, {2, 2})) << record;
}

const std::vector<std::string> kCorner = {"##.", "#..", "..#"};

class SavedAttempt : public PlayFixture {
 protected:
  std::string Record() { return app->prefs().GetString("test0"); }
  void Relaunch(const std::string& extraPrefs = "") {
    runner.reset();
    app.reset();
    LaunchPack({kCorner}, extraPrefs);
  }
};

TEST_F(SavedAttempt, GoingToTheBackgroundSavesTheAttemptAndTheNextStartResumesIt) {
  LaunchPack({kCorner});
  Script("tapcell 0 2\nwait 1.5\ntapcell 0 0\nwait 100\nbackground");
  const std::string record = Record();
  EXPECT_EQ(record.substr(0, 2), "2,");
  EXPECT_TRUE(record.ends_with(",-1,O?????x??,0")) << record;
  const int seconds = std::stoi(record.substr(2));
  EXPECT_GE(seconds, 100);

  Relaunch("setpref liveMode 0\n");
  EXPECT_EQ(Level()["mode"], "live") << "the record keeps its mode";
  EXPECT_EQ(Level()["lives"], 2);
  EXPECT_EQ(Cells(), "O??" "???" "x??");
  EXPECT_GE(Controller().LevelDurationTime(), static_cast<float>(seconds)) << "the clock goes on";
  Script("wait 1");  // the hearts kept have popped in over their slots
  const StateGame& screen = *Controller().stateGame;
  EXPECT_FLOAT_EQ(screen.HeartBackgrounds[2]->color.a, 1.0f) << "the lost heart shows its empty slot";
  EXPECT_FLOAT_EQ(screen.HeartBackgrounds[0]->color.a, 0.0f);

  // A restart takes the current setting and a fresh board, and leaves the record alone.
  Controller().Restart();
  EXPECT_EQ(Level()["mode"], "classic");
  EXPECT_EQ(Level()["lives"], 3);
  EXPECT_EQ(Cells(), std::string(9, '?'));
  EXPECT_EQ(Record(), record);
}

// A saved attempt names the picture it was made on and resumes on that picture only; a record
// that names none (saved before) resumes as it always did.
TEST_F(SavedAttempt, AnAttemptResumesOnlyOnThePictureItWasMadeOn) {
  LaunchPack({kCorner});
  Script("wait 1.5\ntapcell 0 0\nwait 1\nbackground");
  EXPECT_EQ(app->prefs().GetString("test0picture"), "01a Level");
  EXPECT_TRUE(Record().ends_with(",-1,O????????,0")) << Record();
  Relaunch();
  EXPECT_EQ(Cells(), "O??" "???" "???");
  const std::string record = Record();
  Relaunch("setpref test0picture \"01a Another\"\n");
  EXPECT_EQ(Cells(), std::string(9, '?')) << "made on another picture";
  EXPECT_EQ(Record(), record) << "the record itself stays";

  runner.reset();
  app.reset();
  {
    PrefStore store(dataDir);  // a record saved before records named their picture
    store.SetString("test0", record);
    store.DeleteKey("test0picture");
  }
  LaunchPack({kCorner});
  EXPECT_EQ(Cells(), "O??" "???" "???") << "a record that names no picture";
}

// A level whose picture cannot be read keeps its place: the pack still counts it, the next level
// skips it, and the levels after it keep their numbers.
TEST_F(SavedAttempt, AnUnreadablePictureKeepsItsLevelsPlace) {
  LaunchPack({{"#"}, {"#"}, {"#"}, {"#"}});
  std::ofstream(packsDir / "01 Test" / "02a Level.png") << "not a picture";
  Relaunch("setpref testlevel 1\n");
  EXPECT_EQ(Level()["index"], 2) << "the unreadable second level is skipped";
  nlohmann::json packs = runner->Snapshot()["packs"];
  ASSERT_FALSE(packs.empty());
  Script("tapcell 0 0\nwait 1.05");
  EXPECT_EQ(runner->Snapshot()["prefs"]["testlevel"], 3);
  runner.reset();
  app.reset();
  Launch();
  Script("wait 4");
  EXPECT_EQ(runner->Snapshot()["packs"][0]["progress"], "3/4");
}

TEST_F(SavedAttempt, NothingIsSavedAfterTheFinishOrWithoutLives) {
  LaunchPack({kCorner});
  for (const char* square : {"0 2", "1 2", "2 1"}) Script(std::string("tapcell ") + square + "\nwait 1.4");
  const std::string lastLife = Record();
  EXPECT_TRUE(lastLife.starts_with("1,")) << "the last move with a life left was kept: " << lastLife;
  Script("background\nforeground");
  EXPECT_EQ(Record(), lastLife) << "no lives";

  Relaunch();
  Script("tapcell 0 0\ntapcell 1 0\ntapcell 0 1\nwait 1.1");
  const std::string beforeFinish = Record();
  EXPECT_TRUE(beforeFinish.ends_with(",-1,OOxOxxxx?,0")) << beforeFinish;  // lines done are crossed
  Script("tapcell 2 2");
  ASSERT_EQ(Level()["result"], true);
  Script("wait 1.1\nbackground");
  EXPECT_EQ(Record(), beforeFinish) << "finished";
}

// A player whose app is killed (a closed browser, a flat battery) keeps the moves made up to a
// second before: each stroke is kept once it ends, at most once a second.
TEST_F(SavedAttempt, EachStrokeIsKeptOnceItEndsAtMostOnceASecond) {
  LaunchPack({kCorner});
  Down(0, 0);
  Script("wait 2");
  EXPECT_EQ(Record(), "") << "not while the finger is down";
  Up(0, 0);
  EXPECT_TRUE(Record().ends_with(",-1,O????????,0")) << Record();
  Script("tapcell 1 0\nframes 2");
  EXPECT_TRUE(Record().ends_with(",-1,O????????,0")) << "the next second: " << Record();
  Script("wait 1");
  const std::string kept = Record();
  EXPECT_TRUE(kept.ends_with(",-1,OOx?x??x?,0")) << kept;  // the finished row and column are crossed
  Script("wait 3");
  EXPECT_EQ(Record(), kept) << "no move, no write";
}

TEST_F(SavedAttempt, ADamagedRecordStartsAfreshAndStaysAsItWasUntilTheNextSave) {
  LaunchPack({kCorner}, "setpref test0 \"3,12,-1,O?,0\"\n");  // a map for another size
  EXPECT_EQ(Cells(), std::string(9, '?'));
  EXPECT_EQ(Level()["lives"], 3);
  const nlohmann::json warnings = runner->Snapshot()["warnings"];
  bool named = false;
  for (const auto& w : warnings) named = named || w.get<std::string>().find("test0") != std::string::npos;
  EXPECT_TRUE(named) << warnings.dump();
  EXPECT_EQ(Record(), "3,12,-1,O?,0");
  Script("tapcell 0 0\nbackground");
  EXPECT_TRUE(Record().starts_with("3,")) << Record();
  EXPECT_TRUE(Record().ends_with(",-1,O????????,0")) << Record();
}

TEST_F(SavedAttempt, ARecordWithOneLifeResumesWithOneHeart) {
  LaunchPack({kCorner}, "setpref test0 \"1,5,-1,?????????,1\"\n");
  EXPECT_EQ(Level()["mode"], "classic");
  EXPECT_EQ(Level()["lives"], 1);
  const StateGame& screen = *Controller().stateGame;
  EXPECT_FLOAT_EQ(screen.HeartBackgrounds[1]->color.a, 1.0f);
  EXPECT_FLOAT_EQ(screen.HeartBackgrounds[2]->color.a, 1.0f);
}

// Live mode corrects every wrong move at once, so a live record with a painted empty square or a
// crossed solid one is damaged; classic mode keeps wrong squares, so the same board resumes.
TEST_F(SavedAttempt, ALiveRecordLiveModeCannotReachIsDamaged) {
  struct Case {
    const char* record;
    bool restored;
  };
  for (const Case& c : {Case{"3,12,-1,OOO??????,0", false} /* the empty square (2, 0) painted */,
                        Case{"3,12,-1,x????????,0", false} /* the solid square (0, 0) crossed */,
                        Case{"3,12,-1,OOO??????,1", true}}) {
    Relaunch(std::string("setpref test0 \"") + c.record + "\"\n");
    bool named = false;
    const nlohmann::json warnings = runner->Snapshot()["warnings"];
    for (const auto& w : warnings) named = named || w.get<std::string>().find("test0 is damaged") != std::string::npos;
    EXPECT_EQ(named, !c.restored) << c.record << " " << warnings.dump();
    EXPECT_EQ(Cells() != std::string(9, '?'), c.restored) << c.record << " " << Cells();
    EXPECT_EQ(Record(), c.record) << "the stored text stays as it was";
  }
}

// At a live start auto-fill crosses squares one by one through the normal update path; a board
// that is already complete then reports every crossing, and must count as finished once.
TEST_F(SavedAttempt, ABoardCompleteAtTheStartFinishesTheLevelOnce) {
  struct Case {
    std::vector<std::string> picture;
    const char* record;
  };
  for (const Case& c : {Case{kCorner, "3,12,-1,OO?O????O,0"} /* every solid square painted */,
                        Case{{"...", "...", "..."}, ""} /* no solid square at all */}) {
    runner.reset();
    app.reset();
    std::filesystem::remove_all(dataDir);
    LaunchPack({c.picture, kCorner}, c.record[0] ? std::string("setpref test0 \"") + c.record + "\"\n" : "");
    Script("wait 3");
    const nlohmann::json snapshot = runner->Snapshot();
    EXPECT_EQ(snapshot["prefs"].value("testlevel", 0), 1) << c.record;
    EXPECT_EQ(snapshot["stars"], 1) << c.record;
    int autoFills = 0;
    for (const auto& w : snapshot["warnings"]) autoFills += w == "Auto fill";
    EXPECT_LE(autoFills, 1) << "logged at most once a level";
  }
}

}  // namespace
}  // namespace tp::testing
