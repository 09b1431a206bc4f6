// tessaplot-puzzle, run as a program on small pictures written in a temporary folder: the clue
// export, the solution checker, the pack check and their exit statuses.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

#ifdef TESSAPLOT_PUZZLE_TOOL
constexpr const char* kTool = TESSAPLOT_PUZZLE_TOOL;
#else
constexpr const char* kTool = nullptr;
#endif

// A picture from text rows: '#' black (solid), '.' white, 'r' red (light enough to be empty
// only when used in result pictures, where solidity does not matter).
void WritePng(const fs::path& file, const std::vector<std::string>& rows) {
  const int h = static_cast<int>(rows.size());
  const int w = static_cast<int>(rows.at(0).size());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr) << SDL_GetError();
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < w; ++x) {
      const char c = rows[y][x];
      const Uint8 r = c == '#' ? 0 : 255;
      const Uint8 g = c == '.' ? 255 : 0;
      const Uint8 b = c == '.' ? 255 : 0;
      Uint8* p = row + 4 * x;
      p[0] = r;
      p[1] = g;
      p[2] = b;
      p[3] = 255;
    }
  }
  const int saved = IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  ASSERT_EQ(saved, 0) << IMG_GetError();
}

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'') q += "'\\''";
    else q += c;
  }
  q += '\'';
  return q;
}

class PuzzleTool : public ::testing::Test {
 protected:
  void SetUp() override {
    if (kTool == nullptr) GTEST_SKIP() << "tessaplot-puzzle is not built";
    dir_ = fs::temp_directory_path() /
           ("tessaplot-puzzle-tool-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  ToolRun Tool(const std::vector<std::string>& args) {
    std::string command = "SDL_VIDEODRIVER=dummy ";
    command += Quote(kTool);
    for (const auto& a : args) {
      command += ' ';
      command += Quote(a);
    }
    command += " >";
    command += Quote((dir_ / "out.txt").string());
    command += " 2>";
    command += Quote((dir_ / "err.txt").string());
    const int raw = std::system(command.c_str());
    ToolRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Slurp(dir_ / "out.txt");
    run.err = Slurp(dir_ / "err.txt");
    return run;
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

// The example of the clue export: the top row solid, solid; the bottom row empty, solid.
const std::vector<std::string> kExample = {"##", ".#"};

TEST_F(PuzzleTool, CluesInTheJsonExportFormat) {
  WritePng(Path("example.png"), kExample);
  const ToolRun run = Tool({"clues", Path("example.png")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "{\"ver\":[[2],[1]],\"hor\":[[1],[2]]}\n");
}

TEST_F(PuzzleTool, CluesInThePlainFormat) {
  WritePng(Path("example.png"), kExample);
  const ToolRun run = Tool({"clues", "--plain", Path("example.png")});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "width 2\nheight 2\nrows\n2\n1\n\ncolumns\n1\n2\n");
}

TEST_F(PuzzleTool, CopyWithoutADisplayFailsClearly) {
  WritePng(Path("example.png"), kExample);
  const ToolRun run = Tool({"clues", "--copy", Path("example.png")});
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
  // The clues are still printed.
  EXPECT_EQ(run.out, "{\"ver\":[[2],[1]],\"hor\":[[1],[2]]}\n");
  const ToolRun open = Tool({"clues", "--open", "--checker-url", "https://example.invalid/", Path("example.png")});
  EXPECT_EQ(open.status, 3);
  EXPECT_NE(open.err.find("no display"), std::string::npos) << open.err;
}

TEST_F(PuzzleTool, CheckUniquePuzzle) {
  WritePng(Path("plus.png"), {".#.", "###", ".#."});
  const ToolRun run = Tool({"check", Path("plus.png")});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("3 x 3, unique, line logic alone: yes"), std::string::npos) << run.out;
}

TEST_F(PuzzleTool, CheckUniquePuzzleThatNeedsSearch) {
  WritePng(Path("hard.png"), {"..##.", ".###.", "#...#", ".##.#", "#...."});
  const ToolRun run = Tool({"check", Path("hard.png")});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("unique, line logic alone: no"), std::string::npos) << run.out;
}

TEST_F(PuzzleTool, CheckSeveralShowsTwoSolutionsThatDiffer) {
  WritePng(Path("checker.png"), {"#.", ".#"});
  WritePng(Path("plus.png"), {".#.", "###", ".#."});
  const ToolRun run = Tool({"check", Path("plus.png"), Path("checker.png")});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("2 x 2, several"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("differ in 4 squares"), std::string::npos) << run.out;
  const bool firstWay = run.out.find("#.   .#   **") != std::string::npos;
  const bool otherWay = run.out.find(".#   #.   **") != std::string::npos;
  EXPECT_TRUE(firstWay || otherWay) << run.out;
  EXPECT_NE(run.out.find("2 puzzles: 1 unique, 1 several, 0 none"), std::string::npos) << run.out;
}

TEST_F(PuzzleTool, BadUsageAndUnreadableFiles) {
  EXPECT_EQ(Tool({}).status, 2);
  EXPECT_EQ(Tool({"frobnicate"}).status, 2);
  EXPECT_EQ(Tool({"check"}).status, 2);
  EXPECT_EQ(Tool({"clues"}).status, 2);
  const ToolRun missing = Tool({"check", Path("missing.png")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("missing.png"), std::string::npos) << missing.err;
  std::ofstream(Path("broken.png")) << "not a picture";
  EXPECT_EQ(Tool({"check", Path("broken.png")}).status, 2);
  EXPECT_EQ(Tool({"check-pack", Path("no-such-folder")}).status, 2);
}

TEST_F(PuzzleTool, CheckPackPairsPuzzleAndResultPictures) {
  const fs::path pack = dir_ / "01 Test";
  fs::create_directories(pack);
  WritePng((pack / "01a Plus.png").string(), {".#.", "###", ".#."});
  WritePng((pack / "01b Plus.png").string(), {"r#r", "###", "r#r"});
  WritePng((pack / "02a Corner.png").string(), {"##", ".#"});
  WritePng((pack / "02b Corner.png").string(), {"rr", "rr"});
  ToolRun run = Tool({"check-pack", pack.string()});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("2 levels"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("2 puzzles: 2 unique"), std::string::npos) << run.out;

  // A result picture of the wrong size.
  WritePng((pack / "02b Corner.png").string(), {"rrr", "rrr"});
  run = Tool({"check-pack", pack.string()});
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("is 3 x 2, the puzzle is 2 x 2"), std::string::npos) << run.out;

  // A pack that ends on a puzzle picture.
  fs::remove(pack / "02b Corner.png");
  run = Tool({"check-pack", pack.string()});
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("no result picture"), std::string::npos) << run.out;

  // A puzzle with several solutions (its result in place again).
  WritePng((pack / "02a Corner.png").string(), {"#.", ".#"});
  WritePng((pack / "02b Corner.png").string(), {"rr", "rr"});
  run = Tool({"check-pack", pack.string()});
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("several"), std::string::npos) << run.out;
}

// "01a" sorts before "01B" in the game, after it byte by byte: the tool must pair as the game does.
TEST_F(PuzzleTool, CheckPackPairsInTheGamesOrderOfNames) {
  const fs::path pack = dir_ / "02 Cased";
  fs::create_directories(pack);
  WritePng((pack / "01a Plus.png").string(), {".#.", "###", ".#."});
  WritePng((pack / "01B Plus.png").string(), {"r#r", "###", "r#r"});
  WritePng((pack / "02a Corner.png").string(), {"##", ".#"});
  WritePng((pack / "02B Corner.png").string(), {"rr", "rr"});
  const ToolRun run = Tool({"check-pack", pack.string()});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("01a Plus.png: 3 x 3"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("02a Corner.png: 2 x 2"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("01B Plus.png:"), std::string::npos) << "a result checked as a puzzle\n" << run.out;
}

}  // namespace
