// The shipped pack catalogue: a well-formed manifest, and every level a puzzle with exactly one
// solution (the first six packs solvable line by line, without guessing) and a coloured result
// picture of the same size.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/resources.h"
#include "presentation/extension_methods.h"
#include "puzzle/picture_data.h"
#include "tools/puzzle/puzzle_tool.h"
#include "tools/solver/line_solver.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kPacksDir = fs::path(TESSAPLOT_SOURCE_DIR) / "assets" / "packs";
constexpr size_t kMinPacks = 6;
constexpr size_t kMinLevels = 72;
constexpr size_t kLineLogicPacks = 6;  // the first six packs never need a guess

json ReadManifest() {
  std::ifstream in(kPacksDir / "packs.json");
  EXPECT_TRUE(in) << "assets/packs/packs.json is missing";
  return json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// The level's name as the player sees it comes from the picture name after its first space.
std::string AfterFirstSpace(const std::string& name) {
  const size_t space = name.find(' ');
  return space == std::string::npos ? name : name.substr(space + 1);
}

using tp::puzzletool::CluesOf;

TEST(Catalogue, ManifestListsWellFormedPacks) {
  const json manifest = ReadManifest();
  ASSERT_TRUE(manifest.is_object() && manifest.contains("packs") && manifest["packs"].is_array())
      << "packs.json must be {\"packs\": [...]}";
  const json& packs = manifest["packs"];
  EXPECT_GE(packs.size(), kMinPacks);

  std::set<std::string> ids;
  for (size_t i = 0; i < packs.size(); ++i) {
    const json& pack = packs[i];
    const std::string where = "pack " + std::to_string(i) + " " + pack.value("name", "?");
    for (const char* field : {"name", "id", "title", "status", "cover"}) {
      ASSERT_TRUE(pack.contains(field) && pack[field].is_string() &&
                  !pack[field].get<std::string>().empty())
          << where << ": text field \"" << field << "\" missing";
    }
    for (const char* field : {"starOffset", "coinOffset"}) {
      ASSERT_TRUE(pack.contains(field) && pack[field].is_number_integer() && pack[field] >= 0)
          << where << ": \"" << field << "\" must be a whole number, 0 or more";
    }
    const std::string id = pack["id"];
    EXPECT_TRUE(ids.insert(id).second) << where << ": id \"" << id << "\" used twice";
    // Saved attempts are keyed by id followed by the level number.
    EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(id.back())))
        << where << ": id \"" << id << "\" ends in a digit";
    const std::string status = pack["status"];
    EXPECT_TRUE(status == "Normal" || status == "LockStar") << where << ": status " << status;

    const fs::path folder = kPacksDir / pack["name"].get<std::string>();
    ASSERT_TRUE(fs::is_directory(folder)) << where << ": folder missing";
    EXPECT_TRUE(fs::is_regular_file(folder / (pack["cover"].get<std::string>() + ".png")))
        << where << ": cover \"" << pack["cover"].get<std::string>() << "\" is not a picture of the pack";
  }
  ASSERT_FALSE(packs.empty());
  EXPECT_EQ(packs[0]["status"], "Normal") << "the first pack must be open from the start";
}

TEST(Catalogue, EveryLevelIsAUniquePuzzleWithAMatchingResult) {
  const json manifest = ReadManifest();
  ASSERT_TRUE(manifest.is_object() && manifest.contains("packs"));
  size_t levels = 0;
  std::set<std::string> titles;
  for (size_t p = 0; p < manifest["packs"].size(); ++p) {
    const std::string packName = manifest["packs"][p].value("name", "");
    const std::vector<tp::Picture> pictures = tp::Resources::LoadPictures(kPacksDir / packName);
    EXPECT_FALSE(pictures.empty()) << packName << ": no pictures";
    EXPECT_EQ(pictures.size() % 2, 0u) << packName << ": the last level has no result picture";

    for (size_t i = 0; i + 1 < pictures.size(); i += 2, ++levels) {
      const tp::Picture& level = pictures[i];
      const tp::Picture& result = pictures[i + 1];
      const std::string where = packName + "/" + level.name;
      EXPECT_EQ(AfterFirstSpace(level.name), AfterFirstSpace(result.name))
          << where << ": puzzle and result pictures are named differently (" << result.name << ")";
      EXPECT_TRUE(result.width == level.width && result.height == level.height)
          << where << ": result picture is " << result.width << " x " << result.height
          << ", puzzle is " << level.width << " x " << level.height;
      titles.insert(AfterFirstSpace(result.name));
      // The name as the player reads it: written in title case already, so nothing changes.
      EXPECT_EQ(ExtensionMethods::GetNameOfLevel(result.name), AfterFirstSpace(result.name))
          << where << ": the shown name would read differently from the picture's";

      const tp::solver::SolveResult solved = tp::solver::Solve(CluesOf(PictureData(level)));
      EXPECT_EQ(solved.status, tp::solver::Status::Unique)
          << where << ": " << tp::solver::StatusName(solved.status) << " solutions";
      if (p < kLineLogicPacks) {
        EXPECT_TRUE(solved.solvedByLineLogic)
            << where << ": needs a guess, " << solved.undecidedAfterLineLogic
            << " squares stay open after line logic";
      }
    }
  }
  EXPECT_GE(levels, kMinLevels);
  // Names that keep their capitals on screen; each must really be a level.
  for (const char* name : {"CN Tower", "OK Hand", "DNA Researcher"}) {
    EXPECT_TRUE(titles.count(name)) << "no level named \"" << name << "\"";
  }
}

}  // namespace
