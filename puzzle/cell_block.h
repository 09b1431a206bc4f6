#pragma once
// One clue line of the board, along a column or a row: the run lengths of its solid squares shown
// as numbers, and after every change the evaluation of the player's squares against them. A line
// is complete when its painted runs equal its clue; in an incomplete line the numbers already
// satisfied from either end are drawn in the complete text colour.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/tween.h"

namespace tp {
class Image;
class Text;
}  // namespace tp
class Cell;
class Grid;

// One clue number and whether the player's squares already satisfy it.
struct IndicatorState {
  int32_t digit = 0;
  bool marked = false;
  bool operator==(const IndicatorState&) const = default;
};

class CellBlock : public tp::Component {
  TP_COMPONENT(CellBlock)
 public:
  enum class Direction : int32_t { Column = 0, Row = 1 };

  // Pieces of the clue text: a number with its separator and colour tags, the opening and closing
  // colour tag, and the separators of a column and of a row. A row's numbers stand an en space
  // apart, at least twice the room between the digits of one number, so "11 1" never reads "111".
  static constexpr std::array<std::string_view, 5> tags_mp = {"{0}{1}{2}{3}", "<color=#{0}>",
                                                              "</color>", "\n", "\xE2\x80\x82"};

  // Assigned by the screen design.
  tp::Image* background = nullptr;
  tp::Image* backgroundTutorial = nullptr;  // optional: the tutorial's highlight
  tp::Text* text_mp = nullptr;
  Grid* grid = nullptr;

  int32_t coord = 0;  // the column's x or the row's y
  Direction dir = Direction::Column;
  std::vector<IndicatorState> indicators;
  bool isComplete = false;

  // The i-th square along the line: top to bottom for a column, left to right for a row.
  Cell* operator[](int32_t i) const;
  // Squares along the line.
  int32_t Size() const;

  // Computes the clue from the squares' solid flags for a new puzzle; returns how many numbers
  // it has.
  int32_t Setup();
  void SetNumbers(const std::vector<int32_t>& indcs);

  // Run lengths along the line of solid squares (byMarked false) or painted ones (true).
  std::vector<int32_t> GetRowMap(bool byMarked) const;
  // The squares' status letters along the line.
  std::string GetRowData() const;

  // Evaluates the player's squares against the clue; stores and returns isComplete.
  bool CompareRowMap();
  // How many letters a run of exactly `count` painted squares consumes from the front (frBg) or
  // the back of `dataPart`, crossed squares before it included; 0 when there is no such run.
  static int32_t FindSequence(int32_t count, std::string_view dataPart, bool frBg);

  void UpdateText();
  void UpdateFontSize(float size);
  // "Row:3 1", "Column:" for an empty clue.
  std::string ToString() const;

  // The background's fade of a freshly completed line.
  void SolvedAnimation();

  void RemapReferences(const tp::CloneMap& map) override;

 private:
  void ReadLetters(std::string& out) const;
  static void PaintedRuns(std::string_view letters, std::vector<int32_t>& out);
  bool PaintedRunsMatchClue() const;
  void MarkFromBothEnds();
  void BuildText(std::string& out);

  // Scratch buffers of the evaluation, kept to avoid allocating on every square change.
  std::string letters_;
  std::vector<int32_t> paintedRuns_;
  // What the text shows now, so that an evaluation that changes no mark does not rebuild it.
  struct ShownText {
    bool valid = false;
    bool complete = false;
    Direction dir = Direction::Column;
    tp::Color markColor;
    std::vector<IndicatorState> indicators;
  } shown_;
  std::string textBuffer_;
  // The opening colour tag, rebuilt only when the complete text colour changes.
  std::string openTag_;
  tp::Color openTagColor_;
};
