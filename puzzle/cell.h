#pragma once
// One square of the board: whether it is solid, the player's state of it and how that state is
// drawn. The mistake test lives in the state setter: in live mode a wrong paint or cross is
// refused by the square itself and only reported. The square also carries the colour blend of the
// finished puzzle turning into its coloured picture, and the faint crosses shown on empty squares
// while the cross pen is chosen.

#include <array>
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/tween.h"
#include "puzzle/cell_status.h"

namespace tp {
class Image;
}
class Grid;

class Cell : public tp::Component {
  TP_COMPONENT(Cell)
 public:
  using Listener = std::function<void(Cell&)>;

  // Base size offset of a square's rectangle; SetBorderMultiplier scales it.
  static constexpr tp::Vec2 SzDelta{-2.0f, -2.0f};
  // The faint cross of an empty square while the cross pen is chosen (RGB 239, 243, 249).
  static constexpr tp::Color kPreviewCrossColor{0.9372549f, 0.9529412f, 0.9764706f, 1.0f};

  bool isSolid = false;
  tp::Vec2i coord;
  CellStatus status = CellStatus::Unchecked;

  // Child images, assigned by the screen design.
  tp::Image* Mark = nullptr;       // the fill: white, the solid colour or the hint-cross tint
  tp::Image* Cross = nullptr;      // the cross, and the faint preview cross
  tp::Image* Check = nullptr;      // the tick of a hint-painted square
  tp::Image* Highlight = nullptr;  // an overlay kept fully transparent

  // Fill tint of hint-crossed squares.
  tp::Color CrossHint = tp::Color::White();

  // Raised with the square when its status changed (after storing it) and when a wrong status
  // was refused.
  std::vector<Listener> onUpdated;
  std::vector<Listener> onMistake;

  CellStatus Status() const { return status; }
  // The state setter: every change by the player, auto-fill and hints goes through here.
  void SetStatus(CellStatus value);
  // Stores the status and draws it, raising nothing and detecting no mistake (restored states,
  // crosses added by a solved line, start crosses).
  void SetStateSilent(CellStatus stt);

  // Prepares the square for a new puzzle.
  void Setup(bool solid);
  // Crosses an empty square (events included); a solid one is left alone.
  void AutoFill();
  // Shows or hides the faint cross of an empty square for the chosen pen.
  void OnPenModeChange(bool isMarkMode);
  // Shrinks the square inside its slot so that thin grid lines show, and sizes cross and tick.
  void SetBorderMultiplier(float multiplier);
  void HideCross();
  void ShowCross();

  // The finish blend: the fill moves from its colour to `color` as ColorizeProgress goes 0 → 1.
  void PrepareToColorize(tp::Color color);
  float ColorizeProgress() const { return _colorizeProgr; }
  void SetColorizeProgress(float value);

  // The board this square belongs to: the one assigned, else the nearest among its parents.
  Grid* grid() const;
  void SetGrid(Grid* board) { _grid = board; }

  bool CheckTutorialStep(int step) const;

  void RemapReferences(const tp::CloneMap& map) override;

  // [0] target of the finish blend, [1] its start colour.
  std::array<tp::Color, 3> _colorizeBase{};

 private:
  bool IsMistake(CellStatus value) const;
  void Raise(const std::vector<Listener>& listeners);
  void Draw(CellStatus value);
  static bool CurrentPenIsMark();

  mutable Grid* _grid = nullptr;
  float _colorizeProgr = 0.0f;
  // A fade this square started. Copies of a square start with none of their own.
  struct OwnFade {
    tp::TweenPtr tween;
    OwnFade() = default;
    OwnFade(const OwnFade&) {}
    OwnFade& operator=(const OwnFade&) { return *this; }
    void Stop() {
      if (tween) tween->Kill();
      tween.reset();
    }
  };
  // Stopped whenever a new state is drawn, so that an old fade cannot overwrite it.
  OwnFade markFade_;
  OwnFade crossFade_;
};
