// nonogram-check on a board the search cannot decide in time: it says "undecided" and stops.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/run_command.h"

namespace tp::testing {
namespace {

#ifdef NONOGRAM_CHECK
TEST(NonogramCheck, ABoardItCannotDecideInTimeIsUndecided) {
  namespace fs = std::filesystem;
  const fs::path file = fs::temp_directory_path() / "tessaplot-nonogram-check-ones.txt";
  {
    // 1000 x 1000 with a single square in every line: a great many solutions to tell apart.
    std::ofstream out(file);
    out << "width 1000\nheight 1000\nrows\n";
    for (int i = 0; i < 1000; ++i) out << "1\n";
    out << "\ncolumns\n";
    for (int i = 0; i < 1000; ++i) out << "1\n";
  }
  const CommandRun run = RunCommand(std::string("'") + NONOGRAM_CHECK + "' --max-seconds 1 '" + file.string() + "'");
  EXPECT_EQ(run.status, 3) << run.output;
  EXPECT_EQ(run.output, "undecided\n");
  const CommandRun bad = RunCommand(std::string("'") + NONOGRAM_CHECK + "' --max-seconds soon '" + file.string() + "' 2>&1");
  EXPECT_EQ(bad.status, 2) << bad.output;
  fs::remove(file);
}
#endif

}  // namespace
}  // namespace tp::testing
