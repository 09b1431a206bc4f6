/*
 * Makes saved and typed-in puzzles playable as levels of two packs that this component owns. A
 * share code is decoded to a picture, and the picture is coloured twice to form a level. PlayMine
 * rebuilds its pack from the saved list on each call; PlayCode fills the other with a single level
 * and keeps the picture for a later SaveShared. Both end in Play, which passes the pack to the
 * game controller on a card.
 */
#include "editor_screen/made_puzzle_play.h"

#include <memory>

#include "editor/made_packs.h"
#include "editor/my_puzzles.h"
#include "editor/share_code.h"
#include "platform/log.h"
#include "platform/node.h"
#include "play/game_controller.h"
#include "progress/game_data.h"
#include "progress/pack_ui_element.h"
#include "screens/state_manager.h"

namespace {

// The result picture a made puzzle turns into: the game's ink on paper.
constexpr tp::Color kInk = tp::Color::FromBytes(38, 50, 72);
constexpr tp::Color kPaper = tp::Color::FromBytes(247, 249, 252);

std::shared_ptr<const tp::Picture> PictureOf(const editor::EditorPicture& picture, const std::string& name,
                                             tp::Color solid, tp::Color empty) {
  auto out = std::make_shared<tp::Picture>();
  out->name = name;
  out->width = picture.width;
  out->height = picture.height;
  // The drawn picture has its top row first, so at height 5 the rows are copied from y = 4 down to
  // 0.
  for (int y = picture.height - 1; y >= 0; --y)  // bottom row first
    for (int x = 0; x < picture.width; ++x) out->pixels.push_back(picture.At(x, y) ? solid : empty);
  return out;
}

// The result's name shows on the level complete screen after its first word.
Level LevelOf(const editor::EditorPicture& picture, const std::string& name) {
  // "00 " supplies the word that is left off, so "00 Cat" shows as "Cat". Both pictures have the
  // same squares, one in black and white and one in the result's colours.
  return {PictureOf(picture, "00 " + name, {0, 0, 0, 1}, {1, 1, 1, 1}), PictureOf(picture, "00 " + name, kInk, kPaper)};
}

}  // namespace

void MadePuzzlePlay::Awake() {
  tp::SceneSingleton<MadePuzzlePlay>::Awake();
  mine_.id = editor::kMinePackId;
  mine_.name = "My puzzles";
  shared_.id = editor::kSharedPackId;
  shared_.name = "Shared puzzle";
  if (card_ == nullptr) card_ = &node().AddChild("Card").Add<PackUIElement>();
}

bool MadePuzzlePlay::PlayMine() {
  const std::vector<editor::SavedPuzzle> saved = editor::MyPuzzles::List();
  mine_.levels.clear();
  for (const editor::SavedPuzzle& puzzle : saved) {
    std::string error;
    if (auto picture = editor::DecodeShareCode(puzzle.code, error)) mine_.levels.push_back(LevelOf(*picture, puzzle.name));
  }
  if (mine_.levels.empty()) return false;
  // The remainder wraps round: with 3 levels, a stored 3 gives level 0 and 4 gives level 1. The
  // check for an empty pack must come first, or this would divide by zero.
  const int next = GameData1::GetLevelFinish(mine_.id) % static_cast<int>(mine_.levels.size());
  return Play(mine_, next);
}

bool MadePuzzlePlay::PlayCode(const std::string& code, std::string& error) {
  std::optional<editor::EditorPicture> picture = editor::DecodeShareCode(code, error);
  if (!picture) return false;
  shared_.levels = {LevelOf(*picture, "Shared puzzle")};
  // A new shared puzzle starts fresh, not from the attempt at the one before.
  GameData1::SaveGame(shared_.id, 0, "");
  // Moved only now, because LevelOf still had to read the picture.
  sharedToSave_ = std::move(picture);
  return Play(shared_, 0);
}

std::string MadePuzzlePlay::SaveShared() {
  if (!sharedToSave_) return "";
  // The count is one past the last index, so Save adds: with 4 puzzles stored, this one becomes
  // "Shared puzzle 5".
  const size_t count = editor::MyPuzzles::List().size();
  const std::string name = "Shared puzzle " + std::to_string(count + 1);
  const std::string error = editor::MyPuzzles::Save(count, name, *sharedToSave_);
  if (!error.empty()) return error;
  // Cleared only on success: a second call then adds no copy, while a refused save can be tried
  // again.
  sharedToSave_.reset();
  return "Saved as \"" + name + "\" in My puzzles";
}

bool MadePuzzlePlay::Play(PackData& pack, int index) {
  GameController* controller = GameController::instance();
  StateManager* states = StateManager::instance();
  if (controller == nullptr || states == nullptr || card_ == nullptr) return false;
  // The card holds a pointer, not a copy, so the pack has to outlive the game played from it.
  card_->pack = &pack;
  if (states->CurrentStateName() != "GAME") states->LoadState("GAME");
  controller->LoadNewPicture(card_, index, false);
  return true;
}
