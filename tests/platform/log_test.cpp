#include "platform/log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tp {
namespace {

TEST(LogTest, TakeReturnsWarningsAndErrorsOnceAndFileGetsEveryLine) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("tessaplot-log-" + std::to_string(getpid()) + ".log");
  std::filesystem::remove(file);
  Log::SetEcho(false);
  Log::TakeWarnings();
  Log::TakeErrors();
  Log::OpenFile(file);

  Log::Info("loading pack p1");
  Log::Warning("first warning");
  Log::Error("an error");
  Log::Warning("second warning");

  EXPECT_EQ(Log::TakeWarnings(), (std::vector<std::string>{"first warning", "second warning"}));
  EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{"an error"});
  EXPECT_TRUE(Log::TakeWarnings().empty());
  EXPECT_TRUE(Log::TakeErrors().empty());

  Log::OpenFile({});
  Log::Info("not in the file");
  Log::SetEcho(true);

  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  const std::string content = text.str();
  EXPECT_NE(content.find("[INFO] loading pack p1\n"), std::string::npos) << content;
  EXPECT_NE(content.find("[WARNING] first warning\n"), std::string::npos);
  EXPECT_NE(content.find("[ERROR] an error\n"), std::string::npos);
  EXPECT_EQ(content.find("not in the file"), std::string::npos);
  std::filesystem::remove(file);
}

TEST(LogTest, ALargeLogIsSetAsideAtOpen) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("tessaplot-logrotate-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "tessaplot.log";
  std::ofstream(file) << std::string(1024 * 1024 + 1, 'x');
  Log::OpenFile(file);
  Log::SetEcho(false);
  Log::Info("fresh start");
  Log::OpenFile({});
  Log::SetEcho(true);
  EXPECT_GT(fs::file_size(fs::path(file.string() + ".1")), 1024u * 1024u);
  EXPECT_LT(fs::file_size(file), 200u);
  fs::remove_all(dir);
}

TEST(LogTest, ALogThatPassesTheLimitDuringARunIsSetAsideThen) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("tessaplot-logrun-" + std::to_string(getpid()));
  fs::remove_all(dir);
  const fs::path file = dir / "tessaplot.log";
  Log::SetEcho(false);
  Log::OpenFile(file);
  const std::string line(1000, 'x');
  for (int i = 0; i < 1100; ++i) Log::Info(line);
  Log::Info("after the limit");
  Log::OpenFile({});
  Log::SetEcho(true);
  Log::TakeWarnings();
  EXPECT_GT(fs::file_size(fs::path(file.string() + ".1")), 1024u * 1024u);
  EXPECT_LT(fs::file_size(file), 200u * 1000u);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tp
