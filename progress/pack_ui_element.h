#pragma once
// One pack card on the pack selection screen: the pack it stands for, its title, cover and
// progress, its unlock settings, and which of its three looks it shows — open, star-locked with
// its prices, or finished with its reward badge. Its tap does what its state says: start the next
// level, list the levels of a finished pack, or offer to open a locked pack with coins.

#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/resources.h"
#include "progress/pack_data.h"

namespace tp {
class Image;
class Node;
class RawImage;
class RectTransform;
class Text;
}  // namespace tp
class PackSelection;

// What a tap on a card does. None until the first refresh.
enum class StatusToClick { None, Playable, Done, LockStar };

class PackUIElement : public tp::Component {
  TP_COMPONENT(PackUIElement)
 public:
  PackData* pack = nullptr;  // owned by the catalogue (PackManager::packs)
  tp::Text* NAME = nullptr;  // the pack's title as the player sees it

  // The cover: the result picture of the cover level, also shown by level selection and the
  // unlock pop-up. `coverName` names that level's picture (puzzle or result); empty or unknown,
  // the first level is the cover.
  tp::RawImage* COVER = nullptr;
  std::shared_ptr<const tp::Picture> COVER_SPRITE;
  std::string coverName;

  tp::Color DoneColor = tp::Color::White();
  tp::Image* Done = nullptr;  // part of the finished look, coloured with DoneColor

  // Unlock settings: what this pack adds to the running star and coin prices of the catalogue.
  int starOffset = 0;
  int coinOffset = 0;
  UIPackStatus status = UIPackStatus::Normal;

  std::vector<tp::Text*> txtProgresses;   // each shows finished/total
  std::vector<tp::Image*> progressImages;  // each is filled to finished/total
  tp::Text* txtStarPrice = nullptr;
  tp::Text* txtCoinPrice = nullptr;
  // The three looks; exactly one is active.
  tp::Node* normal = nullptr;
  tp::Node* done = nullptr;
  tp::Node* lockStar = nullptr;
  // The finished look's badges: the reward still to take, and the reward taken.
  tp::Node* Gain = nullptr;
  tp::Node* Gained = nullptr;
  // Where the pack reward pop-up starts its gift box.
  tp::RectTransform* Box = nullptr;

  StatusToClick statusClick = StatusToClick::None;
  // The last computed prices; -1 until the lock check computes them.
  int starPrice = -1;
  int coinPrice = -1;

  // Set by Init: the card's catalogue index and the screen it sits on.
  int _index = -1;
  PackSelection* _packSelection = nullptr;

  void Init(PackSelection* packSelection, int index);
  // Progress, lock check, then the look and what a tap does.
  void UpdateStatus();
  // Prices; a locked pack whose star price the player's stars reach opens here, for good.
  void UdpateLockInfo();
  // The progress texts and bars; a pack whose every level is finished is marked finished here.
  void UpdateProgress();
  void OnClicked();
  int GetCoinPrice() const { return coinPrice; }
  // Sets COVER_SPRITE (and the card's image) once the pack's pictures are loaded.
  void UpdateCover();

  // A card that goes away is no longer the subject of any screen or pop-up.
  void OnDestroy() override;
  void RemapReferences(const tp::CloneMap& map) override;

 private:
  void ShowLook(tp::Node* shown);
};
