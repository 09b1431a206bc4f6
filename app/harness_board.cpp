// The harness's view of the board: where its squares are, showing a picture as a board, and the
// board's part of the snapshot.
#include "app/harness_board.h"
#include "app/harness_editor.h"

#include <cmath>
#include <string>

#include "app/game_app.h"
#include "app/harness_hooks.h"
#include "app/script_runner.h"
#include "platform/hit_test.h"
#include "platform/node.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "play/board_zoom.h"
#include "play/game_controller.h"
#include "play/state_game.h"
#include "puzzle/cell.h"
#include "puzzle/cell_block.h"
#include "puzzle/cell_status.h"
#include "puzzle/grid.h"
#include "puzzle/picture_data.h"
#include "screens/scene_loader.h"
#include "screens/state_manager.h"

namespace tp {

namespace {

// A preview shows what a pack could hold: a photo would build millions of squares.
constexpr int kLargestPreviewSide = kMaxBoardSide;

// The board, once it holds a puzzle.
Grid* BoardWithPuzzle(Scene& scene) {
  Grid* grid = EditorBoard();  // the editor's board while the editor shows
  if (grid == nullptr) grid = scene.root().GetInChildren<Grid>(true);
  if (grid == nullptr || grid->genSize.x <= 0 || grid->cells.empty()) return nullptr;
  return grid;
}

// A preview does not wait for the splash: the main scene wakes at once. Nothing is stored.
void HandOverFromSplash(Scene& scene) {
  SceneLoader* loader = scene.root().GetInChildren<SceneLoader>(true);
  if (loader == nullptr) return;
  if (Node* main = scene.root().Find("Main")) {
    // The preview takes the place of the level the game would open, and the game screen comes
    // first in place of pack selection, which would start the guided puzzle over it.
    if (Node* opener = main->Find("FirstLevel")) opener->DestroyImmediate();
    if (auto* states = main->GetInChildren<StateManager>(true)) states->statePackage = states->stateGame;
    main->SetActive(true);
  }
  loader->node().DestroyImmediate();
}

// From any screen: pop-ups close and the game screen comes. Before the state machine has started
// it opens the game screen by itself (the splash's hand-over made that its first screen).
void ShowGameScreen() {
  StateManager* states = StateManager::instance();
  if (states == nullptr || states->CurrentState() == nullptr) return;
  if (!states->ShowingPopups().empty()) states->ExitPopUpAll();
  if (states->CurrentStateName() != "GAME") states->LoadState("GAME");
}

// The preview's title and size badge name the picture itself, not a level played before it.
void TitlePreview(StateGame& game, const Picture& picture) {
  tp::Tweens::Kill(&game);  // the badge of a level loaded a moment ago
  if (game.LevelInfo) {
    game.LevelInfo->text = picture.name;
    game.LevelInfo->node().SetActive(true);
  }
  if (game.Size) game.Size->text = std::to_string(picture.width) + "X" + std::to_string(picture.height);
  if (game.SizeHolder) game.SizeHolder->SetActive(true);
  if (game.SizeInfo) game.SizeInfo->node().SetActive(true);
}

nlohmann::json LineField(const Grid& grid, bool rows, auto field) {
  nlohmann::json lines = nlohmann::json::array();
  const size_t width = static_cast<size_t>(grid.size.x);
  for (size_t u = rows ? width : 0; u < (rows ? grid.columns.size() : width); ++u) lines.push_back(field(*grid.columns[u]));
  return lines;
}

// The squares' area in script coordinates: top-left corner, width and height in design units.
nlohmann::json FrameField(const Grid& grid) {
  const Vec2 farCorner{grid._cellSize.x * static_cast<float>(grid.size.x), -grid._cellSize.y * static_cast<float>(grid.size.y)};
  const Vec2 topLeft = CanvasToScript(grid.rect().TransformPoint({0, 0}));
  const Vec2 bottomRight = CanvasToScript(grid.rect().TransformPoint(farCorner));
  return {{"x", ScriptUnits(topLeft.x)},
          {"y", ScriptUnits(topLeft.y)},
          {"width", ScriptUnits(bottomRight.x - topLeft.x)},
          {"height", ScriptUnits(bottomRight.y - topLeft.y)}};
}

// The zoom and the squares of which some part shows.
nlohmann::json ViewField(const Grid& grid) {
  BoardView whole;
  whole.squares = grid.size;
  const auto* zoom = grid.node().Get<BoardZoom>();
  const BoardView& view = zoom ? zoom->View() : whole;
  const Vec2i first = view.FirstVisible(), count = view.VisibleCount();
  return {{"zoom", std::round(static_cast<double>(view.zoom) * 1000.0) / 1000.0},
          {"column", first.x},
          {"row", first.y},
          {"columns", count.x},
          {"rows", count.y}};
}

}  // namespace

std::optional<Vec2> BoardCellCenter(int x, int y, std::string* why) {
  Scene* scene = Scene::Current();
  Grid* grid = scene ? BoardWithPuzzle(*scene) : nullptr;
  const std::string square = "board square " + std::to_string(x) + " " + std::to_string(y);
  if (grid == nullptr || !grid->node().activeInHierarchy() || !grid->HasCell({x, y})) {
    if (why) *why = "no " + square + " is shown";
    return std::nullopt;
  }
  if (const auto* zoom = grid->node().Get<BoardZoom>()) {
    if (auto centre = zoom->VisibleCentre({x, y})) return centre;
    const BoardView& view = zoom->View();
    const Vec2i first = view.FirstVisible(), count = view.VisibleCount();
    if (why)
      *why = square + " is not in view (columns " + std::to_string(first.x) + "-" + std::to_string(first.x + count.x - 1) +
             ", rows " + std::to_string(first.y) + "-" + std::to_string(first.y + count.y - 1) + " show)";
    return std::nullopt;
  }
  return grid->rect().TransformPoint(grid->GetPosByCoord({x, y}));
}

std::optional<Vec2> BoardViewCentre() {
  Scene* scene = Scene::Current();
  Grid* grid = scene ? BoardWithPuzzle(*scene) : nullptr;
  if (grid == nullptr || !grid->node().activeInHierarchy() || grid->GridRectTransform == nullptr) return std::nullopt;
  return grid->GridRectTransform->WorldRect().Center();
}

bool ShowPuzzleFile(GameApp& app, const std::filesystem::path& file, std::string& error) {
  const std::optional<Picture> picture = Resources::LoadPicture(file);
  if (!picture) {
    error = "cannot read the picture " + file.string() + " (missing, or not an image)";
    return false;
  }
  if (picture->width > kLargestPreviewSide || picture->height > kLargestPreviewSide) {
    error = "the picture " + file.string() + " is " + std::to_string(picture->width) + " x " +
            std::to_string(picture->height) + " squares; a board shows at most " +
            std::to_string(kLargestPreviewSide) + " a side";
    return false;
  }
  Scene& scene = app.scene();
  Node* screen = scene.root().Find("Main/GAME");
  Grid* grid = screen ? screen->GetInChildren<Grid>(true) : nullptr;
  if (grid == nullptr) {
    error = "the main scene has no game screen with a board";
    return false;
  }
  HandOverFromSplash(scene);
  ShowGameScreen();
  screen->SetActive(true);
  grid->SetupForData(PictureData(*picture));
  if (auto* game = screen->Get<StateGame>()) TitlePreview(*game, *picture);
  return true;
}

// The squares are on screen: the board's screen is up, its canvas drawn and not faded out.
bool BoardShown(const Grid& grid) {
  const Node& node = grid.node();
  if (!node.activeInHierarchy() || GroupAlpha(node) <= 0.01f) return false;
  for (const Node* n = &node; n; n = n->parent())
    if (const auto* canvas = n->Get<Canvas>()) return canvas->enabled();
  return true;
}

std::optional<nlohmann::json> BoardSnapshot(Scene& scene) {
  const Grid* grid = BoardWithPuzzle(scene);
  if (grid == nullptr) return std::nullopt;
  std::string letters;
  letters.reserve(grid->cells.size());
  for (const Cell* cell : grid->cells) letters += StatusLetter(cell->status);

  const auto numbers = [](const CellBlock& line) {
    nlohmann::json digits = nlohmann::json::array();
    for (const IndicatorState& indicator : line.indicators) digits.push_back(indicator.digit);
    return digits;
  };
  const auto marks = [](const CellBlock& line) {
    nlohmann::json marked = nlohmann::json::array();
    for (const IndicatorState& indicator : line.indicators) marked.push_back(indicator.marked);
    return marked;
  };
  const auto complete = [](const CellBlock& line) { return nlohmann::json(line.isComplete); };

  const GameController* controller = GameController::instance();
  const bool stroke = controller != nullptr && controller->IsStrokeDown();
  nlohmann::json highlight = nullptr;
  if (stroke) highlight = {{"column", controller->StrokeEnd().x}, {"row", controller->StrokeEnd().y}};

  nlohmann::json board{
      {"width", grid->size.x},
      {"height", grid->size.y},
      {"cells", letters},
      {"clues", {{"columns", LineField(*grid, false, numbers)}, {"rows", LineField(*grid, true, numbers)}}},
      {"marked", {{"columns", LineField(*grid, false, marks)}, {"rows", LineField(*grid, true, marks)}}},
      {"complete", {{"columns", LineField(*grid, false, complete)}, {"rows", LineField(*grid, true, complete)}}},
      {"view", ViewField(*grid)},
      {"highlight", highlight},
      {"stroke", stroke ? controller->StrokeLength() : 0},
  };
  if (BoardShown(*grid)) board["frame"] = FrameField(*grid);  // only while a tap can reach a square
  return board;
}

}  // namespace tp
