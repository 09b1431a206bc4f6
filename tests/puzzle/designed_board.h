#pragma once
// The board as the game screen's design builds it — frame, templates, group lines, colours —
// in a running scene with the pool manager, the play and tutorial controllers and a real
// preference store in a fresh folder. Puzzles are given as rows of text, top row first.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "design/board_design.h"
#include "platform/clock.h"
#include "platform/frame.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/prefs.h"
#include "platform/resources.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "play/game_controller.h"
#include "presentation/pool_manager.h"
#include "puzzle/cell.h"
#include "puzzle/cell_block.h"
#include "puzzle/grid.h"
#include "puzzle/picture_data.h"
#include "tutorial/tutorial_controller.h"

namespace tessaplot_test {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;

// `rows` top row first: '#' a solid square, anything else an empty one. Solid pixels are black,
// empty ones white unless `colour` is given.
inline tp::Picture PuzzlePicture(const std::vector<std::string>& rows, tp::Color colour = tp::Color::White(),
                                 const std::string& name = "01a Test") {
  tp::Picture picture;
  picture.name = name;
  picture.height = static_cast<int>(rows.size());
  picture.width = static_cast<int>(rows.at(0).size());
  for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    for (char c : *row) picture.pixels.push_back(c == '#' ? tp::Color::Black() : colour);
  return picture;
}

// A puzzle of `width` × `height` squares with no solid square.
inline std::vector<std::string> EmptyRows(int width, int height) {
  return std::vector<std::string>(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
}

class DesignedBoard {
 public:
  DesignedBoard() {
    tp::Log::SetEcho(false);
    tp::Log::TakeWarnings();
    tp::Log::TakeErrors();
    tp::Time::Reset();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("tessaplot-board-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(dir_);
    store_ = std::make_unique<tp::PrefStore>(dir_);
    tp::PrefStore::SetCurrent(store_.get());
    tp::Scene::SetCurrent(&scene);

    managers_ = &scene.root().AddChild("Managers");
    controller = &managers_->Add<GameController>();
    tutorial = &managers_->Add<TutorialController>();
    pool = &managers_->AddChild("PoolManager").Add<GPoolManager>();
    tp::Node& screen = scene.root().AddChild("GAME");
    screen.rect().StretchToParent();
    grid = &design::BuildBoard(screen);
    scene.Start();
  }

  ~DesignedBoard() {
    tp::Tweens::KillAll();
    tp::Routines::StopAll();
    managers_->DestroyImmediate();  // the singletons forget themselves
    tp::Scene::SetCurrent(nullptr);
    tp::PrefStore::SetCurrent(nullptr);
    store_.reset();
    std::filesystem::remove_all(dir_);
    tp::Log::SetEcho(true);
  }

  void Show(const std::vector<std::string>& rows) { grid->SetupForData(PictureData(PuzzlePicture(rows))); }

  // Whole frames of the game loop: input, behaviours, routines, tweens, layout.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) tp::Frame::Run(scene, kFrameSeconds);
  }

  Cell& cell(int x, int y) { return *grid->GetCell(x, y); }
  CellBlock& col(int x) { return *grid->GetCol(x); }
  CellBlock& row(int y) { return *grid->GetRow(y); }
  tp::RectTransform& frame() { return *grid->GridRectTransform; }

  tp::Scene scene;
  Grid* grid = nullptr;
  GameController* controller = nullptr;
  TutorialController* tutorial = nullptr;
  GPoolManager* pool = nullptr;

 private:
  std::filesystem::path dir_;
  std::unique_ptr<tp::PrefStore> store_;
  tp::Node* managers_ = nullptr;
};

}  // namespace tessaplot_test
