// The game binary as a script harness: statuses, snapshot, error messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>

#include "tests/support/run_command.h"

namespace {

namespace fs = std::filesystem;

using RunResult = tp::testing::CommandRun;

// Runs the binary as a separate process, so a test sees only its exit status, its output and the
// files it leaves. Each test has a temporary folder of its own, holding the scripts, the dumps and
// the game's data. Throughout, status 0 means the script ran to its end, 1 that a step failed
// while running, and 2 that the script could not be read or a line was refused.
class Harness : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    // The test's name keeps tests running side by side out of each other's folders. Clearing the
    // folder first removes what an interrupted run left behind.
    dir = fs::temp_directory_path() /
          ("tessaplot-harness-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // The temporary stream closes at the end of its statement, so the text is on disk before the
  // path is handed to the game. Writing the same name again replaces the old text.
  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return dir / name;
  }

  // Every call within a test uses the same data folder, so preferences stored by one run are there
  // for the next. `options` is left unquoted so that it can hold several.
  RunResult RunScript(const fs::path& script, const std::string& options = "") {
    return tp::testing::RunCommand(std::string("'") + TESSAPLOT_BINARY + "' --headless --script '" + script.string() +
                                   "' --data-dir '" + (dir / "data").string() + "' " + options + " 2>&1");
  }
};

// A # starts a comment only outside quotes: "a # b" must be stored whole, while the text after 250
// is dropped.
TEST_F(Harness, ScriptOfWaitSetprefExpectAndDumpRunsToItsEnd) {
  const fs::path dump = dir / "the snapshot.json";  // file names may hold spaces
  const RunResult run = RunScript(Write("ok.script",
                                  "# a comment line\n"
                                  "wait 0.5\n"
                                  "setpref diamond 250   # trailing comment\n"
                                  "setpref gameData \"a # b\"\n"
                                  "frames 3\n"
                                  "expect prefs {\"diamond\":250,\"gameData\":\"a # b\"}\n"
                                  "dump " + dump.string() + "\n"));
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream in(dump);
  const auto snapshot = nlohmann::json::parse(in);
  EXPECT_EQ(snapshot["prefs"]["diamond"], 250);
  for (const char* key : {"sounds", "haptics", "urls", "warnings", "errors"})
    EXPECT_TRUE(snapshot[key].is_array()) << key;
}

// The quit on the third line would end the run with status 0, so status 1 shows that the script
// stopped at the failed expect.
TEST_F(Harness, FailedExpectStopsWithStatusOneNamingTheLine) {
  const RunResult run = RunScript(Write("fail.script", "setpref diamond 5\nexpect prefs {\"diamond\":6}\nquit\n"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("fail.script:2"), std::string::npos) << run.output;
}

TEST_F(Harness, BadLinesFailWithStatusTwoBeforeAnythingRuns) {
  struct Case {
    const char* script;
    const char* mention;
  };
  const Case cases[] = {
      {"wait 1\njump 3 4\n", ":3: unknown command 'jump'"},
      {"tap 10\n", ":2: tap takes 2 argument(s)"},
      {"wait soon\n", "'soon' is not a number"},
      {"key ENTER\n", "unknown key 'ENTER'"},
      {"setpref diamond lots\n", "integer or a \"quoted\" string"},
      {"press OnClicked\n", "Class.Handler"},
      {"press A.B first\n", "press N must be 0 or more"},
      {"press A.B -1\n", "press N must be 0 or more"},
      {"utc tomorrow\n", "utc needs YYYY-MM-DDTHH:MM:SSZ"},
      {"utc 2021-02-30T12:00:00Z\n", "utc needs"},
      {"utc 2021-03-15 12:00:00\n", "utc takes 1 argument"},
      {"level garden first\n", "level needs PACKID INDEX"},
  };
  for (const Case& c : cases) {
    const RunResult run = RunScript(Write("bad.script", std::string("setpref marker 1\n") + c.script));
    EXPECT_EQ(run.status, 2) << c.script;
    EXPECT_NE(run.output.find(c.mention), std::string::npos) << run.output;
  }
  // Nothing ran: the first line's preference was never written.
  const RunResult check = RunScript(Write("check.script", "expect prefs {}\n"));
  EXPECT_EQ(check.status, 0) << check.output;
}

TEST_F(Harness, AScriptThatIsNoFileIsAClearError) {
  fs::create_directories(dir / "folder.script");
  // Each kind of path gets its own reason: one that is missing, one that is a folder, and a device
  // that exists but is neither.
  const std::pair<fs::path, const char*> cases[] = {
      {dir / "nowhere.script", "(no such file)"},
      {dir / "folder.script", "(a folder, not a file)"},
      {"/dev/null", "(not a regular file)"},
  };
  for (const auto& [script, why] : cases) {
    const RunResult run = RunScript(script);
    EXPECT_EQ(run.status, 2) << script;
    EXPECT_NE(run.output.find("cannot read the script " + script.string() + " " + why), std::string::npos) << run.output;
  }
}

TEST_F(Harness, PressWithoutSuchAButtonFails) {
  const RunResult run = RunScript(Write("press.script", "press Nothing.OnNothing\n"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("no shown button is bound to Nothing.OnNothing"), std::string::npos) << run.output;
}

// N counts from 0. With a single hint button on the board, 0 presses it and 1 fails with status 1,
// the message giving how many were reachable.
TEST_F(Harness, PressNCountsReachableButtonsAndLevelRefusesWhatIsNotInTheCatalogue) {
  // The two preferences and the wait bring the game past its first start before the level is
  // opened.
  const std::string start = "setpref firstSplash 0\nsetpref finishTut 1\nwait 4\nlevel garden 0\nwait 1\n";
  RunResult run = RunScript(Write("press.script", start + "press GameController.ToggleHint 0\ndump " + (dir / "s.json").string() + "\n"));
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream in(dir / "s.json");
  EXPECT_EQ(nlohmann::json::parse(in)["level"]["hint"], true);
  run = RunScript(Write("second.script", start + "press GameController.ToggleHint 1\n"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("only 1 reachable button(s) are bound to GameController.ToggleHint"), std::string::npos)
      << run.output;
  // These lines are well formed but name a pack or index that doesn't exist, and they end with
  // status 2, unlike a press that finds no button.
  for (const char* line : {"level nowhere 0\n", "level garden 12\n", "level garden -2\n"}) {
    run = RunScript(Write("level.script", start + line));
    EXPECT_EQ(run.status, 2) << line << run.output;
  }
}

// The clock is set to 12:01:40 and the stored event is at 12:00:00, so the label reads 100, and
// 102 after two more seconds. Before the preference is set it reads 0. The 30 frames let the label
// pick up the new value while staying within the same whole second.
TEST_F(Harness, DeveloperLabelShowsTheWholeSecondsSinceTheFreeCoinEventOnlyWithDeveloper) {
  // 2021-03-15 12:00:00 UTC in the stored date encoding.
  const std::string script =
      "utc 2021-03-15T12:01:40Z\n"
      "frames 1\n"
      "expect debug {\"freeCoin\":0}\n"
      "setpref FreeCoin \"5249200082427387904\"\n"
      "frames 30\n"
      "expect debug {\"freeCoin\":100}\n"
      "wait 2\n"
      "expect debug {\"freeCoin\":102}\n";
  RunResult run = RunScript(Write("debug.script", script), "--developer");
  EXPECT_EQ(run.status, 0) << run.output;
  // The same data folder still holds FreeCoin from the first run, yet without --developer the
  // field is absent altogether. The message is checked because a wrong value would also give
  // status 1.
  run = RunScript(Write("plain.script", "frames 1\nexpect debug {\"freeCoin\":0}\n"));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("the snapshot has no field 'debug'"), std::string::npos) << run.output;
}

}  // namespace
