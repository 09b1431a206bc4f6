// The editor's model: verdicts, share codes, picture import and the stored list of my puzzles.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "editor/my_puzzles.h"
#include "editor/picture_import.h"
#include "editor/share_code.h"
#include "editor/verdict.h"
#include "platform/prefs.h"

namespace {

using editor::EditorPicture;
using editor::Square;
using editor::Verdict;

// Rows of '#' (solid) and '.' (empty).
EditorPicture FromRows(const std::vector<std::string>& rows) {
  EditorPicture picture(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) picture.Set(x, y, rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#');
  return picture;
}

EditorPicture Random(int width, int height, unsigned seed, int solidPercent = 50) {
  std::mt19937 random(seed);
  EditorPicture picture(width, height);
  for (size_t i = 0; i < picture.cells.size(); ++i) picture.cells[i] = static_cast<int>(random() % 100) < solidPercent;
  return picture;
}

TEST(EditorVerdictTest, TellsTheFourKindsOfPicture) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    Verdict verdict;
    std::vector<Square> differs;
  };
  const Case cases[] = {
      {"blank", {".....", ".....", ".....", ".....", "....."}, Verdict::Empty, {}},
      {"a plus", {"..#..", "..#..", "#####", "..#..", "..#.."}, Verdict::Unique, {}},
      {"needs a guess", {"#....", ".##..", ".###.", "..##.", "#..#."}, Verdict::Deep, {}},
      {"a diagonal pair", {"#....", ".#...", ".....", ".....", "....."}, Verdict::Several,
       {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
  };
  for (const Case& c : cases) {
    const editor::VerdictResult result = editor::JudgePicture(FromRows(c.rows));
    EXPECT_EQ(result.verdict, c.verdict) << c.what;
    EXPECT_EQ(result.differs, c.differs) << c.what;
  }
}

TEST(ShareCodeTest, RoundTripsEverySizeAndDensity) {
  const std::vector<EditorPicture> pictures = {
      EditorPicture(5, 5),           Random(30, 30, 1, 100), Random(20, 20, 2),     Random(7, 13, 3),
      Random(30, 5, 4, 10),          Random(5, 30, 5, 90),   Random(30, 30, 6, 3),  Random(30, 30, 7),
  };
  for (const EditorPicture& picture : pictures) {
    const std::string code = editor::EncodeShareCode(picture);
    std::string error;
    const auto decoded = editor::DecodeShareCode(code, error);
    ASSERT_TRUE(decoded.has_value()) << code << ": " << error;
    EXPECT_EQ(*decoded, picture) << code;
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
              std::string::npos);
  }
}

TEST(ShareCodeTest, TwentyByTwentyFitsInEightyLetters) {
  for (unsigned seed = 0; seed < 50; ++seed)
    EXPECT_LE(editor::EncodeShareCode(Random(20, 20, seed)).size(), 80u);
}

TEST(ShareCodeTest, SpacesAndLineBreaksInACodeAreIgnored) {
  const EditorPicture picture = Random(12, 9, 8);
  std::string code = editor::EncodeShareCode(picture);
  code.insert(10, "\n  ");
  std::string error;
  EXPECT_EQ(editor::DecodeShareCode(" " + code + " ", error), picture);
}

TEST(ShareCodeTest, RefusesDamagedAndForeignCodes) {
  const std::string good = editor::EncodeShareCode(Random(20, 20, 9));
  std::string typo = good;
  typo[20] = typo[20] == 'A' ? 'B' : 'A';
  std::string swapped = good;
  std::swap(swapped[10], swapped[11]);
  if (swapped == good) swapped[10] = swapped[10] == 'x' ? 'y' : 'x';
  struct Case {
    std::string code;
    const char* message;
  };
  const Case cases[] = {
      {"", editor::kCodeEmpty},
      {"   ", editor::kCodeEmpty},
      {"hello world", editor::kCodeForeign},
      {"https://example.com/p", editor::kCodeForeign},
      {good + "!", editor::kCodeForeign},
      {"T", editor::kCodeDamaged},
      {typo, editor::kCodeDamaged},
      {swapped, editor::kCodeDamaged},
      {good.substr(0, good.size() - 1), editor::kCodeDamaged},
      {good.substr(0, 30), editor::kCodeDamaged},
      {good + "A", editor::kCodeDamaged},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(editor::DecodeShareCode(c.code, error).has_value()) << c.code;
    EXPECT_EQ(error, c.message) << c.code;
  }
}

// A PNG whose columns of 10 pixels grow lighter from black to white, left to right.
std::string GradientPng(int columns, bool transparentRight) {
  const int width = columns * 10, height = 20;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < height; ++y) {
    auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < width; ++x) {
      const auto level = static_cast<uint8_t>(255 * (x / 10) / (columns - 1));
      uint8_t* p = row + 4 * x;
      p[0] = p[1] = p[2] = level;
      p[3] = transparentRight && x >= width / 2 ? 0 : 255;
      if (transparentRight && x >= width / 2) p[0] = p[1] = p[2] = 0;  // black, but see-through
    }
  }
  const auto file = std::filesystem::temp_directory_path() / ("tessaplot-editor-gradient-" + std::to_string(::getpid()) + ".png");
  IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  return bytes;
}

std::string Row(const EditorPicture& picture, int y) {
  std::string out;
  for (int x = 0; x < picture.width; ++x) out.push_back(picture.At(x, y) ? '#' : '.');
  return out;
}

TEST(PictureImportTest, TheThresholdDecidesWhichSquaresAreSolid) {
  std::string error;
  // Six columns of lightness 0, 0.2, 0.4, 0.6, 0.8, 1 brought down to six squares across.
  const auto imported = editor::ImportPicture(GradientPng(6, false), 6, 5, error);
  ASSERT_TRUE(imported.has_value()) << error;
  struct Case {
    float threshold;
    const char* row;
  };
  for (const Case& c : {Case{0.0f, "......"}, Case{0.1f, "#....."}, Case{0.5f, "###..."}, Case{0.9f, "#####."},
                        Case{1.01f, "######"}}) {
    const EditorPicture picture = imported->Cut(c.threshold);
    EXPECT_EQ(Row(picture, 0), c.row) << c.threshold;
    EXPECT_EQ(Row(picture, 4), c.row) << c.threshold;
  }
}

TEST(PictureImportTest, TransparentPixelsCountAsPaperAndSmallPicturesStretch) {
  std::string error;
  const auto imported = editor::ImportPicture(GradientPng(6, true), 12, 5, error);
  ASSERT_TRUE(imported.has_value()) << error;
  EXPECT_EQ(Row(imported->Cut(0.5f), 2), "######......");
}

TEST(PictureImportTest, RefusesWhatIsNoPictureOrTooLarge) {
  // A PNG signature and header declaring 5000 × 10 pixels, and nothing after it.
  std::string huge("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x13\x88\0\0\0\x0a\x08\x06\0\0\0", 29);
  std::string cut = GradientPng(6, false).substr(0, 60);
  struct Case {
    std::string bytes;
    const char* message;
  };
  const Case cases[] = {
      {"", "This file is not a PNG or JPEG picture"},
      {"GIF89a....", "This file is not a PNG or JPEG picture"},
      {huge, "This picture is larger than 4096 pixels a side"},
      {cut, "This picture cannot be read"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(editor::ImportPicture(c.bytes, 10, 10, error).has_value());
    EXPECT_EQ(error, c.message);
  }
  std::string error;
  EXPECT_FALSE(editor::ImportPictureFile("/nonexistent/picture.png", 10, 10, error).has_value());
  EXPECT_EQ(error, "This file cannot be opened");
}

class MyPuzzlesTest : public ::testing::Test {
 protected:
  // ctest runs each test in a process of its own, at the same time: one folder each.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("tessaplot-my-puzzles-" + std::to_string(::getpid()));
  std::unique_ptr<tp::PrefStore> store;
  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    store = std::make_unique<tp::PrefStore>(dir);
    tp::PrefStore::SetCurrent(store.get());
  }
  void TearDown() override {
    tp::PrefStore::SetCurrent(nullptr);
    store.reset();
    std::filesystem::remove_all(dir);
  }
};

TEST_F(MyPuzzlesTest, SavesReplacesAndDeletesByName) {
  const EditorPicture first = Random(10, 10, 1), second = Random(15, 5, 2);
  EXPECT_EQ(editor::MyPuzzles::Save(99, "  Cat  ", first), "");
  EXPECT_EQ(editor::MyPuzzles::Save(99, "Dog", second), "");
  ASSERT_EQ(editor::MyPuzzles::List().size(), 2u);
  EXPECT_EQ(editor::MyPuzzles::List()[0].name, "Cat");
  EXPECT_EQ(editor::MyPuzzles::Picture(1), second);
  EXPECT_EQ(editor::MyPuzzles::Save(0, "Kitten", second), "");
  EXPECT_EQ(editor::MyPuzzles::List()[0].name, "Kitten");
  EXPECT_EQ(editor::MyPuzzles::Picture(0), second);
  editor::MyPuzzles::Delete(0);
  ASSERT_EQ(editor::MyPuzzles::List().size(), 1u);
  EXPECT_EQ(editor::MyPuzzles::List()[0].name, "Dog");
}

TEST_F(MyPuzzlesTest, RefusesEmptyAndLongNamesAndChangesNothing) {
  const EditorPicture picture = Random(10, 10, 1);
  EXPECT_EQ(editor::MyPuzzles::Save(0, "   ", picture), "Give your puzzle a name");
  EXPECT_EQ(editor::MyPuzzles::Save(0, std::string(25, 'a'), picture), "A name has at most 24 letters");
  EXPECT_EQ(editor::MyPuzzles::Save(0, "\xC3\xA9t\xC3\xA9 \xC3\xA0 la plage au soleil", picture), "");  // 24 letters
  EXPECT_EQ(editor::MyPuzzles::List().size(), 1u);
}

TEST_F(MyPuzzlesTest, AnUnreadableListOrEntryIsLeftOut) {
  store->SetString(editor::MyPuzzles::kKey, "not json");
  EXPECT_TRUE(editor::MyPuzzles::List().empty());
  store->SetString(editor::MyPuzzles::kKey, R"([{"name":"A","code":"Tbroken"},{"name":"B","code":")" +
                                                editor::EncodeShareCode(Random(5, 5, 3)) + R"("}])");
  ASSERT_EQ(editor::MyPuzzles::List().size(), 1u);
  EXPECT_EQ(editor::MyPuzzles::List()[0].name, "B");
}

}  // namespace
