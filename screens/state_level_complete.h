#pragma once
// The level complete screen "COMPLETE", shown after every solved board. The play controller has
// already counted the level, put its coloured picture into Preview and its name into Name; this
// screen lifts that picture off the board into a framed card and offers what the solve earns:
//   - the guided first puzzle: nothing, only a way on;
//   - a replay of a level in a pack already finished: nothing, only a way on;
//   - any other solve (the last level of a pack too): a star flies into the top bar's counter and
//     the lower panel offers 20 coins, or 100 after a rewarded video.
// Every way out leads to pack selection.

#include <cstdint>

#include "platform/geometry.h"
#include "platform/routine.h"
#include "screens/game_state.h"

namespace tp {
class Button;
class Image;
class Node;
class OpacityGroup;
class RawImage;
class RectTransform;
class Text;
}  // namespace tp

class StateLevelComplete : public GameState {
  TP_COMPONENT(StateLevelComplete)
 public:
  static constexpr int kPrize = 20;
  static constexpr int kVideoPrize = 100;  // instead of kPrize, not on top of it
  static constexpr const char* kVideoPlacement = "levelComplete";

  // Designer references.
  tp::Button* Reward = nullptr;  // the video button: usable only while a video is ready
  tp::OpacityGroup* ShareButtonCanvasGroup = nullptr;
  tp::Image* Backgroud = nullptr;
  tp::OpacityGroup* Border = nullptr;
  tp::RectTransform* MovePart = nullptr;   // the card: frame, picture and name
  tp::RectTransform* MovePart1 = nullptr;  // the lower panel with the prize and the buttons
  tp::RawImage* Preview = nullptr;
  tp::Text* Name = nullptr;
  tp::Node* RewardPart = nullptr;
  tp::Node* NonRewardPart = nullptr;
  // Its caption: a finished pack's level is solved again, a made puzzle is simply solved and a
  // daily puzzle tells its own.
  tp::Text* NonRewardCaption = nullptr;
  tp::Node* TutorialPart = nullptr;
  tp::Text* PrizeText = nullptr;
  tp::Image* IMovingStar = nullptr;
  tp::RectTransform* RMovingStar = nullptr;
  tp::Image* Light1 = nullptr;
  tp::Image* Light2 = nullptr;
  tp::RectTransform* PreviewIamgeRectTransform = nullptr;
  tp::RectTransform* Grid = nullptr;  // the board's rectangle on the game screen

  // Anchored positions: the star's flight, the card's three places, the lower panel's two.
  tp::Vec2 movingStarPos1{0.0f, -300.0f};
  tp::Vec2 movingStarPos2{-62.3f, 670.0f};
  tp::Vec2 pos1{0.0f, 0.0f};
  tp::Vec2 pos2{0.0f, 0.0f};
  tp::Vec2 pos3{0.0f, 266.0f};
  tp::Vec2 movePart1Pos1{0.0f, -1300.0f};
  tp::Vec2 movePart1Pos2{0.0f, -310.0f};

  // The preview's designed size and place, taken when the screen starts.
  tp::Vec2 PreviewImageSizeDelta{0.0f, 0.0f};
  tp::Vec2 PreviewImageAnchorPos{0.0f, 0.0f};

  void Start() override;
  // Keeps the video button usable exactly while a video is ready.
  void Update() override;

  void OnEnter(bool isAnim) override;
  void OnExit(bool isAnim) override;
  void OnKeyBack() override {}

  // Button handlers.
  void OnNoThanksClicked();
  void OnMultipleRewardClicked();
  void OnNextClicked();
  void OnShareClick();
  // The rewarded video's answer: with the reward, the prize counts up to 100 and the screen
  // leaves; without it nothing changes and the 20 coins are still on offer.
  void OnMultipleRewardVideoEnded(bool rewarded);

  static tp::Vec2 CalculateQuadraticBezierPoint(float t, tp::Vec2 p0, tp::Vec2 p1, tp::Vec2 p2);
  // Lays the preview exactly over the board, at the board's size.
  void UpdatePreviewImageDeltaSize();
  // The card's picture size for the board now shown: the designed size, shortened on one side
  // to the board's shape.
  tp::Vec2 SizeDeltaTo() const;
  static tp::Vec2 SizeDeltaTo(tp::Vec2 designed, tp::Vec2i squares);

  void RemapReferences(const tp::CloneMap& map) override;

 private:
  tp::Routine C_AnimEnter(bool isPackFinished);
  tp::Routine IAddStar();
  void ResetPieces();
  // Shows the lower panel the solve calls for; true when the level's pack is already finished.
  bool ChooseVariant(bool tutorial);
  void LeaveToPackSelection();
  void LeaveAfter(float seconds);

  tp::RoutineHandle entry_, starFlight_;
  std::string replayCaption_;  // the designed caption of NonRewardPart
};
