// Input from outside the game is measured before it is read: JSON by how deeply it nests,
// pictures by the format and size their headers declare, videos by their container and size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"
#include "platform/outside_json.h"
#include "platform/picture_decode.h"
#include "platform/picture_header.h"
#include "platform/remote_config_desktop.h"
#include "platform/resources.h"
#include "platform/video_decoder.h"
#include "tests/support/test_video.h"

namespace tp::testing {
namespace {

std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

TEST(OutsideJson, NestingIsCountedOutsideStrings) {
  struct Case {
    std::string text;
    int depth;
  };
  for (const Case& c : {Case{"3", 0}, Case{"{\"a\":[1,{\"b\":[]}]}", 4}, Case{"\"[[[[\"", 0},
                        Case{"[\"\\\"[[\", []]", 2}, Case{"]]]][", 1}, Case{Nested(200000), 200000}})
    EXPECT_EQ(JsonNestingDepth(c.text), c.depth) << c.text.substr(0, 40);
}

TEST(OutsideJson, DeeperThanTheLimitIsRefusedWithAWarning) {
  Log::SetEcho(false);
  Log::TakeWarnings();
  EXPECT_EQ(ParseOutsideJson(Nested(kMaxOutsideJsonDepth), "Test input").size(), 1u);
  EXPECT_TRUE(Log::TakeWarnings().empty());
  EXPECT_TRUE(ParseOutsideJson(Nested(kMaxOutsideJsonDepth + 1), "Test input").is_discarded());
  const auto warnings = Log::TakeWarnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].rfind("Test input nests deeper than", 0), 0u) << warnings[0];

  // Remote settings nested 200,000 deep used to end the game on the stack.
  std::string error;
  EXPECT_FALSE(DesktopRemoteConfig::ParseSettings("{\"a\":" + Nested(200000) + "}", error));
  Log::TakeWarnings();
  Log::SetEcho(true);
}

// A PNG's signature and first chunk declaring this size (its checksum is never reached: the size
// is refused first).
std::string PngDeclaring(uint32_t width, uint32_t height) {
  std::string png("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16);
  for (uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xFF);
  return png + std::string("\x08\x06\x00\x00\x00\x00\x00\x00\x00", 9);
}

// SOI, an APP0 segment to step over, then a baseline frame header of height × width.
std::string JpegDeclaring(uint16_t width, uint16_t height) {
  std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08", 13);
  for (uint16_t v : {height, width}) {
    jpeg += static_cast<char>(v >> 8);
    jpeg += static_cast<char>(v & 0xFF);
  }
  return jpeg + std::string(10, '\0');
}

TEST(PictureHeaderTest, ReadsTheDeclaredFormatAndSize) {
  struct Case {
    std::string bytes;
    PictureFormat format;
    int64_t width, height;
  };
  const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='8000' height='8000'/>";
  for (const Case& c : {Case{PngDeclaring(30000, 20), PictureFormat::Png, 30000, 20},
                        Case{PngDeclaring(30000, 20).substr(0, 20), PictureFormat::Unknown, 0, 0},
                        Case{JpegDeclaring(640, 480), PictureFormat::Jpeg, 640, 480},
                        Case{JpegDeclaring(640, 480).substr(0, 14), PictureFormat::Unknown, 0, 0},
                        Case{svg, PictureFormat::Unknown, 0, 0}, Case{"gimp xcf file\0", PictureFormat::Unknown, 0, 0}}) {
    const PictureHeader header = ReadPictureHeader(c.bytes);
    EXPECT_EQ(header.format, c.format) << c.bytes.size();
    EXPECT_EQ(header.width, c.width);
    EXPECT_EQ(header.height, c.height);
  }
}

// Downloaded pictures: PNG or JPEG within 2048 a side, refused before any decoding.
TEST(PictureHeaderTest, DownloadedPicturesOfAnotherFormatOrTooLargeAreRefused) {
  struct Case {
    std::string bytes;
    const char* why;
  };
  for (const Case& c : {Case{PngDeclaring(30000, 30000), "more than 2048 a side"},
                        Case{PngDeclaring(2049, 1), "more than 2048 a side"},
                        Case{JpegDeclaring(4000, 100), "more than 2048 a side"},
                        Case{"<svg xmlns='http://www.w3.org/2000/svg' width='8000' height='8000'/>", "neither"},
                        Case{std::string("gimp xcf v011\0\0\0\x10\0\0\0\x10", 22), "neither"}}) {
    std::string error;
    EXPECT_FALSE(DecodePicture(c.bytes, "promo", error));
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

TEST(PictureHeaderTest, APackPictureDeclaringAHugeSizeIsNotDecoded) {
  const auto file = std::filesystem::temp_directory_path() / "tessaplot-huge-declared.png";
  std::ofstream(file, std::ios::binary) << PngDeclaring(30000, 30000) << std::string(64, '\0');
  Log::SetEcho(false);
  Log::TakeWarnings();
  EXPECT_FALSE(Resources::LoadPicture(file));
  const auto warnings = Log::TakeWarnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("30000 x 30000"), std::string::npos) << warnings[0];
  Log::SetEcho(true);
  std::filesystem::remove(file);
}

class VideoLimits : public ::testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "tessaplot-video-limits";
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(VideoLimits, OnlyAnMp4OfAtMostFullHdOpens) {
  std::string error;
  ASSERT_TRUE(WriteTestMp4(dir / "small.mp4", 2, 32, 18, error)) << error;
  EXPECT_TRUE(VideoDecoder::Open(dir / "small.mp4", error)) << error;
  ASSERT_TRUE(WriteTestMp4(dir / "tall.mp4", 1, 1088, 1920, error)) << error;
  EXPECT_FALSE(VideoDecoder::Open(dir / "tall.mp4", error)) << "1088 x 1920 is past 1080 x 1920";
  EXPECT_NE(error.find("1088 x 1920"), std::string::npos) << error;

  // A playlist served as the promotion "mp4" must not lead the reader to other files.
  std::ofstream(dir / "playlist.mp4") << "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" << (dir / "small.mp4").string()
                                      << "\n#EXT-X-ENDLIST\n";
  EXPECT_FALSE(VideoDecoder::Open(dir / "playlist.mp4", error));
}

}  // namespace
}  // namespace tp::testing
