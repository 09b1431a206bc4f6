// The pack manifest: entries the catalogue cannot use are refused by name, the rest are kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"
#include "progress/pack_manifest.h"

namespace {

namespace fs = std::filesystem;

class PackManifestTest : public ::testing::Test {
 protected:
  // A folder of each test's own: tests run side by side.
  fs::path dir = fs::temp_directory_path() /
                 ("tessaplot-pack-manifest-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
    tp::Log::TakeErrors();
  }
  void TearDown() override { fs::remove_all(dir); }
  void Write(const std::string& text) { std::ofstream(dir / "packs.json") << text; }
};

TEST_F(PackManifestTest, RefusesEntriesWithoutFolderIdOrKnownStatusAndLaterDuplicateIds) {
  Write(R"({"packs": [
      {"name": "01 Garden", "id": "garden", "status": "Normal"},
      {"name": "02 Home", "id": "garden", "status": "Normal"},
      {"id": "nofolder", "status": "Normal"},
      {"name": "03 Sea", "status": "LockStar"},
      {"name": "04 Odd", "id": "odd", "status": "Locked"},
      {"name": "05 Bare", "id": "bare"},
      {"name": "../up", "id": "up", "status": "Normal"},
      "not an object",
      {"name": "06 Sky", "id": "sky", "status": "LockStar"}]})");
  const auto manifest = PackManifest::Read(dir);
  ASSERT_TRUE(manifest);
  ASSERT_EQ(manifest->packs.size(), 2u);
  EXPECT_EQ(manifest->packs[0].id, "garden");
  EXPECT_EQ(manifest->packs[0].name, "01 Garden");
  EXPECT_EQ(manifest->packs[1].id, "sky");
  const std::vector<std::string> errors = tp::Log::TakeErrors();
  ASSERT_EQ(errors.size(), 7u);
  const std::string file = (dir / "packs.json").string();
  EXPECT_EQ(errors[0], "Pack manifest " + file + ", entry 1 (garden): the id 'garden' belongs to an earlier pack; skipped");
  EXPECT_EQ(errors[1], "Pack manifest " + file + ", entry 2 (nofolder): no pack folder (\"name\"); skipped");
  EXPECT_EQ(errors[2], "Pack manifest " + file + ", entry 3: no pack id (\"id\"); skipped");
  EXPECT_EQ(errors[3], "Pack manifest " + file + ", entry 4 (odd): the status 'Locked' is none of Normal, LockStar, Done; skipped");
  EXPECT_EQ(errors[4], "Pack manifest " + file + ", entry 5 (bare): the status '' is none of Normal, LockStar, Done; skipped");
  EXPECT_EQ(errors[5], "Pack manifest " + file + ", entry 6 (up): the pack folder '../up' is not a plain name; skipped");
  EXPECT_EQ(errors[6], "Pack manifest " + file + ", entry 7 is not an object; skipped");
}

TEST_F(PackManifestTest, AMissingOrUnreadableFileGivesNoCatalogueAndSaysWhy) {
  EXPECT_FALSE(PackManifest::Read(dir));
  Write("{ not json");
  EXPECT_FALSE(PackManifest::Read(dir));
  const std::vector<std::string> errors = tp::Log::TakeErrors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("not found"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("is not a list of packs"), std::string::npos) << errors[1];

  tp::Log::TakeWarnings();
  Write(R"({"packs":)" + std::string(100000, '[') + std::string(100000, ']') + "}");
  EXPECT_FALSE(PackManifest::Read(dir)) << "nested too deep";
  EXPECT_EQ(tp::Log::TakeWarnings().size(), 1u);
  tp::Log::TakeErrors();
}

}  // namespace
