/*
 * Writes small PNG, WAV and stray files into a temporary folder and checks what the loaders make
 * of them: pixel order, names, sorting, clip lengths and the number of warnings. The two writers
 * produce contents known in advance, so the expected values follow from their formulas. The log
 * and the resource root are shared by the whole process, so the fixture empties the warnings
 * before a test and clears the root after it.
 */
#include "platform/resources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/log.h"

namespace tp {
namespace {
namespace fs = std::filesystem;

// Writes a width × height PNG whose pixel (x, y), y counted from the top, has the colour
// (x * 40, y * 40, 200, 255), except the top-left pixel, which is pure red at half opacity.
void WritePng(const fs::path& file, int width, int height) {
  // RGBA32 means the bytes lie in memory as R, G, B, A on any byte order, so they can be written
  // by index below.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  // ASSERT macros return from the enclosing function, so this helper has to return void.
  ASSERT_NE(surface, nullptr);
  for (int y = 0; y < height; ++y) {
    // Rows may be padded, so the step is the pitch in bytes and not width * 4.
    auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < width; ++x) {
      uint8_t* p = row + x * 4;
      // Fits a byte up to x = 6 (240); x = 7 would wrap from 280 to 24.
      p[0] = static_cast<uint8_t>(x * 40);
      p[1] = static_cast<uint8_t>(y * 40);
      p[2] = 200;
      p[3] = 255;
    }
  }
  // Must come after the loop, which gives this pixel the general colour too.
  auto* topLeft = static_cast<uint8_t*>(surface->pixels);
  topLeft[0] = 255, topLeft[1] = 0, topLeft[2] = 0, topLeft[3] = 128;
  ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(surface);
}

// SDL reads WAV but does not write it: a canonical 44-byte PCM header and silent samples.
void WriteWav(const fs::path& file, int rate, int channels, int bits, int frames) {
  // Lowest byte first, whatever the host's own order: 22050 (0x5622) becomes 22 56 00 00.
  auto u32 = [](std::ofstream& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>(v >> (8 * i)));
  };
  auto u16 = [](std::ofstream& out, uint16_t v) {
    out.put(static_cast<char>(v)), out.put(static_cast<char>(v >> 8));
  };
  const uint32_t blockAlign = static_cast<uint32_t>(channels * bits / 8);
  const uint32_t dataBytes = blockAlign * static_cast<uint32_t>(frames);
  std::ofstream out(file, std::ios::binary);
  // The comma operator runs the writes from left to right, which keeps the fields in order. The
  // size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the samples.
  out.write("RIFF", 4), u32(out, 36 + dataBytes), out.write("WAVE", 4);
  out.write("fmt ", 4), u32(out, 16), u16(out, 1), u16(out, static_cast<uint16_t>(channels));
  u32(out, static_cast<uint32_t>(rate)), u32(out, rate * blockAlign);
  u16(out, static_cast<uint16_t>(blockAlign)), u16(out, static_cast<uint16_t>(bits));
  out.write("data", 4), u32(out, dataBytes);
  // 8-bit samples are unsigned with silence in the middle of the range; 16-bit ones are signed
  // with silence at zero.
  out << std::string(dataBytes, bits == 8 ? '\x80' : '\0');
}

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    // Drops warnings left by earlier tests, since the tests below count them exactly.
    Log::TakeWarnings();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name keep runs going on at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() /
           ("tessaplot-resources-" + std::to_string(getpid()) + "-" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    Resources::SetRoot({});
    Log::SetEcho(true);
  }

  fs::path dir_;
};

TEST_F(ResourcesTest, PictureRowsRunFromBottomToTop) {
  WritePng(dir_ / "Claim x5. Matching 5.png", 3, 2);
  const std::optional<Picture> picture = Resources::LoadPicture(dir_ / "Claim x5. Matching 5.png");
  ASSERT_TRUE(picture);
  // Just the last extension is cut off; the dot inside the name stays.
  EXPECT_EQ(picture->name, "Claim x5. Matching 5");
  ASSERT_EQ(picture->width, 3);
  ASSERT_EQ(picture->height, 2);
  ASSERT_EQ(picture->pixels.size(), 6u);
  // pixels[0..2] is the picture's bottom row (y = 1 from the top), pixels[3..5] its top row.
  EXPECT_EQ(picture->pixels[3], Color::FromBytes(255, 0, 0, 128));
  EXPECT_EQ(picture->pixels[0], Color::FromBytes(0, 40, 200));
  EXPECT_EQ(picture->pixels[2], Color::FromBytes(80, 40, 200));
  EXPECT_EQ(picture->pixels[5], Color::FromBytes(80, 0, 200));
}

TEST_F(ResourcesTest, FolderPicturesSortedAndOtherFilesSkipped) {
  fs::create_directories(dir_ / "packs" / "p1");
  const fs::path pack = dir_ / "packs" / "p1";
  // Created out of order, so a correct result cannot come from creation order.
  WritePng(pack / "07b red apple.png", 2, 2);
  WritePng(pack / "07a red apple.png", 1, 1);
  WritePng(pack / "07a.png", 1, 1);
  std::ofstream(pack / "notes.txt") << "not a picture";
  std::ofstream(pack / "broken.png") << "not a png";

  Resources::SetRoot(dir_);
  const std::vector<Picture> pictures = Resources::LoadPictures("packs/p1");
  ASSERT_EQ(pictures.size(), 3u);
  // Sorting goes by name without the extension. By full file name "07a red apple.png" would come
  // first, because a space sorts before a dot.
  EXPECT_EQ(pictures[0].name, "07a");
  EXPECT_EQ(pictures[1].name, "07a red apple");
  EXPECT_EQ(pictures[2].name, "07b red apple");
  EXPECT_EQ(pictures[2].width, 2);
  // The text file is passed over silently; a .png that cannot be decoded is left out with a
  // warning.
  EXPECT_EQ(Log::TakeWarnings().size(), 1u);  // the broken picture
}

TEST_F(ResourcesTest, MissingFilesAndFoldersGiveWarningsAndNothing) {
  EXPECT_FALSE(Resources::LoadPicture(dir_ / "absent.png"));
  EXPECT_TRUE(Resources::LoadPictures(dir_ / "absent").empty());
  EXPECT_TRUE(Resources::LoadSoundClips(dir_ / "absent").empty());
  EXPECT_EQ(Log::TakeWarnings().size(), 3u);
}

TEST_F(ResourcesTest, SoundClipsSortedWithTheirLength) {
  WriteWav(dir_ / "Tile.Tap 1.wav", 22050, 1, 16, 11025);  // 0.5 s
  // Length counts frames, not single samples: 2000 / 8000 = 0.25 s, although two channels make
  // 4000 samples.
  WriteWav(dir_ / "Claim.wav", 8000, 2, 8, 2000);           // 0.25 s
  std::ofstream(dir_ / "readme.md") << "ignored";

  const std::vector<SoundClip> clips = Resources::LoadSoundClips(dir_);
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0].name, "Claim");
  EXPECT_NEAR(clips[0].length, 0.25f, 1e-4f);
  EXPECT_EQ(clips[1].name, "Tile.Tap 1");
  EXPECT_EQ(clips[1].file, dir_ / "Tile.Tap 1.wav");
  EXPECT_NEAR(clips[1].length, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace tp
