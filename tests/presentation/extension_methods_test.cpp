#include "presentation/extension_methods.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelNames, DisplayNameDropsTheSortPrefixAndTitleCases) {
  const std::pair<const char*, const char*> cases[] = {
      {"12 big RED apple", "Big Red Apple"},
      {"40 CN Tower", "CN Tower"},
      {"7 OK Hand", "OK Hand"},
      {"7 ok hand", "Ok Hand"},
      {"11b DNA Researcher", "DNA Researcher"},
      {"Apple", "Apple"},  // no prefix: the whole name
      {"05b hot-air balloon", "Hot-Air Balloon"},
      {"3 ", ""},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(ExtensionMethods::GetNameOfLevel(name), shown) << name;
}

}  // namespace
