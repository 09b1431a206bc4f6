#include "puzzle/picture_data.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/resources.h"

namespace {
namespace fs = std::filesystem;

constexpr tp::Color kWhite = tp::Color::White();
constexpr tp::Color kBlack = tp::Color::Black();

// A picture given top row first, as one reads it; stored bottom row first, as the loader gives it.
tp::Picture PictureFromTop(std::string name, const std::vector<std::vector<tp::Color>>& rowsFromTop) {
  tp::Picture picture;
  picture.name = std::move(name);
  picture.height = static_cast<int>(rowsFromTop.size());
  picture.width = static_cast<int>(rowsFromTop.at(0).size());
  for (auto row = rowsFromTop.rbegin(); row != rowsFromTop.rend(); ++row)
    picture.pixels.insert(picture.pixels.end(), row->begin(), row->end());
  return picture;
}

class PictureDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::Log::SetEcho(false);
    tp::Log::TakeWarnings();
  }
  void TearDown() override { tp::Log::SetEcho(true); }
};

TEST_F(PictureDataTest, DarkPixelsUpToASumOfOneAreSolidWhateverTheirAlpha) {
  const float justAboveOne = std::nextafter(1.0f, 2.0f);
  struct Case {
    tp::Color pixel;
    bool solid;
  };
  const Case cases[] = {
      {kBlack, true},
      {{1.0f, 0.0f, 0.0f, 1.0f}, true},  // exactly 1.0
      {{0.5f, 0.25f, 0.25f, 1.0f}, true},
      {{justAboveOne, 0.0f, 0.0f, 1.0f}, false},
      {{0.5f, 0.5f, 0.5f, 1.0f}, false},
      {kWhite, false},
      {{0.0f, 0.0f, 0.0f, 0.0f}, true},  // alpha never matters
      {{1.0f, 1.0f, 1.0f, 0.0f}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.pixel.r) + " " + std::to_string(c.pixel.g) + " " +
                 std::to_string(c.pixel.b) + " " + std::to_string(c.pixel.a));
    const PictureData data(PictureFromTop("dot", {{c.pixel}}));
    EXPECT_EQ(data.GetCell(0, 0), c.solid);
    EXPECT_EQ(data.colors.at(0), c.pixel);
  }
}

TEST_F(PictureDataTest, TopRowOfThePictureIsPuzzleRowZero) {
  const tp::Color grey{0.2f, 0.2f, 0.2f, 0.5f};
  // Rows from the top: # . #   /   . . .   /   # # .
  const PictureData data(PictureFromTop("3. Steps", {{grey, kWhite, kBlack},
                                                     {kWhite, kWhite, kWhite},
                                                     {kBlack, kBlack, kWhite}}));
  EXPECT_EQ(data.size, (tp::Vec2i{3, 3}));
  EXPECT_EQ(data.cells, (std::vector<bool>{true, false, true, false, false, false, true, true, false}));
  EXPECT_EQ(data.colors.at(0), grey);
  EXPECT_EQ(data.GetRowMap(0, true), (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(data.GetRowMap(1, true), (std::vector<int32_t>{}));
  EXPECT_EQ(data.GetRowMap(2, true), (std::vector<int32_t>{2}));
  EXPECT_EQ(data.GetRowMap(0, false), (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(data.GetRowMap(1, false), (std::vector<int32_t>{1}));
  EXPECT_EQ(data.GetRowMap(2, false), (std::vector<int32_t>{1}));
  EXPECT_EQ(data.Name(), "3. Steps");
  EXPECT_EQ(data.Id(), "Steps");
}

TEST_F(PictureDataTest, IdIsTheTrimmedTextAfterTheFirstFullStop) {
  const std::pair<const char*, const char*> cases[] = {
      {"12. Apple ", "Apple"},
      {"1.2. Pear", "2. Pear"},
      {"  Plain name\t", "Plain name"},
      {"07a red apple", "07a red apple"},
      {"ends.", ""},
  };
  for (const auto& [name, id] : cases) EXPECT_EQ(PictureData::GetIdFromName(name), id) << name;
}

TEST_F(PictureDataTest, ExportsEveryClueInBothFormatsAndLogsThem) {
  // Top row solid, solid; bottom row empty, solid.
  const PictureData data(PictureFromTop("square", {{kBlack, kBlack}, {kWhite, kBlack}}));
  EXPECT_EQ(data.SerializeData(1), "width 2\nheight 2\nrows\n2\n1\n\ncolumns\n1\n2\n");
  EXPECT_EQ(data.SerializeData(2), R"({"ver":[[2],[1]],"hor":[[1],[2]]})");
  EXPECT_EQ(data.SerializeData(3), "");
  EXPECT_EQ(tp::Log::TakeWarnings(),
            (std::vector<std::string>{"width 2\nheight 2\nrows\n2\n1\n\ncolumns\n1\n2\n",
                                      R"({"ver":[[2],[1]],"hor":[[1],[2]]})", ""}));
}

TEST_F(PictureDataTest, EmptyLinesExportAsEmptyLinesAndEmptyArrays) {
  // Three wide, two high: the first row is empty, so is the middle column.
  const PictureData data(PictureFromTop("wide", {{kWhite, kWhite, kWhite}, {kBlack, kWhite, kBlack}}));
  EXPECT_EQ(data.SerializeData(1), "width 3\nheight 2\nrows\n\n1,1\n\ncolumns\n1\n\n1\n");
  EXPECT_EQ(data.SerializeData(2), R"({"ver":[[],[1,1]],"hor":[[1],[],[1]]})");
}

TEST_F(PictureDataTest, AbsentOrBrokenPictureGivesTheEmptyPuzzle) {
  const PictureData absent(nullptr);
  EXPECT_EQ(absent.size, (tp::Vec2i{0, 0}));
  EXPECT_TRUE(absent.cells.empty());
  EXPECT_TRUE(absent.colors.empty());
  EXPECT_EQ(absent.texFrom(), nullptr);
  EXPECT_EQ(absent.Name(), "");

  tp::Picture broken = PictureFromTop("short", {{kBlack, kBlack}, {kBlack, kBlack}});
  broken.pixels.pop_back();
  const PictureData data(broken);
  EXPECT_EQ(data.size, (tp::Vec2i{0, 0}));
  EXPECT_TRUE(data.cells.empty());
  EXPECT_EQ(tp::Log::TakeWarnings().size(), 1u);
}

// A PNG written to disk and decoded by the resource layer, as pack pictures are.
TEST_F(PictureDataTest, ReadsAPngThroughTheResourceLoader) {
  const fs::path dir = fs::temp_directory_path() / ("tessaplot-picture-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "04. Arrow .png";

  // 4 × 3, rows from the top: "#..#", ".##.", "R..#" where R is pure red (sum exactly 1).
  const char* rows[] = {"#..#", ".##.", "R..#"};
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 3, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  for (int y = 0; y < 3; ++y) {
    auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < 4; ++x) {
      uint8_t* p = row + x * 4;
      const char c = rows[y][x];
      p[0] = c == '#' ? 0 : 255;
      p[1] = p[2] = c == '.' ? 255 : 0;
      p[3] = c == '.' ? 0 : 255;  // transparent white is still empty
    }
  }
  ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(surface);

  auto loaded = tp::Resources::LoadPicture(file);
  fs::remove_all(dir);
  ASSERT_TRUE(loaded.has_value());
  const PictureData data(std::make_shared<const tp::Picture>(*loaded));
  EXPECT_EQ(data.size, (tp::Vec2i{4, 3}));
  EXPECT_EQ(data.Id(), "Arrow");
  EXPECT_EQ(data.texFrom()->name, loaded->name);
  EXPECT_EQ(data.SerializeData(2), R"({"ver":[[1,1],[2],[1,1]],"hor":[[1,1],[1],[1],[1,1]]})");
  EXPECT_EQ(data.colors.at(8), (tp::Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

}  // namespace
