// Every script in tests/scenarios/ runs headless to its end (its `expect` lines are the checks).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(Scenarios, EveryScriptPasses) {
  const fs::path folder = fs::path(TESSAPLOT_SOURCE_DIR) / "tests" / "scenarios";
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() != ".script") continue;
    const fs::path data = fs::temp_directory_path() / ("tessaplot-scenario-" + entry.path().stem().string());
    fs::remove_all(data);
    const std::string command = std::string("cd '") + folder.string() + "' && '" + TESSAPLOT_BINARY +
                                "' --headless --script '" + entry.path().string() + "' --data-dir '" +
                                data.string() + "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int raw = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << entry.path().filename() << "\n" << output;
    fs::remove_all(data);
  }
}

}  // namespace
