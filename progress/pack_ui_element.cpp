#include "progress/pack_ui_element.h"

#include "platform/log.h"
#include "platform/node.h"
#include "platform/ui.h"
#include "play/game_controller.h"
#include "progress/game_data.h"
#include "progress/level_selection.h"
#include "progress/pack_manager.h"
#include "progress/pack_selection.h"
#include "rewards/state_new_pack_unlocked.h"
#include "rewards/state_pack_complete_reward.h"
#include "rewards/state_unlock_with_coin.h"
#include "screens/state_manager.h"

namespace {

void SetActive(tp::Node* node, bool active) {
  if (node) node->SetActive(active);
}

// The level a cover name points at, by its puzzle or its result picture.
const Level* CoverLevel(const PackData& pack, const std::string& coverName) {
  for (const Level& level : pack.levels) {
    if (level.result && level.result->name == coverName) return &level;
    if (level.level && level.level->name == coverName) return &level;
  }
  return nullptr;
}

}  // namespace

void PackUIElement::Init(PackSelection* packSelection, int index) {
  _packSelection = packSelection;
  _index = index;
  if (Done) Done->color = DoneColor;
}

void PackUIElement::UpdateStatus() {
  UpdateCover();
  UpdateProgress();
  UdpateLockInfo();
  if (pack == nullptr) return;

  if (GameData1::IsPackFinish(pack->id) || status == UIPackStatus::Done) {
    status = UIPackStatus::Done;
    ShowLook(done);
    const bool taken = GameData1::IsReceivedCompletePackReward(pack->id);
    SetActive(Gained, taken);
    SetActive(Gain, !taken);
    statusClick = StatusToClick::Done;
    return;
  }
  if (status == UIPackStatus::Normal || GameData1::IsPackUnlocked(pack->id)) {
    ShowLook(normal);
    statusClick = StatusToClick::Playable;
    return;
  }
  ShowLook(lockStar);
  statusClick = StatusToClick::LockStar;
}

void PackUIElement::UdpateLockInfo() {
  if (pack == nullptr || GameData1::IsPackUnlocked(pack->id)) return;
  const PackManager* manager = PackManager::instance();
  if (manager == nullptr) return;
  starPrice = manager->GetStarToUnlockByIndex(_index);
  coinPrice = manager->GetCoinToUnlockByIndex(_index);

  if (manager->GetTotalLevelFinished() < starPrice || status != UIPackStatus::LockStar) {
    if (txtStarPrice) txtStarPrice->text = std::to_string(starPrice);
    if (txtCoinPrice) txtCoinPrice->text = std::to_string(coinPrice);
    return;
  }
  tp::Log::Warning(pack->id + "is unlocked");
  GameData1::SetPackUnlock(pack->id);
  StateNewPackUnlocked::packUI = this;
}

void PackUIElement::UpdateProgress() {
  if (pack == nullptr || pack->levels.empty()) {
    tp::Log::Warning((pack ? pack->name : std::string()) + "has no level");
    return;
  }
  const int finished = GameData1::GetLevelFinish(pack->id);
  const int total = static_cast<int>(pack->levels.size());
  const std::string progress = std::to_string(finished) + "/" + std::to_string(total);
  for (tp::Text* text : txtProgresses)
    if (text) text->text = progress;
  if (finished >= total) GameData1::FinishPack(pack->id);
  for (tp::Image* image : progressImages)
    if (image) image->SetFillAmount(static_cast<float>(finished) / static_cast<float>(total));
}

void PackUIElement::OnClicked() {
  StateManager* states = StateManager::instance();
  switch (statusClick) {
    case StatusToClick::None:
      break;
    case StatusToClick::Playable:
      if (states) states->LoadState("GAME");
      if (GameController* controller = GameController::instance()) controller->LoadNewPicture(this, -1, false);
      break;
    case StatusToClick::Done:
      LevelSelection::PackUiElement = this;
      if (states) states->LoadState("LEVELSELECTION");
      break;
    case StatusToClick::LockStar:
      if (_packSelection) _packSelection->ShowBuyWithCoinPanel(this);
      break;
  }
}

void PackUIElement::ShowLook(tp::Node* shown) {
  for (tp::Node* look : {normal, done, lockStar}) SetActive(look, look == shown);
}

// The cover is found once the pack's pictures are loaded: the catalogue loads them after it
// hands the cards their index.
void PackUIElement::UpdateCover() {
  if (COVER_SPRITE || pack == nullptr || pack->levels.empty()) return;
  const Level* cover = CoverLevel(*pack, coverName);
  if (cover == nullptr) {
    if (!coverName.empty()) tp::Log::Warning("Pack " + pack->id + " has no picture " + coverName + " for its cover");
    // The first level with a picture (an unavailable level has none).
    for (const Level& level : pack->levels)
      if (level.result || level.level) {
        cover = &level;
        break;
      }
    if (cover == nullptr) return;
  }
  COVER_SPRITE = cover->result ? cover->result : cover->level;
  if (COVER == nullptr) return;
  COVER->texture = COVER_SPRITE;
  if (auto* keeper = COVER->node().Get<tp::AspectRatioKeeper>(); keeper && COVER_SPRITE->height > 0)
    keeper->aspectRatio = static_cast<float>(COVER_SPRITE->width) / static_cast<float>(COVER_SPRITE->height);
}

void PackUIElement::OnDestroy() {
  for (PackUIElement** subject : {&LevelSelection::PackUiElement, &StateNewPackUnlocked::packUI,
                                  &StatePackCompleteReward::packUI, &StateUnlockWithCoin::PackSelected})
    if (*subject == this) *subject = nullptr;
}

void PackUIElement::RemapReferences(const tp::CloneMap& map) {
  map.Remap(NAME);
  map.Remap(COVER);
  map.Remap(Done);
  for (tp::Text*& text : txtProgresses) map.Remap(text);
  for (tp::Image*& image : progressImages) map.Remap(image);
  map.Remap(txtStarPrice);
  map.Remap(txtCoinPrice);
  map.Remap(normal);
  map.Remap(done);
  map.Remap(lockStar);
  map.Remap(Gain);
  map.Remap(Gained);
  map.Remap(Box);
}
