#include "progress/pack_manager.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/node.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "progress/game_data.h"
#include "progress/pack_manifest.h"
#include "progress/pack_ui_element.h"
#include "progress/picture_name_order.h"

namespace {
namespace fs = std::filesystem;

void WritePng(const fs::path& file) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  SDL_FillRect(surface, nullptr, 0xFFFFFFFF);
  ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(surface);
}

std::vector<std::string> NamesOf(const std::vector<Level>& levels) {
  std::vector<std::string> names;
  for (const Level& level : levels)
    names.push_back(level.level ? level.level->name + "|" + (level.result ? level.result->name : "-") : "unavailable");
  return names;
}

// A catalogue folder of its own, a real store and a running scene with the manager and a
// container of cards, the way the game sets them up.
class PackManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tp::Log::SetEcho(false);
    tp::Log::TakeWarnings();
    tp::Log::TakeErrors();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("tessaplot-packs-" + std::to_string(getpid()) + "-" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    store_ = std::make_unique<tp::PrefStore>(dir_ / "data");
    tp::PrefStore::SetCurrent(store_.get());
  }
  void TearDown() override {
    scene_.reset();
    tp::PrefStore::SetCurrent(nullptr);
    store_.reset();
    tp::Resources::ClearCache();
    fs::remove_all(dir_);
    tp::Log::SetEcho(true);
  }

  void WritePictures(const std::string& folder, const std::vector<std::string>& names) {
    fs::create_directories(dir_ / folder);
    for (const std::string& name : names) WritePng(dir_ / folder / (name + ".png"));
  }

  // Writes packs.json around this list of packs and starts the scene; the manager wakes and builds the catalogue.
  PackManager& Start(const std::string& packsJson) {
    std::ofstream(dir_ / "packs.json") << R"({"packs": )" << packsJson << "}";
    const std::optional<PackManifest> manifest = PackManifest::Read(dir_);
    EXPECT_TRUE(manifest);
    scene_ = std::make_unique<tp::Scene>();
    PackManager& manager = scene_->root().AddChild("PackManager").Add<PackManager>();
    cards_ = &scene_->root().AddChild("Cards");
    manager.BuildCatalogue(*manifest, *cards_);
    scene_->Start();
    return manager;
  }

  // Packs p0, p1, … without pictures, with these star offsets and kinds.
  PackManager& StartWithPacks(const std::vector<std::pair<int, const char*>>& packs) {
    nlohmann::json list = nlohmann::json::array();
    for (size_t i = 0; i < packs.size(); ++i) {
      const std::string id = std::string("p").append(std::to_string(i));
      list.push_back({{"name", id}, {"id", id}, {"starOffset", packs[i].first},
                      {"coinOffset", packs[i].first * 10}, {"status", packs[i].second}});
    }
    PackManager& manager = Start(list.dump());
    tp::Log::TakeWarnings();  // the folders without pictures
    return manager;
  }

  fs::path dir_;
  std::unique_ptr<tp::PrefStore> store_;
  std::unique_ptr<tp::Scene> scene_;
  tp::Node* cards_ = nullptr;
};

TEST(PictureNameOrder, SortsAsAPersonWouldNotByBytes) {
  struct Case {
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"apple", "Banana"},      // case does not decide the letter order
      {"abc", "Abc"},           // but lower case comes first when nothing else differs
      {"abd", "Abe"},           //
      {"e", "\xC3\xA9"},        // e before é
      {"\xC3\xA9", "f"},        // é sorts beside e, not after z
      {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89"},
      {"10 Sun", "9 Moon"},     // digits are characters, not numbers
      {"01b Tree", "02a Leaf"},
      {"a b", "ab"},            // a space before letters
      {"a_b", "a1"},            // punctuation before digits
      {"z9", "za"},             // digits before letters
      {"Owl", "Owls"},          // a prefix first
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(PictureNameLess(c.before, c.after)) << c.before << " < " << c.after;
    EXPECT_FALSE(PictureNameLess(c.after, c.before)) << c.after << " < " << c.before;
  }
  EXPECT_FALSE(PictureNameLess("same", "same"));
}

// Files sort by the picture name, without the extension; these pairs are where that order and
// the byte order of whole file names part ways.
TEST(PictureFileOrder, FilesSortByTheirPictureNameWhereByteOrderDiffers) {
  struct Case {
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"01a Owl.png", "01B Owl.png"},          // 'B' is a smaller byte than 'a'
      {"apple.png", "Zebra.png"},              // upper case bytes come first
      {"01a Apple.png", "01a Apple tree.png"}, // ' ' is a smaller byte than the extension's '.'
      {"\xC3\xA9" "clair.png", "fig.png"},     // é is a large byte, but sorts beside e
  };
  for (const Case& c : cases) {
    EXPECT_GT(std::string(c.before), std::string(c.after)) << "byte order agrees: " << c.before;
    EXPECT_TRUE(PictureFileLess(c.before, c.after)) << c.before << " < " << c.after;
    EXPECT_FALSE(PictureFileLess(c.after, c.before)) << c.after << " < " << c.before;
  }
  EXPECT_FALSE(PictureFileLess("01a Owl.png", "01a Owl.png"));
}

TEST_F(PackManagerTest, PicturesAreSortedByNameAndPairedIntoLevels) {
  WritePictures("Fruit", {"elder", "Date", "cherry", "apple", "Banana"});
  WritePictures("Pairs", {"02b", "01a", "02a", "01b"});
  fs::create_directories(dir_ / "Empty");
  PackManager& manager = Start(R"([{"name": "Fruit", "id": "f", "status": "Normal"}, {"name": "Pairs", "id": "p", "status": "Normal"},
                                   {"name": "Empty", "id": "e", "status": "Normal"}])");

  ASSERT_EQ(manager.packs.size(), 3u);
  EXPECT_EQ(NamesOf(manager.packs[0].levels),
            (std::vector<std::string>{"apple|Banana", "cherry|Date", "elder|-"}))
      << "an odd last picture makes a level without a result";
  EXPECT_EQ(NamesOf(manager.packs[1].levels), (std::vector<std::string>{"01a|01b", "02a|02b"}));
  EXPECT_TRUE(manager.packs[2].levels.empty());
  EXPECT_EQ(tp::Log::TakeWarnings(), (std::vector<std::string>{"Empty no image"}));
}

// Pairs are made from the file names, so a picture that cannot be read, or a puzzle larger than a
// board, spoils its own level only: that level keeps its place, unavailable, and every other pair
// keeps its own.
TEST_F(PackManagerTest, AnUnusablePictureSpoilsOnlyItsOwnLevelWhichKeepsItsPlace) {
  WritePictures("Pairs", {"01b", "02a", "02b", "03a", "04a", "04b"});
  std::ofstream(dir_ / "Pairs" / "01a.png") << "not a picture";
  SDL_Surface* large = SDL_CreateRGBSurfaceWithFormat(0, 41, 3, 32, SDL_PIXELFORMAT_RGBA32);
  IMG_SavePNG(large, (dir_ / "Pairs" / "03b.png").c_str());  // a result may be any size
  IMG_SavePNG(large, (dir_ / "Pairs" / "04a.png").c_str());  // a puzzle may not
  SDL_FreeSurface(large);
  PackManager& manager = Start(R"([{"name": "Pairs", "id": "p", "status": "Normal"}])");
  EXPECT_EQ(NamesOf(manager.packs[0].levels), (std::vector<std::string>{"unavailable", "02a|02b", "03a|03b", "unavailable"}));
  EXPECT_EQ(manager.GetPlayableLevel("p"), 1) << "the unavailable first level is skipped";
  EXPECT_EQ(manager.GetLevelIndexOfPackByName("p", manager.packs[0].levels[3]), 3);
  const std::vector<std::string> warnings = tp::Log::TakeWarnings();
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[1].find("Pairs picture pair 01a has a picture that cannot be read"), std::string::npos) << warnings[1];
  EXPECT_NE(warnings[2].find("Pairs picture pair 04a is larger than 40 squares"), std::string::npos) << warnings[2];
}

// Offsets outside 0 to a million are held at the nearest end (a negative one would make an
// unlock pay), and prices add up in 64 bits.
TEST_F(PackManagerTest, OffsetsOutOfRangeAreHeldAndPricesDoNotWrapAround) {
  PackManager& manager = Start(R"([{"name": "a", "id": "a", "starOffset": -5, "coinOffset": -1000, "status": "Normal"},
                                   {"name": "b", "id": "b", "starOffset": 2147483647, "coinOffset": 18446744073709551615, "status": "LockStar"},
                                   {"name": "c", "id": "c", "starOffset": 7, "coinOffset": 999999, "status": "LockStar"}])");
  EXPECT_EQ(manager.packsUI[0]->starOffset, 0);
  EXPECT_EQ(manager.packsUI[0]->coinOffset, 0);
  EXPECT_EQ(manager.packsUI[1]->starOffset, 1000000);
  EXPECT_EQ(manager.packsUI[1]->coinOffset, 1000000);
  EXPECT_EQ(manager.GetCoinToUnlockByIndex(2), 1999999);
  EXPECT_EQ(tp::Log::TakeErrors().size(), 4u) << "one error for each offset held";

  for (const char* id : {"a", "b", "c"}) store_->SetInt(std::string(id) + "level", 2147483000);
  EXPECT_EQ(manager.GetTotalLevelFinished(), 2147483647) << "the star sum stops at the largest int";
}

TEST_F(PackManagerTest, EachManifestEntryGetsACardInCatalogueOrder) {
  WritePictures("Garden", {"01a", "01b"});
  WritePictures("Sea", {"01a", "01b"});
  PackManager& manager = Start(R"([
      {"name": "Garden", "id": "garden", "title": "Garden", "starOffset": 0, "coinOffset": 0, "status": "Normal"},
      {"name": "Sea", "id": "sea", "title": "By the sea", "starOffset": 18, "coinOffset": 300, "status": "LockStar"},
      {"name": "Sea", "id": "odd", "title": "Odd", "status": "Done"}])");

  EXPECT_EQ(PackManager::instance(), &manager);
  ASSERT_EQ(manager.packsUI.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const PackUIElement& card = *manager.packsUI[static_cast<size_t>(i)];
    EXPECT_EQ(card.pack, &manager.packs[static_cast<size_t>(i)]);
    EXPECT_EQ(card._index, i);
    EXPECT_EQ(card.starPrice, -1);
    EXPECT_EQ(card.coinPrice, -1);
    EXPECT_FALSE(card.node().activeSelf()) << "no screen shows the cards yet";
    ASSERT_NE(card.NAME, nullptr);
  }
  const PackUIElement& sea = *manager.packsUI[1];
  EXPECT_EQ(sea.pack->name, "Sea");
  EXPECT_EQ(sea.pack->id, "sea");
  EXPECT_EQ(sea.pack->levels.size(), 1u);
  EXPECT_EQ(sea.NAME->text, "By the sea");
  EXPECT_EQ(sea.starOffset, 18);
  EXPECT_EQ(sea.coinOffset, 300);
  EXPECT_EQ(sea.status, UIPackStatus::LockStar);
  EXPECT_EQ(manager.packsUI[2]->status, UIPackStatus::Done);
  EXPECT_TRUE(tp::Log::TakeWarnings().empty());

  // The container may hold more than cards; the catalogue is built only once.
  cards_->AddChild("Footer");
  PackManifest more{dir_, {}};
  more.packs.push_back(PackManifestEntry{"More", "more", "More", 0, 0, "Normal", ""});
  manager.BuildCatalogue(more, *cards_);
  EXPECT_EQ(manager.packs.size(), 3u);
  EXPECT_EQ(tp::Log::TakeWarnings(), (std::vector<std::string>{"The pack catalogue is built already"}));
}

// What the house-ads card shows: each pack's cover, never its first level unless it has no cover.
TEST_F(PackManagerTest, CoverPicturesAreEachPacksCoverInCatalogueOrder) {
  WritePictures("Garden", {"01a Tulip", "01b Tulip", "02a Rose", "02b Rose"});
  WritePictures("Sea", {"01a Fish", "01b Fish", "02a Crab", "02b Crab"});
  PackManager& manager = Start(R"([{"name": "Garden", "id": "garden", "status": "Normal"},
                                   {"name": "Sea", "id": "sea", "status": "Normal"}])");
  ASSERT_EQ(manager.packsUI.size(), 2u);
  manager.packsUI[0]->coverName = "02b Rose";
  manager.packsUI[1]->coverName = "02a Crab";  // a puzzle name stands for its level: the result is shown

  std::vector<std::string> names;
  for (const auto& picture : manager.CoverPictures()) names.push_back(picture->name);
  EXPECT_EQ(names, (std::vector<std::string>{"02b Rose", "02b Crab"}));
}

TEST_F(PackManagerTest, ProgressComesFromTheStore) {
  PackManager& manager = StartWithPacks({{0, "Normal"}, {0, "Normal"}, {0, "Normal"}});
  EXPECT_EQ(manager.GetPlayableLevel("p0"), 0);
  EXPECT_EQ(manager.GetTotalLevelFinished(), 0);

  tp::PrefStore::Current().SetInt("p0level", 3);
  tp::PrefStore::Current().SetInt("p1level", 4);
  tp::PrefStore::Current().SetInt("p1finished", 1);
  tp::PrefStore::Current().SetInt("p2level", 4);
  tp::PrefStore::Current().SetInt("gonelevel", 7);  // a pack no longer in the catalogue
  EXPECT_EQ(manager.GetPlayableLevel("p2"), 4) << "4 finished, not yet marked finished";
  EXPECT_EQ(manager.GetPlayableLevel("p1"), -1) << "finished";
  EXPECT_EQ(manager.GetLevelComplete("p1"), 4);
  EXPECT_EQ(manager.GetTotalLevelFinished(), 11) << "a finished pack's levels still count as stars";

  tp::PrefStore::Current().SetInt("p2level", 0);
  tp::PrefStore::Current().SetInt("p1level", 2);
  EXPECT_EQ(manager.GetTotalLevelFinished(), 5);
}

TEST_F(PackManagerTest, PricesAddUpTheOffsetsUpToAndIncludingThePack) {
  PackManager& manager = StartWithPacks({{0, "Normal"}, {10, "LockStar"}, {15, "LockStar"}, {20, "LockStar"}});
  struct Case {
    int index;
    int stars;
  };
  for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{1, 10}, Case{2, 25}, Case{3, 45}, Case{4, 45}}) {
    EXPECT_EQ(manager.GetStarToUnlockByIndex(c.index), c.stars) << "pack " << c.index;
    EXPECT_EQ(manager.GetCoinToUnlockByIndex(c.index), c.stars * 10) << "pack " << c.index;
  }
}

TEST_F(PackManagerTest, NearestPlayablePackIsTheFirstOpenUnfinishedOne) {
  PackManager& manager = StartWithPacks({{0, "Normal"}, {10, "LockStar"}, {10, "LockStar"}});
  EXPECT_EQ(manager.GetNearestPlayablePack(), 0);

  GameData1::FinishPack("p0");
  EXPECT_EQ(manager.GetNearestPlayablePack(), -1) << "the other packs are still locked";
  EXPECT_EQ(tp::Log::TakeWarnings(), (std::vector<std::string>{"Out of pack"}));

  GameData1::SetPackUnlock("p2");
  EXPECT_EQ(manager.GetNearestPlayablePack(), 2);
  GameData1::FinishPack("p2");
  GameData1::SetPackUnlock("p1");
  EXPECT_EQ(manager.GetNearestPlayablePack(), 1);
  EXPECT_TRUE(tp::Log::TakeWarnings().empty());
}

TEST_F(PackManagerTest, LookupsFindPacksAndTheVeryLevelOrLogWhatIsMissing) {
  WritePictures("A", {"01a", "01b", "02a", "02b"});
  WritePictures("B", {"01a", "01b"});
  PackManager& manager = Start(R"([{"name": "A", "id": "a", "status": "Normal"}, {"name": "B", "id": "b", "status": "Normal"}])");

  EXPECT_EQ(manager.GetPackIndexById("b"), 1);
  EXPECT_EQ(manager.GetPackByID("b"), &manager.packs[1]);
  const Level& second = manager.packs[0].levels[1];
  EXPECT_EQ(manager.GetLevelIndexOfPackByName("a", second), 1);
  const Level copy = second;
  EXPECT_EQ(manager.GetLevelIndexOfPackByName("a", copy), 1) << "a copy shares the level's pictures";
  EXPECT_TRUE(tp::Log::TakeErrors().empty());

  EXPECT_EQ(manager.GetPackIndexById("c"), -1);
  EXPECT_EQ(manager.GetPackByID("c"), nullptr);
  EXPECT_EQ(manager.GetLevelIndexOfPackByName("c", second), -1);
  EXPECT_EQ(tp::Log::TakeErrors(),
            (std::vector<std::string>{"pack c not found", "pack c not found", "pack c not found"}));

  // Same name, but another pack's level.
  EXPECT_EQ(manager.GetLevelIndexOfPackByName("a", manager.packs[1].levels[0]), -1);
  EXPECT_EQ(tp::Log::TakeErrors(), (std::vector<std::string>{"level 01a not found"}));
}

}  // namespace
