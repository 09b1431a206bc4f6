/*
 * Builds one JSON object describing the game's current state, for the script harness and the web
 * page. BuildSnapshot starts from an empty object and passes it by reference through one section
 * writer after another, each adding its own keys, then copies in the device record and the
 * gathered log events. Those events build up separately, through SnapshotEvents::Collect.
 */
#include "app/snapshot.h"

#include "app/game_app.h"
#include "app/harness_ads.h"
#include "app/harness_board.h"
#include "app/harness_buttons.h"
#include "app/harness_coins.h"
#include "app/harness_editor.h"
#include "app/harness_complete.h"
#include "app/harness_daily.h"
#include "app/harness_level.h"
#include "app/harness_packs.h"
#include "app/harness_services.h"
#include "app/harness_setting.h"
#include "app/harness_tutorial.h"
#include "app/script_runner.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "presentation/debug_label.h"
#include "screens/scene_loader.h"

namespace tp {

// Appends to what is already held, so messages from several frames add up until Clear() is called.
void SnapshotEvents::Collect() {
  for (auto& w : Log::TakeWarnings()) warnings.push_back(std::move(w));
  for (auto& e : Log::TakeErrors()) errors.push_back(std::move(e));
}

namespace {

nlohmann::json PrefsSection(PrefStore& store) {
  // Starting from an object makes an empty store give {} and not null.
  nlohmann::json prefs = nlohmann::json::object();
  for (const auto& entry : store.All()) {
    // The stored type is kept: the string "1" stays "1" and does not become the number 1.
    if (entry.isString)
      prefs[entry.key] = entry.stringValue;
    else
      prefs[entry.key] = entry.intValue;
  }
  return prefs;
}

// The canvas in design units and what of it a cut-out or a home indicator covers.
void AddCanvasSnapshot(nlohmann::json& snapshot, const Scene& scene) {
  const Vec2 canvas = scene.canvasSize();
  snapshot["canvas"] = {{"width", ScriptUnits(canvas.x)}, {"height", ScriptUnits(canvas.y)}};
  const SafeArea& safe = scene.safeArea();
  snapshot["safeArea"] = {{"top", ScriptUnits(safe.top)},
                          {"bottom", ScriptUnits(safe.bottom)},
                          {"left", ScriptUnits(safe.left)},
                          {"right", ScriptUnits(safe.right)}};
  snapshot["rotate"] = false;  // the page says true while its turn-upright card shows
}

}  // namespace

nlohmann::json BuildSnapshot(GameApp& app, const headless::Record& record, const SnapshotEvents& events) {
  nlohmann::json snapshot = nlohmann::json::object();
  // Assigning to a key replaces its value, so a later section that writes "screen" wins over this
  // one.
  if (SceneLoader::IsShowing()) snapshot["screen"] = "SPLASH";
  AddPlaySnapshot(snapshot);
  AddCompleteSnapshot(snapshot);
  AddPacksSnapshot(snapshot);
  AddMinePackSnapshot(snapshot);
  AddEditorSnapshot(snapshot);
  AddDailySnapshot(snapshot);
  AddCoinsSnapshot(snapshot);
  AddSettingSnapshot(snapshot);
  AddTutorialSnapshot(snapshot);
  AddAdsSnapshot(snapshot, app.scene());
  AddServicesSnapshot(snapshot, app.scene());
  // Without a board the key is left out, not set to null.
  if (auto board = BoardSnapshot(app.scene())) snapshot["board"] = std::move(*board);
  snapshot["buttons"] = ButtonsSnapshot(app.scene());
  AddCanvasSnapshot(snapshot, app.scene());
  // The label may not exist, so the pointer is tested before IsShown(). The doubled braces make an
  // object; a single pair would become a two-element array.
  if (const DebugLabel* debug = DebugLabel::instance(); debug && debug->IsShown())
    snapshot["debug"] = {{"freeCoin", debug->shownSeconds()}};
  snapshot["prefs"] = PrefsSection(app.prefs());
  // These are copies from const sources: building a snapshot empties neither the record nor the
  // events, so clearing them is up to the caller.
  snapshot["sounds"] = record.sounds;
  snapshot["haptics"] = record.haptics;
  snapshot["urls"] = record.urls;
  snapshot["warnings"] = events.warnings;
  snapshot["errors"] = events.errors;
  return snapshot;
}

}  // namespace tp
