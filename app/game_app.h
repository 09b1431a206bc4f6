#pragma once
// The running game: data folder, log, preference store, assets, the main scene and its frames.
// Both the window and the script harness drive one of these.

#include <functional>
#include <memory>

#include "app/options.h"
#include "platform/prefs.h"
#include "platform/scene.h"

namespace tp {

class GameApp {
 public:
  explicit GameApp(const Options& options);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Builds the main scene and wakes it.
  void Start();
  // One frame of `realDelta` seconds; `draw` renders it (empty when nothing is shown).
  void RunFrame(float realDelta, const std::function<void()>& draw = {});
  // The app goes to the background (true) or returns (false).
  void SetInBackground(bool inBackground);
  bool inBackground() const { return inBackground_; }
  // The app ends: as a phone does, it first goes to the background, so nothing is lost.
  void Quit();

  // What a cut-out or a home indicator covers (design units); the cut-out shifter reads it.
  void SetSafeArea(const SafeArea& area);

  Scene& scene() { return scene_; }
  PrefStore& prefs() { return *prefs_; }
  const Options& options() const { return options_; }

 private:
  Options options_;
  std::unique_ptr<PrefStore> prefs_;
  Scene scene_;
  bool inBackground_ = false;
  bool quit_ = false;
};

}  // namespace tp
