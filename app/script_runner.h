#pragma once
// Runs a harness script against the game on the headless backend.
// Exit status: 0 the script ran to its end, 1 a check failed, 2 unreadable script or bad line.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/script.h"
#include "app/snapshot.h"
#include "platform/geometry.h"

namespace tp {

class Button;
class GameApp;
namespace headless {
class Backend;
}

class ScriptRunner {
 public:
  ScriptRunner(GameApp& app, headless::Backend& backend);

  // Reads, checks and runs a script file.
  int RunFile(const std::filesystem::path& script);
  int Run(const std::vector<ScriptCommand>& commands, const std::string& fileName);

  // The snapshot as `dump` would write it, without clearing what it reports.
  nlohmann::json Snapshot();

 private:
  // Runs one command; false with `error` set when it failed.
  bool Execute(const ScriptCommand& c, std::string& error, int& status);
  void Frames(int count);
  void Tap(Vec2 canvasPoint);
  bool Press(const std::string& handler, std::optional<int> nth, std::string& error);
  bool Settle(float seconds, std::string& error);
  bool DragCells(int x1, int y1, int x2, int y2, std::string& error);
  // `pinch`: two fingers centred at `centre` (canvas units) spread apart by `factor`; `pan`: two
  // fingers over the board's view move together by `by`.
  bool Pinch(Vec2 centre, float factor, std::string& error);
  bool Pan(Vec2 by, std::string& error);
  void TwoFingers(Vec2 from1, Vec2 from2, Vec2 to1, Vec2 to2);
  static constexpr int kFingerSteps = 8;
  static constexpr float kPinchSpread = 240.0f;  // canvas units between the fingers as they land

  GameApp& app_;
  headless::Backend& backend_;
  SnapshotEvents events_;
  bool quit_ = false;
};

// Script coordinates: origin top-left, y down, design units → canvas units (y up).
Vec2 ScriptToCanvas(float x, float y);
// Canvas units (y up) → script coordinates (origin top-left, y down).
Vec2 CanvasToScript(Vec2 canvasPoint);
// A position or length for the snapshot: a whole number where it is one, else to a tenth of a unit.
nlohmann::json ScriptUnits(float value);

}  // namespace tp
