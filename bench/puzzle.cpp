// Cost of evaluating one clue line (done twice on every square change: the square's column and
// row) and of reading a puzzle picture (once per level load).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/node.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "puzzle/cell.h"
#include "puzzle/cell_block.h"
#include "puzzle/grid.h"
#include "puzzle/picture_data.h"

namespace {

// One row of squares with its clue line, statuses set from letters.
class LineBoard {
 public:
  LineBoard(const std::string& solid, const std::string& letters) {
    const int width = static_cast<int>(solid.size());
    tp::Node& boardNode = scene_.root().AddChild("Board");
    grid_ = &boardNode.Add<Grid>();
    grid_->size = {width, 1};
    for (int x = 0; x < width; ++x) {
      tp::Node& node = boardNode.AddChild("Cell");
      Cell& cell = node.Add<Cell>();
      cell.coord = {x, 0};
      cell.isSolid = solid[static_cast<size_t>(x)] == '#';
      cell.status = *StatusFromLetter(letters[static_cast<size_t>(x)]);
      grid_->cells.push_back(&cell);
    }
    tp::Node& lineNode = boardNode.AddChild("Row");
    line_ = &lineNode.Add<CellBlock>();
    line_->grid = grid_;
    line_->dir = CellBlock::Direction::Row;
    line_->background = &lineNode.Add<tp::Image>();
    line_->text_mp = &lineNode.AddChild("Text").Add<tp::Text>();
    grid_->columns.push_back(line_);
    scene_.Start();
    line_->SetNumbers(line_->GetRowMap(false));
  }

  CellBlock& line() { return *line_; }
  Cell& cell(int x) { return *grid_->cells[static_cast<size_t>(x)]; }

 private:
  tp::Scene scene_;
  Grid* grid_ = nullptr;
  CellBlock* line_ = nullptr;
};

// A line part-way through: both ends anchored, a gap in the middle.
//                       clue 3 2 1 4 2 (20 squares)
const std::string kSolid20 = "###.##.#..####..##..";
const std::string kState20 = "OOOxOO?????OOOO?xOOx";
// clue 4 1 3 2 5 1 2 3 1 4 2 (50 squares)
const std::string kSolid50 = "####.#..###.##..#####.#..##.###...#.####..##......";
const std::string kState50 = "OOOOx1xxOOOxOO??????????????????x?O??xOOOOxxOOxxxx";

void BM_CompareRowMap(benchmark::State& state, const std::string& solid, const std::string& letters) {
  LineBoard board(solid, letters);
  for (auto _ : state) benchmark::DoNotOptimize(board.line().CompareRowMap());
}

// A square of the line flips on every evaluation, so that the marks and the text change.
void BM_CompareRowMapChanging(benchmark::State& state, const std::string& solid,
                              const std::string& letters, int flip) {
  LineBoard board(solid, letters);
  Cell& cell = board.cell(flip);
  const CellStatus a = cell.status;
  const CellStatus b = CellStatus::Marked;
  bool toggle = false;
  for (auto _ : state) {
    cell.status = toggle ? a : b;
    toggle = !toggle;
    benchmark::DoNotOptimize(board.line().CompareRowMap());
  }
}

BENCHMARK_CAPTURE(BM_CompareRowMap, line20, kSolid20, kState20);
BENCHMARK_CAPTURE(BM_CompareRowMap, line50, kSolid50, kState50);
BENCHMARK_CAPTURE(BM_CompareRowMapChanging, line20, kSolid20, kState20, 6);
BENCHMARK_CAPTURE(BM_CompareRowMapChanging, line50, kSolid50, kState50, 14);

tp::Picture Picture20x20() {
  tp::Picture picture;
  picture.name = "01. Bench";
  picture.width = 20;
  picture.height = 20;
  for (int i = 0; i < 400; ++i)
    picture.pixels.push_back((i * 7) % 3 == 0 ? tp::Color::Black() : tp::Color{0.9f, 0.8f, 0.7f, 1.0f});
  return picture;
}

void BM_PictureData20x20(benchmark::State& state) {
  const auto picture = std::make_shared<const tp::Picture>(Picture20x20());
  for (auto _ : state) {
    PictureData data(picture);
    benchmark::DoNotOptimize(data.colors.data());
    benchmark::DoNotOptimize(data.cells.size());
  }
}
BENCHMARK(BM_PictureData20x20);

}  // namespace
