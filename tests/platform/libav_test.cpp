#include "platform/libav.h"

#include <gtest/gtest.h>

namespace tp::testing {
namespace {

TEST(LibAv, TheSystemLibrariesLoadOnceWithEveryFunction) {
  const LibAv* av = LoadLibAv();
  ASSERT_NE(av, nullptr);
  EXPECT_EQ(LoadLibAv(), av);
  EXPECT_NE(av->avformat_open_input, nullptr);
  EXPECT_NE(av->sws_scale, nullptr);
}

TEST(LibAv, AMissingLibraryOrFunctionIsNamed) {
  const std::string avutil = "libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR);
  std::string error;
  EXPECT_EQ(LoadLibAvFrom({avutil, "libtessaplot-no-such-codec.so.1"}, error), nullptr);
  EXPECT_NE(error.find("libtessaplot-no-such-codec.so.1"), std::string::npos) << error;
  // libavutil alone has no demuxer: the first function it lacks is named.
  EXPECT_EQ(LoadLibAvFrom({avutil}, error), nullptr);
  EXPECT_NE(error.find("av_find_input_format is missing"), std::string::npos) << error;
}

}  // namespace
}  // namespace tp::testing
