#include "progress/level_ui_element.h"

#include <cstdio>
#include <string>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/rect_transform.h"
#include "platform/ui.h"
#include "presentation/extension_methods.h"
#include "puzzle/picture_data.h"
#include "screens/replay_confirm.h"
#include "screens/state_manager.h"

namespace {

std::string VectorText(tp::Vec2 v) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
  return text;
}

// Levels 1 to 9 read 01 to 09.
std::string NumberText(int index) {
  std::string text = index <= 8 ? "0" : "";
  return text.append(std::to_string(index + 1));
}

}  // namespace

void LevelUIElement::Awake() {
  if (PreviewImageSizeDelta == tp::Vec2{} && PreviewIamgeRectTransform)
    PreviewImageSizeDelta = PreviewIamgeRectTransform->sizeDelta;
  if (button) {
    button->RemoveAllListeners();
    button->AddListener(kHandler, [this] { OnClick(); });
  }
}

void LevelUIElement::Init(const Level& level, int levelIndex) {
  index = levelIndex;
  levelData = level;
  if (result) result->texture = level.result;
  if (button) button->interactable = level.level != nullptr;
  if (!level.level) {
    // A level whose picture cannot be read keeps its place, shown as unavailable.
    tp::Log::Warning("A level card has no puzzle picture to show");
    if (Name) Name->text = "Unavailable";
    if (Size) Size->text = "";
    if (Index) Index->text = NumberText(index);
    return;
  }
  // The puzzle itself tells the card its size in squares and its name.
  const PictureData puzzle(level.level);
  const tp::Vec2i squares = puzzle.size;
  UpdatePreviewImageDeltaSize({static_cast<float>(squares.x), static_cast<float>(squares.y)});
  if (Name) Name->text = ExtensionMethods::GetNameOfLevel(puzzle.Name());
  if (Size) Size->text = std::to_string(squares.x) + "x" + std::to_string(squares.y);
  if (Index) Index->text = NumberText(index);
}

void LevelUIElement::UpdatePreviewImageDeltaSize(tp::Vec2 size) {
  const tp::Vec2 designed = PreviewImageSizeDelta;
  tp::Vec2 fitted = designed;
  if (size.x > size.y)
    fitted.y = designed.y * size.y / size.x;
  else if (size.x < size.y)
    fitted.x = designed.x * size.x / size.y;
  if (PreviewIamgeRectTransform) PreviewIamgeRectTransform->sizeDelta = fitted;
  tp::Log::Warning("ORIGIN SIZEDELTA " + VectorText(designed));
  tp::Log::Warning("SIZE DELTA " + VectorText(fitted));
}

void LevelUIElement::OnClick() {
  ReplayConfirm::LEVEL = this;
  if (StateManager* states = StateManager::instance()) states->LoadPopup("REPLAYCONFIRM");
}

void LevelUIElement::OnDestroy() {
  if (ReplayConfirm::LEVEL == this) ReplayConfirm::LEVEL = nullptr;
}

void LevelUIElement::RemapReferences(const tp::CloneMap& map) {
  map.Remap(result);
  map.Remap(PreviewIamgeRectTransform);
  map.Remap(Name);
  map.Remap(Size);
  map.Remap(Index);
  map.Remap(button);
}
