#include "app/main_scene.h"

#include "app/options.h"
#include "design/board_design.h"
#include "design/palette.h"
#include "design/splash_design.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_loading.h"
#include "platform/ui.h"
#include "presentation/pool_manager.h"
#include "presentation/vibrate_manager.h"
#include "progress/pack_manifest.h"
#include "puzzle/grid.h"
#include "puzzle/picture_data.h"
#include "screens/constant.h"
#include "screens/game_manager.h"
#include "screens/scene_loader.h"

namespace tp {

namespace {

constexpr int kMainSceneIndex = 1;

// The main scene's objects, created inactive: they wake when the splash lets the scene activate.
Node& BuildMainContent(Node& root) {
  Node& main = root.AddChild("Main");
  main.rect().StretchToParent();
  main.SetActive(false);
  main.AddChild("GameManager").Add<GameManager>();
  main.AddChild("VibrateManager").Add<VibrateManager>();
  main.AddChild("PoolManager").Add<GPoolManager>();
  Node& canvas = main.AddChild("Canvas");
  canvas.rect().StretchToParent();
  canvas.Add<Canvas>();
  Image& backdrop = canvas.Add<Image>();
  backdrop.color = design::palette::kPaper;
  backdrop.raycastTarget = false;
  // The game screen with the board, hidden until a level (or a preview) shows it.
  design::BuildGameScreen(main).SetActive(false);
  return main;
}

// The loading work behind the splash: decode every pack's pictures and the sound clips.
std::vector<std::function<void()>> LoadingSteps() {
  std::vector<std::function<void()>> steps;
  if (auto manifest = PackManifest::Read(PackManifest::CatalogueFolder())) {
    for (const auto& pack : manifest->packs) {
      const auto folder = manifest->PackFolder(pack);
      steps.push_back([folder] { Resources::LoadPictures(folder); });
    }
  }
  steps.push_back([] { Resources::LoadSoundClips("Sounds"); });
  return steps;
}

// Until the pack screens exist, the main scene opens on the board of the catalogue's first level.
void ShowFirstLevel(Node& main) {
  const auto manifest = PackManifest::Read(PackManifest::CatalogueFolder());
  if (!manifest || manifest->packs.empty()) return;
  const std::vector<Picture> pictures = Resources::LoadPictures(manifest->PackFolder(manifest->packs.front()));
  Node* screen = main.Find("GAME");
  Grid* grid = screen ? screen->GetInChildren<Grid>(true) : nullptr;
  if (pictures.empty() || grid == nullptr) return;
  screen->SetActive(true);
  grid->SetupForData(PictureData(pictures.front()));
}

}  // namespace

void BuildMainScene(Scene& scene, const Options& options) {
  Constant::Load(options.assets / "settings.json");
  PackManifest::SetCatalogueFolder(options.packs.empty() ? options.assets / "packs" : options.packs);

  Node& main = BuildMainContent(scene.root());
  Node& splash = design::BuildSplash(scene.root()).node();
  SceneLoading::Register(kMainSceneIndex,
                         {LoadingSteps, [&main, &splash] {
                            main.SetActive(true);
                            splash.Destroy();
                            ShowFirstLevel(main);
                          }});
}

}  // namespace tp
