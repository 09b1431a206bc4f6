#pragma once
// The pack catalogue: the packs in order with their levels, and the progress questions the
// screens ask about them. Stars are not stored anywhere: the star count is the number of levels
// finished over all packs. All progress is read from the preference store when asked.
//
// Set-up, by the composition root before the scene wakes:
//   PackManager& packs = managerNode.Add<PackManager>();
//   packs.BuildCatalogue(manifest, cardsParent);   // one inactive card per manifest entry
// When the manager wakes it takes the cards under `uiPackContent` in order and loads every
// pack's pictures (already decoded behind the splash, so this only shares them out).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene_singleton.h"
#include "progress/pack_data.h"

namespace tp {
class Node;
}
struct PackManifest;
class PackSelection;
class PackUIElement;

class PackManager : public tp::SceneSingleton<PackManager> {
  TP_COMPONENT(PackManager)
 public:
  std::vector<PackData> packs;           // the catalogue, in order; cards point into it
  std::vector<PackUIElement*> packsUI;   // the card of each pack, same order
  tp::Node* uiPackContent = nullptr;     // the container of the pack cards
  PackSelection* packSelection = nullptr;
  std::filesystem::path packsFolder;     // where the pack folders are; empty: the game's catalogue

  // Fills `packs` from the manifest (no pictures yet) and adds one inactive card per pack under
  // `cardsParent`, named by the pack id, with its title in a child "NAME" text, its offsets and
  // its starting kind. `cardsParent` becomes `uiPackContent`. The catalogue is built once: a
  // second call is refused with a warning.
  void BuildCatalogue(const PackManifest& manifest, tp::Node& cardsParent);

  // Takes the cards and loads the pictures.
  void Awake() override;

  // Every pack's pictures, sorted by name as a person would sort them, paired into levels.
  void LoadPictures();

  int GetLevelComplete(const std::string& PackID) const;
  // The next level to play: -1 when the pack is finished, else its finished-level count.
  int GetPlayableLevel(const std::string& packID) const;
  // The first level from `index` on that can be played (an unavailable level is skipped);
  // `index` itself when it is past the pack's levels, the pack's level count when none is left.
  static int FirstPlayableFrom(const PackData& pack, int index);
  // The star count.
  int GetTotalLevelFinished() const;
  // Prices add up the offsets of every pack up to and including this one; a negative index
  // costs nothing, an index past the end costs what the whole catalogue adds up to.
  int GetStarToUnlockByIndex(int packIndex) const;
  int GetCoinToUnlockByIndex(int packIndex) const;
  // The first pack that is not finished and is open; -1 (and a warning) when there is none.
  int GetNearestPlayablePack() const;
  // -1 / nullptr and an error in the log when no pack has this id.
  int GetPackIndexById(const std::string& packID) const;
  PackData* GetPackByID(const std::string& packID);
  // Where this very level sits in the pack (a copy of the level counts as the same level: it
  // shares its pictures); -1 and an error when the pack or the level is not there.
  int GetLevelIndexOfPackByName(const std::string& packID, const Level& l) const;
  // Every pack's cover in catalogue order, the pictures that show a pack without giving away a
  // puzzle the player is about to solve (covers are late levels).
  std::vector<std::shared_ptr<const tp::Picture>> CoverPictures() const;

 private:
  void TakeCards();
};
