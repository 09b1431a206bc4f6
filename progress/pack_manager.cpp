#include "progress/pack_manager.h"

#include <algorithm>
#include <optional>

#include "platform/log.h"
#include "platform/node.h"
#include "platform/ui.h"
#include "progress/game_data.h"
#include "progress/pack_manifest.h"
#include "progress/pack_ui_element.h"
#include "progress/picture_name_order.h"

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

// Level k is pictures 2k (the puzzle) and 2k + 1 (the result).
std::vector<Level> PairIntoLevels(std::vector<tp::Picture> pictures) {
  std::vector<Level> levels;
  levels.reserve((pictures.size() + 1) / 2);
  for (size_t j = 0; j < pictures.size(); ++j) {
    auto picture = std::make_shared<const tp::Picture>(std::move(pictures[j]));
    if (j % 2 == 0)
      levels.push_back(Level{std::move(picture), nullptr});
    else
      levels.back().result = std::move(picture);
  }
  return levels;
}

bool SameLevel(const Level& a, const Level& b) {
  return &a == &b || (a.level == b.level && a.result == b.result);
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
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const tp::Picture& a, const tp::Picture& b) { return PictureNameLess(a.name, b.name); });
    pack.levels = PairIntoLevels(std::move(pictures));
  }
}

int PackManager::GetLevelComplete(const std::string& PackID) const { return GameData1::GetLevelFinish(PackID); }

int PackManager::GetPlayableLevel(const std::string& packID) const {
  return GameData1::IsPackFinish(packID) ? -1 : GameData1::GetLevelFinish(packID);
}

int PackManager::GetTotalLevelFinished() const {
  int stars = 0;
  for (const PackData& pack : packs) stars += GameData1::GetLevelFinish(pack.id);
  return stars;
}

int PackManager::GetStarToUnlockByIndex(int packIndex) const {
  int price = 0;
  for (int i = 0; i <= packIndex && i < static_cast<int>(packsUI.size()); ++i) price += packsUI[i]->starOffset;
  return price;
}

int PackManager::GetCoinToUnlockByIndex(int packIndex) const {
  int price = 0;
  for (int i = 0; i <= packIndex && i < static_cast<int>(packsUI.size()); ++i) price += packsUI[i]->coinOffset;
  return price;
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
