#include "puzzle/cell_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "test_board.h"

namespace tessaplot_test {
namespace {

struct FindCase {
  int count;
  const char* letters;
  bool fromFront;
  int consumed;
};

TEST(FindSequenceTest, ConsumesLeadingCrossesAndAnExactRun) {
  const FindCase cases[] = {
      {1, "O", true, 1},
      {2, "OO?", true, 2},
      {2, "xyOO", true, 4},       // crosses before the run are consumed
      {2, "xOOx", true, 3},       // the letter after the run is not
      {2, "O1", true, 2},         // hint paint counts as paint
      {2, "OO1", true, 0},        // a run of three is too long
      {2, "O?O", true, 0},        // broken run
      {2, "?OO", true, 0},        // an undecided letter before the run
      {2, "xxO", true, 0},        // runs out of letters
      {3, "OO", true, 0},         // shorter than the count
      {0, "O", true, 0},          // no run of length 0
      {-1, "O", true, 0},
      {1, "", true, 0},
      {1, "xxx", true, 0},
      {2, "?OOx", false, 3},      // from the back
      {2, "O?OO", false, 2},
      {2, "OOOx", false, 0},      // too long, seen from the back
      {1, "Ox?", false, 0},
      {1, "?Oyx", false, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.letters) + (c.fromFront ? " front " : " back ") + std::to_string(c.count));
    EXPECT_EQ(CellBlock::FindSequence(c.count, c.letters, c.fromFront), c.consumed);
  }
}

struct CompareCase {
  std::vector<int32_t> clue;
  const char* letters;
  bool complete;
  std::vector<bool> marked;
};

TEST(CompareRowMapTest, CompletesOnPaintedRunsAndMarksNumbersAnchoredAtEitherEnd) {
  const CompareCase cases[] = {
      {{}, "?????", true, {}},
      {{}, "?OO??", true, {}},  // an empty clue stays complete whatever is painted
      {{3}, "OOO??", true, {true}},
      {{2}, "?OO", true, {true}},
      {{2, 1}, "OO???", false, {true, false}},
      {{2, 1}, "OO1??", false, {false, false}},  // the hint square makes it a run of three
      {{1, 2}, "??xOO", false, {false, true}},
      {{1, 2}, "?xO", false, {false, false}},  // the 2 fails from the back, so the 1 is not searched
      {{1, 2}, "Oxx?OOO", false, {true, false}},  // three at the end is too long for 2
      {{1, 1, 1}, "xO?x?O", false, {true, false, true}},
      {{1, 1}, "xOxxOx", true, {true, true}},
      {{1}, "O?O", false, {true}},            // satisfied from the left, yet too much paint
      {{2, 2}, "xOOx?x?", false, {true, false}},
      {{2, 2}, "?xOO?", false, {false, false}},  // the backward pass stops at the undecided end
      {{3}, "?????", false, {false}},
      {{1, 3}, "1xyOOO", true, {true, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.letters);
    const int size = static_cast<int>(std::string_view(c.letters).size());
    TestBoard board({std::string(static_cast<size_t>(size), '.')});
    CellBlock& line = board.row(0);
    line.SetNumbers(c.clue);
    board.SetLetters(line, c.letters);
    EXPECT_EQ(line.CompareRowMap(), c.complete);
    EXPECT_EQ(line.isComplete, c.complete);
    std::vector<bool> marked;
    for (const auto& indicator : line.indicators) marked.push_back(indicator.marked);
    EXPECT_EQ(marked, c.marked);
  }
}

TEST(CompareRowMapTest, EveryEvaluationReassignsEveryMark) {
  TestBoard board({"....."});
  CellBlock& line = board.row(0);
  line.SetNumbers({2, 1});
  board.SetLetters(line, "OOx?O");
  line.CompareRowMap();
  EXPECT_TRUE(line.indicators[0].marked && line.indicators[1].marked);
  board.SetLetters(line, "?????");
  line.CompareRowMap();
  EXPECT_FALSE(line.indicators[0].marked || line.indicators[1].marked);
}

TEST(CellBlockTest, SetupReadsTheClueFromSolidSquaresAlongTheLine) {
  TestBoard board({"##.#", "....", "#.##"});
  EXPECT_EQ(board.row(0).Setup(), 2);
  EXPECT_EQ(board.row(0).ToString(), "Row:2 1");
  EXPECT_EQ(board.row(1).Setup(), 0);
  EXPECT_EQ(board.row(1).ToString(), "Row:");
  EXPECT_EQ(board.col(0).ToString(), "Column:1 1");
  EXPECT_EQ(board.col(3).ToString(), "Column:1 1");
  EXPECT_EQ(board.col(2).GetRowMap(false), (std::vector<int32_t>{1}));
  EXPECT_EQ(board.row(2).Size(), 4);
  EXPECT_EQ(board.col(2).Size(), 3);
  EXPECT_EQ(board.col(1)[0], &board.cell(1, 0));
  EXPECT_EQ(board.row(2)[3], &board.cell(3, 2));

  board.cell(0, 0).status = CellStatus::MarkedHint;
  board.cell(1, 0).status = CellStatus::Marked;
  board.cell(3, 0).status = CellStatus::CrossedHint;
  EXPECT_EQ(board.row(0).GetRowData(), "1O?y");
  EXPECT_EQ(board.row(0).GetRowMap(true), (std::vector<int32_t>{2}));
  EXPECT_EQ(board.col(0).GetRowData(), "1??");
}

TEST(CellBlockTest, TextTagsSatisfiedNumbersOfAnIncompleteLine) {
  TestBoard board({"##.#.#", "##....", "......", "#.....", "......", "#....."});
  CellBlock& row = board.row(0);  // 2 1 1
  EXPECT_EQ(row.text_mp->text, "2\u20021\u20021");
  EXPECT_EQ(row.text_mp->color, kIncompleteText);
  EXPECT_EQ(row.background->color, kIncompleteBackground);

  board.SetLetters(row, "OOx???");
  row.CompareRowMap();
  EXPECT_EQ(row.text_mp->text, "<color=#FF8000FF>2</color>\u20021\u20021");
  board.SetLetters(row, "OOx?xO");
  row.CompareRowMap();
  EXPECT_EQ(row.text_mp->text, "<color=#FF8000FF>2</color>\u20021\u2002<color=#FF8000FF>1</color>");

  board.SetLetters(row, "OO?O?O");  // complete: no tags, complete colours
  EXPECT_TRUE(row.CompareRowMap());
  EXPECT_EQ(row.text_mp->text, "2\u20021\u20021");
  EXPECT_EQ(row.text_mp->color, kCompleteText);
  EXPECT_EQ(row.background->color, kCompleteBackground);

  CellBlock& column = board.col(0);  // 2 1 1: the numbers stand one above the other
  EXPECT_EQ(column.text_mp->text, "2\n1\n1");
  board.SetLetters(column, "?????O");
  column.CompareRowMap();
  EXPECT_EQ(column.text_mp->text, "2\n1\n<color=#FF8000FF>1</color>");
  board.SetLetters(column, "OO????");
  column.CompareRowMap();
  EXPECT_EQ(column.text_mp->text, "<color=#FF8000FF>2</color>\n1\n1");
}

TEST(CellBlockTest, EmptyClueHasNoTextAndIsCompleteFromTheStart) {
  TestBoard board({"...", "#.#"});
  CellBlock& row = board.row(0);
  EXPECT_TRUE(row.isComplete);
  EXPECT_EQ(row.text_mp->text, "");
  EXPECT_EQ(row.background->color, kCompleteBackground);
  board.SetLetters(row, "O?O");
  EXPECT_TRUE(row.CompareRowMap());
  EXPECT_EQ(row.text_mp->text, "");
}

TEST(CellBlockTest, EvaluationStopsTheSolvedFadeAndSetsColoursAtOnce) {
  TestBoard board({"##"});
  CellBlock& row = board.row(0);
  board.SetLetters(row, "OO");
  row.CompareRowMap();
  row.SolvedAnimation();
  EXPECT_EQ(row.background->color, kIncompleteBackground);
  RunFrames(6);
  EXPECT_NE(row.background->color, kCompleteBackground);  // fading

  board.SetLetters(row, "O?");
  row.CompareRowMap();
  EXPECT_EQ(row.background->color, kIncompleteBackground);
  RunFrames(60);
  EXPECT_EQ(row.background->color, kIncompleteBackground) << "the fade was stopped";
}

TEST(CellBlockTest, ColourTagRoundsEachComponent) {
  TestBoard board({"#.#"});
  board.grid->CompleteTextColor = {0.5f, 1.0f / 255.0f * 0.49f, 0.999f, 0.0f};
  CellBlock& row = board.row(0);
  board.SetLetters(row, "O??");
  row.CompareRowMap();
  EXPECT_EQ(row.text_mp->text, "<color=#8000FF00>1</color>\u20021");
}

}  // namespace
}  // namespace tessaplot_test
