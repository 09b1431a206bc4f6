// The harness's UTC moments.
#include <gtest/gtest.h>

#include <chrono>

#include "app/script.h"

namespace tp {
namespace {

TEST(ScriptUtc, ReadsAMomentAsSecondsSinceTheEpochAndRefusesWhatIsNoDate) {
  using std::chrono::seconds;
  struct Case {
    const char* text;
    long long epochSeconds;  // -1: refused
  };
  for (const Case& c : {Case{"2021-03-15T12:00:00Z", 1615809600}, Case{"1970-01-01T00:00:00Z", 0},
                        Case{"2024-02-29T23:59:59Z", 1709251199}, Case{"2023-02-29T00:00:00Z", -1},
                        Case{"2021-03-15T24:00:00Z", -1}, Case{"2021-03-15T12:00:00", -1},
                        Case{"2021-3-15T12:00:00Z", -1}, Case{"2021-03-15T12:00:00+01", -1},
                        // The clock's nanoseconds since 1970 run out in 2262.
                        Case{"0000-01-01T00:00:00Z", -1}, Case{"1969-12-31T23:59:59Z", -1},
                        Case{"2263-01-01T00:00:00Z", -1}, Case{"9999-12-31T23:59:59Z", -1},
                        Case{"2261-12-31T23:59:59Z", 9214646399}}) {
    const auto moment = ParseUtc(c.text);
    if (c.epochSeconds < 0) {
      EXPECT_FALSE(moment) << c.text;
    } else {
      ASSERT_TRUE(moment) << c.text;
      EXPECT_EQ(std::chrono::duration_cast<seconds>(moment->time_since_epoch()).count(), c.epochSeconds) << c.text;
    }
  }
}

}  // namespace
}  // namespace tp
