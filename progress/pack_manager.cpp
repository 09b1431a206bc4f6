#include "progress/pack_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "platform/log.h"
#include "platform/node.h"
#include "platform/ui.h"
#include "progress/game_data.h"
#include "progress/pack_manifest.h"
#include "progress/pack_ui_element.h"
#include "progress/picture_name_order.h"
#include "puzzle/picture_data.h"

namespace {

std::optional<UIPackStatus> StatusNamed(const std::string& name) {
  if (name == "Normal") return UIPackStatus::Normal;
  if (name == "LockStar") return UIPackStatus::LockStar;
  if (name == "Done") return UIPackStatus::Done;
  return std::nullopt;
}

UIPackStatus StartingStatus(const PackManifestEntry& entry) {
  if (auto status = StatusNamed(entry.status)) return *status;
  tp::Log::Warning("Pack " + entry.id + " has the unknown status '" + entry.status + "'; it starts open");
  return UIPackStatus::Normal;
}

// The pack's card: inactive until the pack selection screen gives it its looks.
void AddCard(tp::Node& cardsParent, PackData& pack, const PackManifestEntry& entry) {
  tp::Node& node = cardsParent.AddChild(entry.id);
  node.SetActive(false);
  PackUIElement& card = node.Add<PackUIElement>();
  card.pack = &pack;
  card.starOffset = entry.starOffset;
  card.coinOffset = entry.coinOffset;
  card.status = StartingStatus(entry);
  card.NAME = &node.AddChild("NAME").Add<tp::Text>();
  card.NAME->text = entry.title;
}

// Level k is picture files 2k (the puzzle) and 2k + 1 (the result), in name order. The pairs are
// made from the folder's file names, so a picture that cannot be read spoils its own level only;
// so does a puzzle larger than a board can show. Such a level keeps its place without pictures
// (shown unavailable, never played): progress is a count of levels, and the levels after it keep
// their numbers and saved attempts.
std::vector<Level> PairIntoLevels(const std::string& packName, std::vector<std::string> names,
                                  std::vector<tp::Picture> pictures) {
  std::stable_sort(names.begin(), names.end(), PictureNameLess);
  std::map<std::string, std::shared_ptr<const tp::Picture>> byName;
  for (tp::Picture& picture : pictures) {
    std::string name = picture.name;
    byName.emplace(std::move(name), std::make_shared<const tp::Picture>(std::move(picture)));
  }
  auto take = [&](size_t j) -> std::shared_ptr<const tp::Picture> {
    if (j >= names.size()) return nullptr;
    const auto it = byName.find(names[j]);
    return it == byName.end() ? nullptr : it->second;
  };
  std::vector<Level> levels;
  for (size_t j = 0; j < names.size(); j += 2) {
    Level level{take(j), take(j + 1)};
    const std::string which = packName + " picture pair " + names[j];
    if (level.level == nullptr || (j + 1 < names.size() && level.result == nullptr)) {
      tp::Log::Warning(which + " has a picture that cannot be read; its level is unavailable");
      levels.push_back(Level{});
      continue;
    }
    if (level.level->width > kMaxBoardSide || level.level->height > kMaxBoardSide) {
      tp::Log::Warning(which + " is larger than " + std::to_string(kMaxBoardSide) + " squares a side; its level is unavailable");
      levels.push_back(Level{});
      continue;
    }
    levels.push_back(std::move(level));
  }
  return levels;
}

bool SameLevel(const Level& a, const Level& b) {
  return &a == &b || (a.level != nullptr && a.level == b.level && a.result == b.result);
}

}  // namespace

void PackManager::BuildCatalogue(const PackManifest& manifest, tp::Node& cardsParent) {
  if (!packs.empty()) {
    tp::Log::Warning("The pack catalogue is built already");
    return;
  }
  // The cards point into `packs`, so it is filled whole before any card exists.
  packs.reserve(manifest.packs.size());
  for (const PackManifestEntry& entry : manifest.packs) packs.push_back(PackData{entry.name, entry.id, {}});
  for (size_t i = 0; i < packs.size(); ++i) AddCard(cardsParent, packs[i], manifest.packs[i]);
  uiPackContent = &cardsParent;
  packsFolder = manifest.folder;
}

void PackManager::Awake() {
  SceneSingleton::Awake();
  TakeCards();
  LoadPictures();
  // The cards' lock check and the star counter's first value join here with the pack
  // selection screen and the coin overlay.
}

// Every child of the container that is a card, in order; the container may hold other things.
void PackManager::TakeCards() {
  packsUI.clear();
  if (uiPackContent == nullptr) return;
  for (const auto& child : uiPackContent->children()) {
    PackUIElement* card = child->Get<PackUIElement>();
    if (card == nullptr) continue;
    card->Init(packSelection, static_cast<int>(packsUI.size()));
    packsUI.push_back(card);
  }
}

void PackManager::LoadPictures() {
  const std::filesystem::path& folder = packsFolder.empty() ? PackManifest::CatalogueFolder() : packsFolder;
  for (PackData& pack : packs) {
    std::vector<tp::Picture> pictures = tp::Resources::LoadPictures(folder / pack.name);
    if (pictures.empty()) {
      tp::Log::Warning(pack.name + " no image");
      continue;
    }
    pack.levels = PairIntoLevels(pack.name, tp::Resources::PictureNames(folder / pack.name), std::move(pictures));
  }
}

int PackManager::GetLevelComplete(const std::string& PackID) const { return GameData1::GetLevelFinish(PackID); }

int PackManager::GetPlayableLevel(const std::string& packID) const {
  if (GameData1::IsPackFinish(packID)) return -1;
  const int finished = GameData1::GetLevelFinish(packID);
  for (const PackData& pack : packs) {
    if (pack.id != packID) continue;
    return FirstPlayableFrom(pack, finished);
  }
  return finished;
}

int PackManager::FirstPlayableFrom(const PackData& pack, int index) {
  const int count = static_cast<int>(pack.levels.size());
  while (index >= 0 && index < count && pack.levels[static_cast<size_t>(index)].level == nullptr) ++index;
  return index;
}

// Sums of counts and offsets are taken in 64 bits and end at the largest int: many packs of large
// numbers never wrap around into a negative price or star total.
namespace {
int CappedSum(int64_t sum) {
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

int PackManager::GetTotalLevelFinished() const {
  int64_t stars = 0;
  for (const PackData& pack : packs) stars += GameData1::GetLevelFinish(pack.id);
  return CappedSum(stars);
}

int PackManager::GetStarToUnlockByIndex(int packIndex) const {
  int64_t price = 0;
  for (int i = 0; i <= packIndex && i < static_cast<int>(packsUI.size()); ++i) price += packsUI[i]->starOffset;
  return CappedSum(price);
}

int PackManager::GetCoinToUnlockByIndex(int packIndex) const {
  int64_t price = 0;
  for (int i = 0; i <= packIndex && i < static_cast<int>(packsUI.size()); ++i) price += packsUI[i]->coinOffset;
  return CappedSum(price);
}

std::vector<std::shared_ptr<const tp::Picture>> PackManager::CoverPictures() const {
  std::vector<std::shared_ptr<const tp::Picture>> covers;
  for (PackUIElement* card : packsUI) {
    if (card == nullptr) continue;
    card->UpdateCover();
    if (card->COVER_SPRITE) covers.push_back(card->COVER_SPRITE);
  }
  return covers;
}

int PackManager::GetNearestPlayablePack() const {
  for (size_t i = 0; i < packs.size() && i < packsUI.size(); ++i) {
    const std::string& id = packs[i].id;
    if (GameData1::IsPackFinish(id)) continue;
    if (GameData1::IsPackUnlocked(id) || packsUI[i]->status == UIPackStatus::Normal) return static_cast<int>(i);
  }
  tp::Log::Warning("Out of pack");
  return -1;
}

int PackManager::GetPackIndexById(const std::string& packID) const {
  for (size_t i = 0; i < packs.size(); ++i)
    if (packs[i].id == packID) return static_cast<int>(i);
  tp::Log::Error("pack " + packID + " not found");
  return -1;
}

PackData* PackManager::GetPackByID(const std::string& packID) {
  const int index = GetPackIndexById(packID);
  return index < 0 ? nullptr : &packs[static_cast<size_t>(index)];
}

int PackManager::GetLevelIndexOfPackByName(const std::string& packID, const Level& l) const {
  const int packIndex = GetPackIndexById(packID);
  if (packIndex < 0) return -1;
  const std::vector<Level>& levels = packs[static_cast<size_t>(packIndex)].levels;
  for (size_t i = 0; i < levels.size(); ++i)
    if (SameLevel(levels[i], l)) return static_cast<int>(i);
  tp::Log::Error("level " + (l.level ? l.level->name : std::string()) + " not found");
  return -1;
}
