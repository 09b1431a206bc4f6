// tessaplot-puzzle — clue export and solution checker for puzzle pictures (see puzzle_tool.h).

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "tools/puzzle/puzzle_tool.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv[0], ec);
  return tp::puzzletool::Run(args, exe.parent_path().string(), std::cout, std::cerr);
}
