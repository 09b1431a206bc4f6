#pragma once
// "COMPLETEREWARD": a gift box for a finished pack. The box flies out of the pack card's reward
// icon, bounces, opens, and offers 150 coins, or 300 in their place after a rewarded video.

#include "platform/geometry.h"
#include "screens/game_state.h"

namespace tp {
class Button;
class Image;
class OpacityGroup;
class RectTransform;
class Text;
}  // namespace tp
class PackUIElement;

class StatePackCompleteReward : public GameState {
  TP_COMPONENT(StatePackCompleteReward)
 public:
  static constexpr int kReward = 150;
  static constexpr int kVideoReward = 300;  // in place of the 150, not on top of it

  // The finished pack's card; written by the pack selection screen before it opens the pop-up.
  static inline PackUIElement* packUI = nullptr;

  // Designer references.
  tp::Button* ButtonReward = nullptr;  // the video button
  tp::RectTransform* BoxTransform = nullptr;
  tp::RectTransform* Box00 = nullptr;
  tp::RectTransform* Box01 = nullptr;
  tp::RectTransform* BoxLid = nullptr;
  tp::Image* ImageBox00 = nullptr;
  tp::Image* ImageBox01 = nullptr;
  tp::Image* ImageBoxLid = nullptr;
  tp::Image* Light = nullptr;
  tp::RectTransform* Reward = nullptr;  // the coin prize picture
  tp::OpacityGroup* canvasGroup = nullptr;
  tp::OpacityGroup* Movepart1CanvasGroup = nullptr;  // the prize and the buttons
  tp::Text* PriczeText = nullptr;

  void OnEnter(bool isAnim) override;
  void OnExit(bool isAnim) override;
  void OnKeyBack() override {}

  // Claim the 150.
  void OnCloseClicked();
  // Watch a video for 300.
  void OnVideoClicked();
  // The video's end: with the reward, the prize counts up to 300 and is paid; without, nothing.
  void OnRewardVideoEnded(bool rewarded);

  void Awake() override;
  void Update() override;
  void RemapReferences(const tp::CloneMap& map) override;

 private:
  void ShowVideoOffer();
  void PlayBoxSequence();
  void PlaceBoxOnCard();
  // Records the pack's reward as taken and pays it, in one step: a game that ends at any moment
  // afterwards has both or neither, so the gift is never paid twice.
  void Claim(int coins);
  // Closes the pop-up `seconds` of real time from now; until then it shows the prize.
  void CloseAfter(float seconds);
  void ShowPrize(int value);

  tp::Vec2 Box00AnchorPos, Box01AnchorPos, BoxLidAnchorPos, RewardAnchorPos;
};
