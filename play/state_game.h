#pragma once
// The game screen "GAME": the board and the controls around it — the level title, the size badge,
// three hearts (live mode) or the painted-squares counter with undo (classic mode), the hint
// button with its price and the pen switch. It has no rules of its own: the play controller tells
// it what to show, and its buttons call back into the controller.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/geometry.h"
#include "screens/game_state.h"

namespace tp {
class Button;
class Image;
class Node;
class OpacityGroup;
class RectTransform;
class Text;
}  // namespace tp

class StateGame : public GameState {
  TP_COMPONENT(StateGame)
 public:
  static constexpr const char* kHintPrice = "100";
  static constexpr float kTutorialPanelDrop = 100.0f;

  // Designer references.
  tp::RectTransform* Panel = nullptr;
  tp::OpacityGroup* HeartMode = nullptr;
  tp::OpacityGroup* ClassicMode = nullptr;
  tp::Button* Undo = nullptr;
  tp::Button* Hint = nullptr;
  tp::Text* DotsCounter = nullptr;
  std::array<tp::Image*, 3> Hearts{};
  std::array<tp::Image*, 3> HeartBackgrounds{};
  std::array<tp::RectTransform*, 3> HeartParents{};
  tp::RectTransform* switchPoint = nullptr;
  float switchPointOffset = 0.0f;
  tp::Image* mark = nullptr;
  tp::Image* cross = nullptr;
  tp::Text* Size = nullptr;
  tp::RectTransform* SizeInfo = nullptr;
  // The holder of the size text, hidden in the tutorial.
  tp::Node* SizeHolder = nullptr;
  tp::Text* HintPrice = nullptr;
  // Lights the hint button while hint mode is on.
  tp::Node* HintLit = nullptr;
  tp::Text* LevelInfo = nullptr;
  std::vector<tp::RectTransform*> RtUINeedShift;
  std::vector<tp::Vec2> V2OriginalUINeedShift;

  // Called by the play controller.
  void OnLoadNewPic(bool isTutorial);
  void OnHeartLessModeChange();
  void OnAddLives(int32_t totalLives);
  void OnMistake(int32_t lives);
  void OnModeChange(bool isMarkMode);
  void OnHintModeStatusChange(bool isHintActive);
  void OnComplete();
  // Called by the board when it fits itself to a puzzle.
  void OnResizeGrid(float offset);
  // The pen switch's press.
  void OnPenModeClicked();

  // This screen neither slides nor fades: the board stays where it is.
  void OnEnter(bool isAnim) override;
  void OnExit(bool isAnim) override;

  void Start() override;
  void RemapReferences(const tp::CloneMap& map) override;

 private:
  bool started_ = false;
};
