// The game binary's command line: what it stores, what it refuses, and starting with no display.
#include "app/options.h"

#include <gtest/gtest.h>

#include "tests/support/run_command.h"
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace tp {
namespace {

// Builds a main-style argument list for ParseOptions. The program name goes in first, because real
// options start at index 1. The insert has to come before the pointers are gathered, since it can
// move the strings and leave earlier pointers dangling. `args` is taken by value so the characters
// are writable and outlive the call; argv holds exactly argc pointers, with no null entry after
// them.
std::optional<Options> Parse(std::vector<std::string> args, std::string& error) {
  args.insert(args.begin(), "tessaplot");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

// A setting splits at its first equals sign, so "title=A=B" gives the key "title" and the value
// "A=B". "empty=" is accepted with an empty value, while "noequals" and "=5" are refused further
// down.
TEST(CommandLine, StoresTheLevelRemoteConfigSettingsAndDeveloperSwitch) {
  std::string error;
  const auto options = Parse({"--developer", "--level", "garden:3", "--remote-config", "https://example.org/rc.json",
                              "--setting", "hintPrice=50", "--setting", "title=A=B", "--setting", "empty="},
                             error);
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(options->developer);
  ASSERT_TRUE(options->level);
  EXPECT_EQ(options->level->pack, "garden");
  EXPECT_EQ(options->level->index, 3);
  EXPECT_EQ(options->remoteConfig, "https://example.org/rc.json");
  // The whole vector is compared, so repeated --setting options must be kept in the order they
  // were given.
  const std::vector<std::pair<std::string, std::string>> settings = {
      {"hintPrice", "50"}, {"title", "A=B"}, {"empty", ""}};
  EXPECT_EQ(options->settings, settings);

  // An index of -1 is the one negative value accepted; "garden:-2" is among the refused values
  // below.
  const auto plain = Parse({"--level", "p1:-1"}, error);
  ASSERT_TRUE(plain) << error;
  EXPECT_FALSE(plain->developer) << "the developer keys are off unless asked for";
  EXPECT_EQ(plain->level->index, -1) << "the next playable level";
  EXPECT_FALSE(Parse({}, error)->level);
}

TEST(CommandLine, SizesTheWindowOrTheHeadlessScreen) {
  std::string error;
  const auto window = Parse({"--window", "720x1280", "--fullscreen"}, error);
  ASSERT_TRUE(window) << error;
  EXPECT_EQ(window->window, (ScreenSize{720, 1280}));
  EXPECT_TRUE(window->fullscreen);
  const auto fitted = Parse({}, error);
  EXPECT_FALSE(fitted->window) << "fits the display unless told";
  EXPECT_EQ(fitted->screen, (ScreenSize{1080, 1920}));
  const auto headless = Parse({"--headless", "--script", "s", "--screen", "1600x1920"}, error);
  ASSERT_TRUE(headless) << error;
  EXPECT_EQ(headless->screen, (ScreenSize{1600, 1920}));
  // These values are well formed, so each refusal comes from the mode: --screen and --safe-area
  // need --headless, while --window and --fullscreen exclude it.
  EXPECT_FALSE(Parse({"--screen", "1080x2400"}, error)) << "the window takes --window";
  EXPECT_FALSE(Parse({"--headless", "--script", "s", "--window", "540x960"}, error));
  EXPECT_FALSE(Parse({"--headless", "--script", "s", "--fullscreen"}, error));
  const auto cutOut = Parse({"--headless", "--script", "s", "--safe-area", "120,60"}, error);
  ASSERT_TRUE(cutOut) << error;
  EXPECT_EQ(cutOut->safeTop, 120.0f);
  EXPECT_EQ(cutOut->safeBottom, 60.0f);
  EXPECT_FALSE(Parse({"--safe-area", "120,60"}, error)) << "a window's safe area is the display's";
}

TEST(CommandLine, RefusesMalformedValuesNamingThem) {
  // Each row must begin with its option name, because args[0] is also the text looked for in the
  // error message. The rows cover missing parts, trailing characters, zero or oversized
  // dimensions, negative insets, and options with no value at all.
  const std::vector<std::vector<std::string>> bad = {
      {"--level", "garden"},  {"--level", "garden:"},     {"--level", ":2"},      {"--level", "garden:x"},
      {"--level", "garden:-2"}, {"--level"},              {"--setting", "noequals"}, {"--setting", "=5"},
      {"--remote-config"},    {"--seed", "7x"},           {"--bogus"},
      {"--window", "540"},    {"--window", "0x960"},      {"--window", "540x960x2"}, {"--window", "x960"},
      {"--window", "99999x960"}, {"--screen", "1080by1920"}, {"--window"},
      {"--safe-area", "120"}, {"--safe-area", "120,x"}, {"--safe-area", "-5,0"}};
  for (const auto& args : bad) {
    // A new string for each row keeps the message of an earlier row from satisfying the search.
    std::string error;
    EXPECT_FALSE(Parse(args, error)) << args[0];
    EXPECT_NE(error.find(args[0]), std::string::npos) << error;
  }
}

using GameRun = tp::testing::CommandRun;

// Runs the real binary with both display variables removed and SDL's dummy video driver, so the
// result doesn't depend on the desktop running the tests. The binary path is quoted but
// `arguments` is not, so the shell splits it into separate options. Standard error is merged into
// the output, which lets the tests search both streams at once.
GameRun RunGame(const std::string& arguments) {
  return tp::testing::RunCommand(std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy '") +
                                 TESSAPLOT_BINARY + "' " + arguments + " 2>&1");
}

TEST(CommandLine, HelpPrintsTheUsageAndSucceeds) {
  const GameRun run = RunGame("--help");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.output.find("usage: tessaplot"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("turns the developer keys F, S, A on in the window"), std::string::npos) << run.output;
  for (const char* option : {"--window WxH", "--fullscreen", "F11", "--screen WxH", "--safe-area T,B"})
    EXPECT_NE(run.output.find(option), std::string::npos) << option;
}

TEST(CommandLine, WithNoDisplayTheWindowedGameSaysSoAndPointsToTheHarness) {
  const GameRun run = RunGame("--data-dir /nonexistent/tessaplot-no-display");
  // Status 1 sets this apart from status 3, which data_folder_test.cpp expects when another game
  // holds the data folder.
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("--headless --script"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace tp
