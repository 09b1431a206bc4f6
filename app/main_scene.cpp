#include "app/main_scene.h"

#include "ads/ads_manager.h"
#include "ads/main_thread_dispatcher.h"
#include "ads/save_game_manager.h"
#include "app/level_start.h"
#include "app/options.h"
#include "design/board_design.h"
#include "design/currency_overlay_design.h"
#include "design/daily_card_design.h"
#include "design/debug_label_design.h"
#include "design/editor_design.h"
#include "design/failure_popups_design.h"
#include "design/game_screen_design.h"
#include "design/house_ads_design.h"
#include "design/level_complete_design.h"
#include "design/leaderboard_design.h"
#include "design/level_selection_design.h"
#include "design/pack_popups_design.h"
#include "design/promotion_design.h"
#include "design/pack_selection_design.h"
#include "design/palette.h"
#include "design/setting_design.h"
#include "design/share_note_design.h"
#include "design/small_popups_design.h"
#include "design/splash_design.h"
#include "design/tutorial_design.h"
#include "design/widgets.h"
#include "platform/analytics_file.h"
#include "platform/games_service_local.h"
#include "platform/house_ads/house_ads_service.h"
#include "platform/log.h"
#include "platform/remote_config_desktop.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_loading.h"
#include "platform/ui.h"
#include "play/board_zoom.h"
#include "play/game_controller.h"
#include "play/keyboard_play.h"
#include "play/state_game.h"
#include "play/stroke_marker.h"
#include "presentation/pool_manager.h"
#include "presentation/vibrate_manager.h"
#include "progress/level_selection.h"
#include "progress/pack_manager.h"
#include "progress/pack_manifest.h"
#include "progress/pack_selection.h"
#include "puzzle/cell.h"
#include "puzzle/grid.h"
#include "rewards/state_new_pack_unlocked.h"
#include "rewards/state_out_of_gold.h"
#include "rewards/state_pack_complete_reward.h"
#include "rewards/state_unlock_with_coin.h"
#include "screens/constant.h"
#include "screens/game_manager.h"
#include "screens/replay_confirm.h"
#include "screens/scene_loader.h"
#include "screens/state_level_complete.h"
#include "screens/state_manager.h"
#include "screens/state_notification.h"
#include "screens/state_out_of_heart.h"
#include "screens/state_out_of_move.h"
#include "screens/state_pause.h"
#include "screens/state_rating.h"
#include "screens/state_setting.h"
#include "screens/state_small_popup.h"
#include "screens/transition.h"
#include "services/analytics_tracking_manager.h"
#include "services/game_service_mgr.h"
#include "services/remote_config_mgr.h"
#include "services/state_leaderboard.h"
#include "services/www_image_loader.h"
#include "tutorial/tutorial_controller.h"
#include "editor_screen/made_puzzle_play.h"
#include "editor_screen/state_editor.h"

namespace tp {

namespace {

constexpr int kMainSceneIndex = 1;
// Canvases above every screen and pop-up: the fade, then the touch shield.
constexpr int kTransitionOrder = 2000;
constexpr int kShieldOrder = 3000;

std::shared_ptr<const Picture> TutorialPicture(const std::string& file) {
  auto picture = Resources::LoadPicture(Resources::Root() / "tutorial" / file);
  if (!picture) {
    Log::Error("The tutorial picture " + file + " is missing");
    return nullptr;
  }
  return std::make_shared<const Picture>(std::move(*picture));
}

// The game screen: the board, its controls, the confetti, and the play controller on it.
StateGame& BuildGameScreen(Node& main) {
  Node& screen = design::BuildGameScreen(main);
  Grid* grid = screen.GetInChildren<Grid>(true);
  auto& state = screen.Add<StateGame>();
  design::BuildGameControls(screen, state, *grid);

  auto& controller = screen.Add<GameController>();
  controller.grid = grid;
  controller.stateGame = &state;
  controller.ConfettiRain = &design::BuildConfetti(screen);
  controller.TutorialLevel = TutorialPicture("TutorialLevel Ice Cube.png");
  controller.TutorialResult = TutorialPicture("TutorialResult Ice Cube.png");
  design::BuildStrokeMarker(*grid).controller = &controller;
  if (auto* zoom = grid->node().Get<BoardZoom>()) {
    zoom->controller = &controller;
    zoom->keyboard = screen.Get<KeyboardPlay>();
    controller.boardZoom = zoom;
  }

  // Every square reports to the play controller; copies of the template keep the binding.
  grid->cellTemplate->onUpdated.push_back([](Cell& cell) {
    if (auto* c = GameController::instance()) c->OnCellUpdated(cell);
  });
  grid->cellTemplate->onMistake.push_back([](Cell& cell) {
    if (auto* c = GameController::instance()) c->OnMistake(cell);
  });
  return state;
}

Image& BuildShield(Node& main) {
  Node& canvas = design::Stretch(main, "Shield");
  canvas.Add<Canvas>().sortingOrder = kShieldOrder;
  Image& shield = design::Panel(canvas, Color{0, 0, 0, 0});
  shield.raycastTarget = false;
  return shield;
}

void BuildTransition(Node& main) {
  Node& canvas = design::Stretch(main, "Transition");
  canvas.Add<Canvas>().sortingOrder = kTransitionOrder;
  Image& fade = design::Panel(canvas, design::palette::kPaper.WithAlpha(0.0f));
  fade.raycastTarget = false;
  canvas.Add<Transition>().image = &fade;
}

// The ad network and the analytics SDK of the desktop, and what the ads facade needs before it
// wakes: the main-thread dispatcher and the save store. In the window the ad network loads its
// videos by itself; under a script it waits for the script.
HouseAdsSdk& BuildAdServices(Node& main, const Options& options) {
  main.AddChild("MainThreadDispatcher").Add<MainThreadDispatcher>();
  main.AddChild("SaveGameManager").Add<SaveGameManager>();
  HouseAdsSdk::Settings ads;
  ads.drivesItself = !options.headless;
  HouseAdsSdk& sdk = *main.AddChild("AdNetwork").Add<HouseAdsService>(ads).sdk();
  main.AddChild("AnalyticsSdk").Add<FileAnalyticsService>(FileAnalytics::Settings{options.dataDir / "analytics.jsonl"});
  main.AddChild("TrackingManager").Add<TrackingManager>();
  return sdk;
}

// The remote settings (from --remote-config, else the settings file's address; the last ones kept
// in the data folder), the desktop's local games service, whose leaderboard screen is our own
// pop-up, and the promotion's media cache in the data folder.
void BuildOutwardServices(Node& main, const Options& options) {
  DesktopRemoteConfig::Settings remote;
  remote.source = options.remoteConfig.empty() ? Constant::REMOTE_CONFIG_URL : options.remoteConfig;
  remote.activatedFile = options.dataDir / "remote_config.json";
  main.AddChild("RemoteConfigService").Add<DesktopRemoteConfigService>(remote);
  main.AddChild("RemoteConfigMgr").Add<RemoteConfigMgr>();
  main.AddChild("GamesService").Add<LocalGamesServiceHost>().service()->showBoard = [] {
    if (auto* manager = StateManager::instance()) manager->LoadPopup("LEADERBOARD");
  };
  WWWImageLoader::PersistentDataPath() = options.dataDir;
}

// A house video shows the packs' covers: late levels, so it spoils no puzzle a player meets soon.
std::vector<std::shared_ptr<const Picture>> HouseAdPictures() {
  if (PackManager* packs = PackManager::instance()) return packs->CoverPictures();
  return {};
}

// The main scene's objects, created inactive: they wake when the splash lets the scene activate.
Node& BuildMainContent(Node& root, const Options& options, const PackManifest& manifest) {
  Node& main = root.AddChild("Main");
  main.rect().StretchToParent();
  main.SetActive(false);
  main.AddChild("GameManager").Add<GameManager>();
  main.AddChild("VibrateManager").Add<VibrateManager>();
  HouseAdsSdk& adNetwork = BuildAdServices(main, options);
  BuildOutwardServices(main, options);
  main.AddChild("AdsManager").Add<AdsManager>();
  main.AddChild("PoolManager").Add<GPoolManager>();
  Node& canvas = main.AddChild("Canvas");
  canvas.rect().StretchToParent();
  canvas.Add<Canvas>();
  Image& backdrop = canvas.Add<Image>();
  backdrop.color = design::palette::kPaper;
  backdrop.raycastTarget = false;

  StateGame& game = BuildGameScreen(main);
  design::BuildCurrencyOverlay(main);  // the top bar, above every screen
  // The solved board's picture lifts off into the level complete screen.
  auto& controller = *game.node().Get<GameController>();
  StateLevelComplete& complete = design::BuildLevelComplete(main, *controller.grid->GridRectTransform);
  controller.stateLevelComplete = &complete;

  Node& managers = main.AddChild("Managers");
  auto& tutorial = managers.AddChild("TutorialController").Add<TutorialController>();
  managers.AddChild("GameServiceMgr").Add<GameServiceMgr>();
  tutorial.ButtonPenMode = game.node().Find("Safe/Panel/SwitchHolder/PenMode");
  design::BuildTutorialOverlay(main, tutorial, *controller.grid);
  const design::PackSelectionScreen packScreen = design::BuildPackSelection(main);
  design::BuildDailyPuzzle(managers, packScreen.cards);  // the first card, before the packs'
  design::BuildPromotions(packScreen.screen.node(), packScreen.screen);
  LevelSelection& levelScreen = design::BuildLevelSelection(main);
  // A catalogue that cannot be read leaves an empty pack screen.
  auto& packs = managers.AddChild("PackManager").Add<PackManager>();
  packs.packSelection = &packScreen.screen;
  packs.BuildCatalogue(manifest, packScreen.cards);
  design::BuildPackCards(packs, manifest);
  // Made puzzles: the card before the packs, the editor screen, and their play.
  design::BuildMakerCard(packScreen.cards);
  GameState& editorScreen = design::BuildEditorScreen(main);
  managers.AddChild("MadePuzzlePlay").Add<MadePuzzlePlay>();

  GameState* smallPopups[] = {&design::BuildSmallPopup(main), &design::BuildRatingPopup(main),
                              &design::BuildReplayConfirm(main), &design::BuildNotificationPopup(main)};

  StateSetting& setting = design::BuildSettingPopup(main);
  GameState* playPopups[] = {&design::BuildOutOfHeartPopup(main), &design::BuildOutOfMovePopup(main), &setting,
                             &design::BuildPausePopup(main)};

  GameState* packPopups[] = {&design::BuildPackCompleteReward(main), &design::BuildNewPackUnlocked(main),
                             &design::BuildUnlockWithCoin(main), &design::BuildOutOfGold(main)};

  BuildTransition(main);
  auto& states = managers.AddChild("StateManager").Add<StateManager>();
  // Every screen and pop-up, each on its own canvas under Main; the first screen is pack
  // selection (statePackage), or the first of `states` while there is none.
  states.states = {&packScreen.screen, &levelScreen, &game};
  states.statePackage = &packScreen.screen;
  states.states.push_back(&complete);
  states.states.push_back(&editorScreen);
  states.popups = {};
  states.popups.insert(states.popups.end(), std::begin(packPopups), std::end(packPopups));
  states.popups.insert(states.popups.end(), std::begin(smallPopups), std::end(smallPopups));
  states.popups.insert(states.popups.end(), std::begin(playPopups), std::end(playPopups));
  states.popups.push_back(&design::BuildLeaderboardPopup(main));
  states.stateGame = &game;
  states.stateSetting = &setting;
  states.imgShield = &BuildShield(main);
  design::BuildHouseAdsCard(main, adNetwork).pictures = HouseAdPictures;
  // The board asks for the level complete screen once its result shows.
  Grid::SetScreenRequest([](const std::string& screen) {
    if (auto* manager = StateManager::instance()) manager->LoadState(screen);
  });
  main.AddChild("FirstLevel").Add<FirstLevelOpener>().level = options.level;
  return main;
}

// The loading work behind the splash: decode every pack's pictures and the sound clips.
std::vector<std::function<void()>> LoadingSteps(const PackManifest& manifest) {
  std::vector<std::function<void()>> steps;
  for (const auto& pack : manifest.packs) {
    const auto folder = manifest.PackFolder(pack);
    steps.push_back([folder] { Resources::LoadPictures(folder); });
  }
  steps.push_back([] { Resources::LoadSoundClips("Sounds"); });
  return steps;
}

}  // namespace

void BuildMainScene(Scene& scene, const Options& options) {
  Constant::Load(options.assets / "settings.json", options.settings);
  PackManifest::SetCatalogueFolder(options.packs.empty() ? options.assets / "packs" : options.packs);

  const std::filesystem::path& catalogue = PackManifest::CatalogueFolder();
  const PackManifest manifest = PackManifest::Read(catalogue).value_or(PackManifest{catalogue, {}});
  scene.barColor = design::palette::kPaper;  // the page's colour: bars never show black
  Node& main = BuildMainContent(scene.root(), options, manifest);
  Node& splash = design::BuildSplash(scene.root()).node();
  // Over the splash and every screen: the splash's privacy link may need the note too.
  design::BuildShareNote(scene.root());
  if (options.developer) design::BuildDebugLabel(scene.root());
  SceneLoading::Register(kMainSceneIndex, {[manifest] { return LoadingSteps(manifest); }, [&main, &splash] {
                                             main.SetActive(true);
                                             splash.Destroy();
                                           }});
}

}  // namespace tp
