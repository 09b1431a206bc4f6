/*
 * Plays a parsed script against the game and reports the result as an exit status. Run hands each
 * command to Execute, which picks the branch by name; pointer, finger and key commands feed the
 * input layer and then step the game through Frames, which drives backend, app and event collector
 * in a fixed order. The expect and dump commands read a snapshot built from the app, the backend's
 * record and the collected events, and dump then clears the reported part. The first command that
 * fails ends the run, and quit ends it with status 0.
 */
#include "app/script_runner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/game_app.h"
#include "app/harness_ads.h"
#include "app/harness_buttons.h"
#include "app/harness_editor.h"
#include "app/harness_hooks.h"
#include "app/level_start.h"
#include "platform/background_work.h"
#include "platform/fingers.h"
#include "platform/headless/headless_backend.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/main_thread.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace tp {

namespace {

// Script points have y down from the canvas's top, canvas points y up from its bottom.
float CanvasHeight() {
  const Scene* scene = Scene::Current();
  return scene ? scene->canvasSize().y : kDesignHeight;
}

float Number(const std::string& word) { return std::stof(word); }

constexpr float kDefaultSettleSeconds = 10.0f;

std::string FormatSeconds(float seconds) {
  std::ostringstream text;
  text << seconds;
  return text.str();
}

// The harness always has the developer keys, whatever the window or the page chose for the player.
void PressKeyWithDeveloperKeys(Key key) {
  const bool enabled = Input::DeveloperKeysEnabled();
  Input::SetDeveloperKeysEnabled(true);
  Input::PressKey(key);
  Input::SetDeveloperKeysEnabled(enabled);
}

}  // namespace

// The flip is its own inverse: on a canvas 1920 high, script y 100 is canvas y 1820, and back.
Vec2 ScriptToCanvas(float x, float y) { return {x, CanvasHeight() - y}; }
Vec2 CanvasToScript(Vec2 canvasPoint) { return {canvasPoint.x, CanvasHeight() - canvasPoint.y}; }

// Rounds to tenths first, then decides on the type: 12.34 becomes 123 tenths and is written 12.3,
// while 12.04 becomes 120 tenths and is written as the integer 12.
nlohmann::json ScriptUnits(float value) {
  const double tenths = std::round(static_cast<double>(value) * 10.0);
  if (std::fmod(tenths, 10.0) == 0.0) return static_cast<long long>(tenths / 10.0);
  return tenths / 10.0;
}

ScriptRunner::ScriptRunner(GameApp& app, headless::Backend& backend) : app_(app), backend_(backend) {}

int ScriptRunner::RunFile(const std::filesystem::path& script) {
  std::ifstream in(script, std::ios::binary);
  if (!in) {
    std::cerr << "tessaplot: cannot read the script " << script.string() << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  auto commands = ParseScript(text.str(), script.string(), error);
  if (!commands) {
    std::cerr << "tessaplot: " << error << "\n";
    return 2;
  }
  return Run(*commands, script.string());
}

int ScriptRunner::Run(const std::vector<ScriptCommand>& commands, const std::string& fileName) {
  for (const auto& c : commands) {
    std::string error;
    int status = 0;
    if (!Execute(c, error, status)) {
      std::cerr << "tessaplot: " << fileName << ":" << c.line << ": " << c.name << ": " << error << "\n";
      return status;
    }
    if (quit_) break;
  }
  return 0;
}

// The order within a frame is fixed: the backend advances, the app runs one step, then events are
// collected. A count of 0 or less does nothing.
void ScriptRunner::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    backend_.AdvanceFrame();
    app_.RunFrame(headless::kFrameStep);
    events_.Collect();
  }
}

void ScriptRunner::Tap(Vec2 canvasPoint) {
  Input::PointerDown(canvasPoint);
  // The frame between press and release lets the game see the pointer down; without it both would
  // fall into the same frame.
  Frames(1);
  Input::PointerUp(canvasPoint);
  Frames(1);
}

nlohmann::json ScriptRunner::Snapshot() {
  events_.Collect();
  return BuildSnapshot(app_, backend_.record(), events_);
}

// Taps the centre of a button bound to the handler. Without N it takes the first one
// ReachableButtons returns; with N the list is sorted in reading order and N counts from 0, so
// three buttons allow 0 to 2. True means the tap was made, not that the handler ran.
bool ScriptRunner::Press(const std::string& handler, std::optional<int> nth, std::string& error) {
  SettleEditorVerdict();
  bool anyShown = false;
  std::vector<Button*> buttons = ReachableButtons(app_.scene(), handler, anyShown);
  if (nth) {
    SortInReadingOrder(buttons);
    if (*nth >= static_cast<int>(buttons.size())) {
      error = "only " + std::to_string(buttons.size()) + " reachable button(s) are bound to " + handler;
      return false;
    }
    Tap(buttons[static_cast<size_t>(*nth)]->rect().WorldRect().Center());
    return true;
  }
  if (!buttons.empty()) {
    Tap(buttons.front()->rect().WorldRect().Center());
    return true;
  }
  error = !anyShown ? "no shown button is bound to " + handler
                    : "no button bound to " + handler + " can be reached (covered or not interactable)";
  return false;
}

// Frames paced at real time, as the window runs them, until nothing runs off the main thread and
// nothing waits for it.
bool ScriptRunner::Settle(float seconds, std::string& error) {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(headless::kFrameStep));
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(seconds));
  auto next = Clock::now();
  // Tested before the first frame, so a game that is already idle returns at once without running
  // one.
  while (BackgroundWork::InFlight() > 0 || MainThread::Pending() > 0) {
    if (Clock::now() >= deadline) {
      std::string busy;
      for (const std::string& what : BackgroundWork::Busy()) busy += (busy.empty() ? "" : ", ") + what;
      if (busy.empty()) busy = std::to_string(MainThread::Pending()) + " main-thread action(s)";
      error = "still busy after " + FormatSeconds(seconds) + " s: " + busy;
      return false;
    }
    // Advances by whole steps from the previous target and not from the current time, so a slow
    // frame is made up by shorter sleeps.
    next += frame;
    std::this_thread::sleep_until(next);
    Frames(1);
  }
  return true;
}

bool ScriptRunner::DragCells(int x1, int y1, int x2, int y2, std::string& error) {
  if (x1 != x2 && y1 != y2) {
    error = "the squares must share a row or a column";
    return false;
  }
  std::string why;
  // Both ends are looked up before the pointer goes down, so a bad square fails without leaving a
  // press behind.
  const auto start = BoardCellCenter(x1, y1, &why);
  if (!start || !BoardCellCenter(x2, y2, &why)) {
    error = why;
    return false;
  }
  Input::PointerDown(*start);
  Frames(1);
  const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  // Each difference of comparisons gives the sign, -1, 0 or 1. From 2,3 to 5,3 there are 3 steps
  // with dx 1 and dy 0, visiting 3,3, then 4,3, then 5,3; equal squares give no step, just a press
  // and a release.
  const int dx = (x2 > x1) - (x2 < x1), dy = (y2 > y1) - (y2 < y1);
  std::optional<Vec2> point = start;
  for (int i = 1; i <= steps; ++i) {
    // Aimed afresh each frame: a stroke at the view's edge scrolls the view.
    point = BoardCellCenter(x1 + dx * i, y1 + dy * i);
    if (!point) break;
    Input::PointerMove(*point);
    Frames(1);
  }
  // If a square could no longer be located, the release happens where the pointer stands, so the
  // stroke is still ended.
  Input::PointerUp(point ? *point : Input::PointerPosition());
  Frames(1);
  return true;
}

// Two fingers through the same path as a touch screen's: they land, move a step a frame, lift.
void ScriptRunner::TwoFingers(Vec2 from1, Vec2 from2, Vec2 to1, Vec2 to2) {
  constexpr int64_t kFirst = 1, kSecond = 2;
  Fingers::Down(kFirst, from1);
  Fingers::Down(kSecond, from2);
  Frames(1);
  for (int step = 1; step <= kFingerSteps; ++step) {
    // Runs from 1/8 to 1, so the last move already reaches the target. Both fingers move before
    // the frame, so the game sees them change together.
    const float t = static_cast<float>(step) / kFingerSteps;
    Fingers::Move(kFirst, from1 + (to1 - from1) * t);
    Fingers::Move(kSecond, from2 + (to2 - from2) * t);
    Frames(1);
  }
  Fingers::Up(kFirst, to1);
  Fingers::Up(kSecond, to2);
  Frames(1);
}

bool ScriptRunner::Pinch(Vec2 centre, float factor, std::string& error) {
  // Written as a negation so that NaN is refused too.
  if (!(factor > 0.0f)) {
    error = "pinch needs a factor above 0";
    return false;
  }
  const Vec2 half{kPinchSpread / 2, 0};
  // With a spread of 240, factor 2 takes the fingers from 120 to 240 units either side of the
  // centre, and 0.5 brings them in to 60.
  TwoFingers(centre - half, centre + half, centre - half * factor, centre + half * factor);
  return true;
}

bool ScriptRunner::Pan(Vec2 by, std::string& error) {
  const auto centre = BoardViewCentre();
  if (!centre) {
    error = "no board is shown";
    return false;
  }
  const Vec2 half{kPinchSpread / 2, 0};
  TwoFingers(*centre - half, *centre + half, *centre - half + by, *centre + half + by);
  return true;
}

bool ScriptRunner::Execute(const ScriptCommand& c, std::string& error, int& status) {
  // Failures count as a failed check unless a branch says otherwise; Run reads the status only
  // when Execute returns false.
  status = 1;
  const auto& a = c.args;
  if (c.name == "wait") {
    Frames(static_cast<int>(std::lround(Number(a[0]) / headless::kFrameStep)));
  } else if (c.name == "frames") {
    Frames(static_cast<int>(Number(a[0])));
  } else if (c.name == "tap") {
    Tap(ScriptToCanvas(Number(a[0]), Number(a[1])));
  } else if (c.name == "down" || c.name == "move" || c.name == "up") {
    // A down leaves the pointer pressed, so a script can build its own drag from one down, several
    // moves and a final up, one frame each.
    const Vec2 p = ScriptToCanvas(Number(a[0]), Number(a[1]));
    if (c.name == "down") Input::PointerDown(p);
    if (c.name == "move") Input::PointerMove(p);
    if (c.name == "up") Input::PointerUp(p);
    Frames(1);
  } else if (c.name == "tapcell") {
    const auto centre = BoardCellCenter(static_cast<int>(Number(a[0])), static_cast<int>(Number(a[1])), &error);
    if (!centre) return false;
    Tap(*centre);
  } else if (c.name == "dragcells") {
    return DragCells(static_cast<int>(Number(a[0])), static_cast<int>(Number(a[1])),
                     static_cast<int>(Number(a[2])), static_cast<int>(Number(a[3])), error);
  } else if (c.name == "pinch") {
    return Pinch(ScriptToCanvas(Number(a[0]), Number(a[1])), Number(a[2]), error);
  } else if (c.name == "pan") {
    // Subtracting the converted origin cancels the canvas height and leaves a displacement with y
    // flipped: pan 0 50 gives 0, -50, which is downward.
    return Pan(ScriptToCanvas(Number(a[0]), Number(a[1])) - ScriptToCanvas(0, 0), error);
  } else if (c.name == "press") {
    return Press(a[0], a.size() > 1 ? std::optional<int>(std::stoi(a[1])) : std::nullopt, error);
  } else if (c.name == "settle") {
    return Settle(a.empty() ? kDefaultSettleSeconds : Number(a[0]), error);
  } else if (c.name == "ads") {
    return DriveHouseAds(app_.scene(), a[0], error);
  } else if (c.name == "network") {
    Http::SetReachable(a[0] == "on");
  } else if (c.name == "utc") {
    backend_.SetUtc(*ParseUtc(a[0]));
  } else if (c.name == "key") {
    const Key key = a[0] == "BACK" ? Key::Back : a[0] == "F" ? Key::F : a[0] == "S" ? Key::S : Key::A;
    PressKeyWithDeveloperKeys(key);
    Frames(1);
  } else if (c.name == "background" || c.name == "foreground") {
    app_.SetInBackground(c.name == "background");
  } else if (c.name == "setpref") {
    const auto space = c.rest.find_first_of(" \t");
    const std::string key = c.rest.substr(0, space);
    std::string value = c.rest.substr(space);
    value = value.substr(value.find_first_not_of(" \t"));
    // The quotes choose the type: "3" is stored as a string, 3 as an integer.
    if (value.front() == '"')
      app_.prefs().SetString(key, value.substr(1, value.size() - 2));
    else
      app_.prefs().SetInt(key, std::stoll(value));
  } else if (c.name == "dump") {
    const std::string file = ScriptPath(c);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = "cannot write " + file;
      return false;
    }
    // Texts from outside (a preference, a file name in a warning) need not be UTF-8: such bytes
    // are written as U+FFFD rather than ending the run.
    out << Snapshot().dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
    // Reached only once the file was opened, so a dump that cannot open its file keeps the record
    // and events for the next one.
    backend_.ClearRecord();
    events_.Clear();
    ForgetReportedAnalytics(app_.scene());
  } else if (c.name == "expect") {
    const auto space = c.rest.find_first_of(" \t");
    const std::string field = c.rest.substr(0, space);
    std::string text = c.rest.substr(space);
    text = text.substr(text.find_first_not_of(" \t"));
    nlohmann::json expected = nlohmann::json::parse(text, nullptr, false);
    if (expected.is_discarded()) expected = text;  // a bare word compares as a string
    // Clears nothing, so several expect lines in a row look at the same events.
    const nlohmann::json snapshot = Snapshot();
    if (!snapshot.contains(field)) {
      error = "the snapshot has no field '" + field + "'";
      return false;
    }
    if (snapshot[field] != expected) {
      constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
      error = field + " is " + snapshot[field].dump(-1, ' ', false, kReplace) + ", expected " +
              expected.dump(-1, ' ', false, kReplace);
      return false;
    }
  } else if (c.name == "screenshot") {
    if (!WriteScreenshot(app_, ScriptPath(c), error)) return false;
  } else if (c.name == "puzzle") {
    if (!ShowPuzzleFile(app_, ScriptPath(c), error)) return false;
    Frames(1);
  } else if (c.name == "code") {
    if (!EnterCode(c.rest, error)) return false;
    Frames(1);
  } else if (c.name == "import") {
    if (!ImportPicture(ScriptPath(c), error)) return false;
    Frames(1);
  } else if (c.name == "level") {
    if (!StartLevel(a[0], std::stoi(a[1]), error)) {
      // A level that cannot be started counts like a bad script line, not like a failed check.
      status = 2;
      return false;
    }
    Frames(1);
  } else if (c.name == "quit") {
    quit_ = true;
  }
  return true;
}

}  // namespace tp
