// The cross-promotion end to end: remote settings name another game, the store lookup (a local
// server) completes the value, the media is downloaded, cached under the store id and shown, and
// the button opens the store page. Then the ways it goes wrong: failed or oversized downloads,
// no network, addresses and store ids from outside that must not be used, ambiguous lookups.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "design/promotion_design.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "platform/video.h"
#include "platform/log.h"
#include "services/new_game_button_gif.h"
#include "services/new_game_button_image.h"
#include "services/trusted_input.h"
#include "tests/services/services_fixture.h"
#include "tests/support/test_video.h"

namespace tp::testing {
namespace {

std::string ReadBytes(const std::filesystem::path& file) {
  std::string error;
  return Files::ReadAllBytes(file, error).value_or("");
}

// A 16 × 16 picture, half red, half blue, as PNG bytes.
std::string MakePng(const std::filesystem::path& dir) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 220, 40, 40, 255));
  SDL_Rect half{8, 0, 8, 16};
  SDL_FillRect(surface, &half, SDL_MapRGBA(surface->format, 40, 40, 220, 255));
  const auto file = dir / "art.png";
  IMG_SavePNG(surface, file.c_str());
  SDL_FreeSurface(surface);
  return ReadBytes(file);
}

std::string MakeMp4(const std::filesystem::path& dir) {
  std::string error;
  const auto file = dir / "clip-source.mp4";
  EXPECT_TRUE(WriteTestMp4(file, 6, 64, 36, error)) << error;
  return ReadBytes(file);
}

bool Has(const std::vector<std::string>& list, const std::string& wanted) {
  return std::find(list.begin(), list.end(), wanted) != list.end();
}

bool AnyContains(const nlohmann::json& list, const std::string& part) {
  for (const auto& item : list)
    if (item.get<std::string>().find(part) != std::string::npos) return true;
  return false;
}

class Promotion : public ServicesFixture {
 protected:
  std::string png, mp4;
  void SetUp() override {
    ServicesFixture::SetUp();
    std::filesystem::create_directories(dataDir);
    png = MakePng(dataDir);
    mp4 = MakeMp4(dataDir);
  }
  nlohmann::json Promo(const char* kind) { return Snapshot()["promo"][kind]; }
};

TEST_F(Promotion, APictureIsLookedUpDownloadedCachedShownAndOpensItsStorePage) {
  server.Serve("/lookup?bundleId=com.other.game", {200, LookupAnswer("987654", server.Url("/art.png"))});
  server.Serve("/art.png", {200, png});
  LaunchWith({{"NewGame", "com.other.game"}});
  SettleAll();

  EXPECT_EQ(Promo("image"), (nlohmann::json{{"interactable", true}, {"app", "987654"}, {"cached", true}}));
  EXPECT_EQ(ReadBytes(CacheFile("Images", "987654")), png);
  const auto prefs = Snapshot()["prefs"];
  EXPECT_EQ(prefs["NewGameImage"], server.Url("/art.png") + "|987654|");
  EXPECT_EQ(prefs["com.other.game"],
            (nlohmann::json{{"results", {{{"trackId", "987654"}, {"artworkUrl512", server.Url("/art.png")}}}}}.dump()));
  EXPECT_TRUE(AnyContains(Snapshot()["warnings"], "Hurray! You can show promo"));
  EXPECT_FALSE(Snapshot()["promo"]["video"]["interactable"]) << "nothing names a video";

  Script("press NewGameButton.ShowGame");
  const auto after = Snapshot();
  EXPECT_EQ(after["urls"], nlohmann::json::array({"https://play.google.com/store/apps/details?id=987654"}));
  EXPECT_EQ(after["analytics"].back(),
            (nlohmann::json{{"name", "press_button"}, {"params", {{"button_name", "newgame_clicked"}}}}));
}

// Both promotions on screen stand on their own strip: the pack cards scroll above it, and a tap
// on the last pack card opens that pack's offer, not the store page.
TEST_F(Promotion, ShownPromotionsKeepTheirOwnRoomAndThePackCardsScrollClearOfThem) {
  server.Serve("/lookup?bundleId=com.other.game", {200, LookupAnswer("987654", server.Url("/art.png"))});
  server.Serve("/lookup?bundleId=com.video.game", {200, LookupAnswer("123456", server.Url("/unused.png"))});
  server.Serve("/art.png", {200, png});
  server.Serve("/clip.mp4", {200, mp4});
  LaunchWith({{"NewGame", "com.other.game"}, {"NewGameGif", server.Url("/clip.mp4") + "|com.video.game|Video Game"}});
  SettleAll();
  ASSERT_TRUE(Promo("image")["interactable"]);
  ASSERT_TRUE(Promo("video")["interactable"]);

  tp::Node* science = app->scene().root().Find("Main/PACKSELECTION/Panel/Packs/farm");
  ASSERT_NE(science, nullptr);
  const auto tapScience = [&] {
    const Vec2 centre = science->rect().WorldRect().Center();
    Script("tap " + std::to_string(centre.x) + " " + std::to_string(1920 - centre.y) + "\nwait 0.5");
    return Snapshot();
  };
  // At rest the last row runs under the strip, where the video's card is seen and tapped.
  EXPECT_LT(science->rect().WorldRect().Center().y, design::PromotionLayout::kRoom);
  // Dragged up, the last row comes clear of the strip and its card takes its own taps.
  Script("down 540 1500\nmove 540 1300\nmove 540 1100\nmove 540 900\nmove 540 700\nmove 540 500\nup 540 500\nwait 0.5");
  const auto scrolled = tapScience();
  EXPECT_EQ(scrolled["popups"], nlohmann::json::array({"COINUNLOCK"}));
  EXPECT_EQ(scrolled["urls"], nlohmann::json::array());
}

TEST_F(Promotion, TheSamePromotionComesFromTheCacheWithoutDownloadingAgain) {
  server.Serve("/lookup?bundleId=com.other.game", {200, LookupAnswer("987654", server.Url("/art.png"))});
  server.Serve("/art.png", {200, png});
  LaunchWith({{"NewGame", "com.other.game"}});
  SettleAll();
  ASSERT_TRUE(Promo("image")["interactable"]);

  const size_t before = server.Requests().size();
  LaunchWith({{"NewGame", "com.other.game"}});
  SettleAll();
  EXPECT_TRUE(Promo("image")["interactable"]);
  const auto requests = server.Requests();
  EXPECT_EQ(std::count(requests.begin() + before, requests.end(), "/art.png"), 0) << "the picture came from the cache";
}

// Two fields only: the app name is empty. The store id keeps its dots; its file name does not.
TEST_F(Promotion, AVideoWithTwoFieldsPlaysLoopingFromItsCacheFile) {
  server.Serve("/lookup?bundleId=com.other.game", {200, LookupAnswer("12.34.56", server.Url("/unused.png"))});
  server.Serve("/clip.mp4", {200, mp4});
  LaunchWith({{"NewGameGif", server.Url("/clip.mp4") + "|com.other.game"}});
  SettleAll();

  EXPECT_EQ(Promo("video"), (nlohmann::json{{"interactable", true}, {"app", "12.34.56"}, {"cached", true}}));
  EXPECT_EQ(ReadBytes(CacheFile("Videos", "123456.mp4")), mp4);
  auto* promotion = app->scene().root().GetInChildren<NewGameButtonGif>(true);
  ASSERT_NE(promotion, nullptr);
  EXPECT_EQ(promotion->txtAppName->text, "");
  EXPECT_EQ(Snapshot()["prefs"]["NewGameVideo"], server.Url("/clip.mp4") + "|12.34.56");

  // Six frames at ten a second: two seconds go round the video three times.
  auto* player = app->scene().root().GetInChildren<VideoPlayer>(true);
  const int shown = player->framesShown();
  Script("wait 2");
  EXPECT_GE(player->framesShown() - shown, 15);
  EXPECT_TRUE(player->isPlaying());
  Script("background\nwait 1");
  const int paused = player->framesShown();
  Script("wait 1");
  EXPECT_EQ(player->framesShown(), paused) << "no frames while in the background";
  Script("foreground\nwait 0.5");
  EXPECT_GT(player->framesShown(), paused);
}

// The video's address names the game too: only the second field becomes the store id.
TEST_F(Promotion, AVideoAddressContainingTheBundleIdIsKeptAsWritten) {
  server.Serve("/lookup?bundleId=com.other.game", {200, LookupAnswer("777", server.Url("/unused.png"))});
  server.Serve("/com.other.game/clip.mp4", {200, mp4});
  const std::string url = server.Url("/com.other.game/clip.mp4");
  LaunchWith({{"NewGameGif", url + "|com.other.game|Other Game"}});
  SettleAll();

  EXPECT_EQ(Promo("video"), (nlohmann::json{{"interactable", true}, {"app", "777"}, {"cached", true}}));
  EXPECT_EQ(Snapshot()["prefs"]["NewGameVideo"], url + "|777|Other Game");
}

TEST_F(Promotion, AFailedDownloadShowsTheCachedFileOrNothing) {
  server.Serve("/lookup?bundleId=com.other.game", {200, LookupAnswer("987654", server.Url("/art.png"))});
  server.Serve("/art.png", {200, png});
  LaunchWith({{"NewGame", "com.other.game"}});
  SettleAll();
  ASSERT_TRUE(Promo("image")["cached"]);

  // A new picture for the same app that cannot be had: the cached one shows.
  server.Serve("/lookup?bundleId=com.other.game", {200, LookupAnswer("987654", server.Url("/gone.png"))});
  LaunchWith({{"NewGame", "com.other.game"}});
  SettleAll();
  EXPECT_TRUE(Promo("image")["interactable"]);
  EXPECT_EQ(ReadBytes(CacheFile("Images", "987654")), png);

  // A video that cannot be had and was never cached: nothing shows.
  server.Serve("/lookup?bundleId=com.video.game", {200, LookupAnswer("555", server.Url("/x.png"))});
  LaunchWith({{"NewGameGif", server.Url("/missing.mp4") + "|com.video.game|Video Game"}});
  SettleAll();
  EXPECT_EQ(Promo("video"), (nlohmann::json{{"interactable", false}, {"app", "555"}, {"cached", false}}));
}

TEST_F(Promotion, ADownloadedVideoThatDoesNotPlayIsNoCache) {
  server.Serve("/lookup?bundleId=com.video.game", {200, LookupAnswer("555", server.Url("/x.png"))});
  server.Serve("/bad.mp4", {200, "these bytes are no video"});
  LaunchWith({{"NewGameGif", server.Url("/bad.mp4") + "|com.video.game|Video Game"}});
  SettleAll();
  EXPECT_EQ(Promo("video"), (nlohmann::json{{"interactable", false}, {"app", "555"}, {"cached", false}}));
  EXPECT_FALSE(Snapshot()["prefs"].contains("NewGameVideo"));
}

TEST_F(Promotion, WithoutNetworkTheLastCachedPromotionShows) {
  server.Serve("/lookup?bundleId=com.other.game", {200, LookupAnswer("987654", server.Url("/art.png"))});
  server.Serve("/art.png", {200, png});
  LaunchWith({{"NewGame", "com.other.game"}});
  SettleAll();
  ASSERT_TRUE(Promo("image")["interactable"]);

  Http::SetReachable(false);
  const size_t before = server.Requests().size();
  LaunchWith({{"NewGame", "com.other.game"}});
  SettleAll();
  EXPECT_TRUE(Promo("image")["interactable"]) << "the kept lookup answer and the cached picture";
  EXPECT_EQ(server.Requests().size(), before);
}

TEST_F(Promotion, AnOversizedDownloadIsAbandonedAndNothingIsCached) {
  server.Serve("/lookup?bundleId=com.other.game", {200, LookupAnswer("987654", server.Url("/huge.png"))});
  server.Serve("/huge.png", {200, std::string(Http::kMaxBodyBytes + 1024, 'x')});
  LaunchWith({{"NewGame", "com.other.game"}});
  SettleAll();
  EXPECT_EQ(Promo("image"), (nlohmann::json{{"interactable", false}, {"app", "987654"}, {"cached", false}}));
  EXPECT_FALSE(std::filesystem::exists(CacheFile("Images", "987654.part")));
  EXPECT_FALSE(Snapshot()["prefs"].contains("NewGameImage"));
}

// What arrives from outside the game and must not be used: each case leaves the button hidden,
// writes nothing outside the cache folders, and says why.
TEST_F(Promotion, UntrustedAddressesStoreIdsAndLookupsAreRefused) {
  struct Case {
    const char* what;
    std::string answer;
    const char* warning;
  } cases[] = {
      {"a plain http picture elsewhere", LookupAnswer("111", "http://example.com/art.png"), "Refused http://example.com"},
      {"a file address", LookupAnswer("112", "file:///etc/passwd"), "Refused file:///etc/passwd"},
      {"a store id that climbs out", LookupAnswer("../../escape", server.Url("/art.png")), "Refused the store id"},
      {"a store id with a slash", LookupAnswer("ab/cd", server.Url("/art.png")), "Refused the store id"},
      {"two results", R"({"results":[{"trackId":1,"artworkUrl512":"https://a"},{"trackId":2,"artworkUrl512":"https://b"}]})",
       nullptr},
      {"no JSON", "<html>busy</html>", "unusable: not a JSON object"},
      {"no results", R"({"resultCount":0})", "unusable: no \"results\" array"},
      {"no artwork", R"({"results":[{"trackId":7}]})", "unusable: no \"trackId\" or \"artworkUrl512\""},
  };
  server.Serve("/art.png", {200, png});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server.Serve("/lookup?bundleId=com.other.game", {200, c.answer});
    LaunchWith({{"NewGame", "com.other.game"}});
    SettleAll();
    const auto snapshot = Snapshot();
    EXPECT_FALSE(snapshot["promo"]["image"]["interactable"]);
    if (c.warning) {
      EXPECT_TRUE(AnyContains(snapshot["warnings"], c.warning)) << snapshot["warnings"].dump();
    }
    EXPECT_FALSE(std::filesystem::exists(dataDir / "escape"));
    EXPECT_FALSE(std::filesystem::exists(dataDir / "data" / "Images"));
  }
  EXPECT_FALSE(Has(server.Requests(), "/art.png"));
}

// An answer from outside stays small: only the two fields the promotion reads are kept, the log
// holds its beginning only, and an answer of more than a megabyte is refused (the kept one serves).
TEST_F(Promotion, OnlyWhatTheLookupAnswerIsReadForIsKeptAndAHugeAnswerIsRefused) {
  const std::string padding(300 * 1024, 'x');
  const auto answer = [&](const std::string& track, size_t fields) {
    nlohmann::json result{{"trackId", track}, {"artworkUrl512", server.Url("/art.png")}};
    for (size_t i = 0; i < fields; ++i) result["description" + std::to_string(i)] = padding;
    return nlohmann::json{{"resultCount", 1}, {"results", {result}}}.dump();
  };
  server.Serve("/art.png", {200, png});
  server.Serve("/lookup?bundleId=com.other.game", {200, answer("987654", 3)});  // 900 KB
  LaunchWith({{"NewGame", "com.other.game"}});
  SettleAll();
  EXPECT_TRUE(Promo("image")["interactable"]);
  const std::string kept = Snapshot()["prefs"]["com.other.game"];
  EXPECT_LT(kept.size(), 200u) << kept;
  const std::string log = ReadBytes(dataDir / "tessaplot.log");
  EXPECT_EQ(log.find(padding.substr(0, 1000)), std::string::npos) << "the log holds the answer's beginning only";

  server.Serve("/lookup?bundleId=com.other.game", {200, answer("111", 4)});  // 1.2 MB
  LaunchWith({{"NewGame", "com.other.game"}});
  SettleAll();
  const auto snapshot = Snapshot();
  EXPECT_TRUE(AnyContains(snapshot["warnings"], "Refused the store lookup answer for com.other.game"))
      << snapshot["warnings"].dump().substr(0, 2000);
  EXPECT_EQ(snapshot["prefs"]["com.other.game"], kept) << "the kept answer stays";
  EXPECT_EQ(snapshot["promo"]["image"]["app"], "987654");
}

TEST(LogExcerpt, OutsideTextIsCutAtTwoHundredCharactersNeverInsideOne) {
  EXPECT_EQ(Log::Excerpt("short"), "short");
  const std::string exact(200, 'a');
  EXPECT_EQ(Log::Excerpt(exact), exact);
  std::string accents;
  for (int i = 0; i < 300; ++i) accents += "é";
  const std::string cut = Log::Excerpt(accents);
  EXPECT_EQ(cut.substr(0, 400), accents.substr(0, 400));
  EXPECT_EQ(cut.substr(400), "… (600 bytes)");
  // Bytes that continue no character (text that is no UTF-8) still count: the excerpt stays short.
  const std::string stray = "[ERROR] " + std::string(5000, '\x82');
  const std::string strayCut = Log::Excerpt(stray);
  EXPECT_LE(strayCut.size(), Log::kExcerptCharacters * 4 + 32);
  EXPECT_EQ(strayCut.substr(strayCut.size() - 12), "(5008 bytes)");
}

// The lookup's answer is kept in the preference entry named by the bundle id, which comes from
// the remote settings: a name that is no bundle id must not reach the store, where it could
// replace one of the game's own entries (the coins, a saved attempt).
TEST_F(Promotion, ABundleIdThatIsNoBundleIdIsNotLookedUpNorKept) {
  server.Serve("/art.png", {200, png});
  for (const char* bundleId : {"diamond", "liveMode", "com.other.game/../x", "com..game", ".com.game"}) {
    SCOPED_TRACE(bundleId);
    server.Serve(std::string("/lookup?bundleId=") + TrustedInput::EscapeQueryValue(bundleId),
                 {200, LookupAnswer("987654", server.Url("/art.png"))});
    LaunchWith({{"NewGame", bundleId}});
    SettleAll();
    const auto snapshot = Snapshot();
    const auto& prefs = snapshot["prefs"];
    EXPECT_FALSE(prefs.contains(bundleId) && prefs[bundleId].is_string()) << prefs.dump();
    EXPECT_TRUE(AnyContains(snapshot["warnings"], "Refused the bundle id")) << snapshot["warnings"].dump();
  }
  EXPECT_TRUE(server.Requests().empty()) << nlohmann::json(server.Requests()).dump();
}

}  // namespace
}  // namespace tp::testing
