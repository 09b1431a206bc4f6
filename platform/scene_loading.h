#pragma once
// Loading a scene in the background with its activation held back: the work of a load is a list
// of steps run a few per frame (decoding pictures and sounds, building objects); once they are
// done, the scene waits until activation is allowed, then becomes the running one.

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tp {

class SceneLoadOperation {
 public:
  // 0..0.9 while loading, 0.9 once loaded and held back, 1 when activated.
  float progress() const;
  bool isDone() const { return activated_; }
  // Work is left that the coming frames do: steps to run, or an activation that is allowed.
  bool NeedsFrames() const { return !activated_ && (nextStep_ < steps_.size() || allowSceneActivation); }
  bool allowSceneActivation = true;

  // One frame's share of the work (called by the frame loop's loader).
  void Step(double secondsBudget);

 private:
  friend class SceneLoading;
  std::vector<std::function<void()>> steps_;
  std::function<void()> activate_;
  size_t nextStep_ = 0;
  bool activated_ = false;
};

class SceneLoading {
 public:
  struct SceneRecipe {
    std::function<std::vector<std::function<void()>>()> steps;  // the loading work
    std::function<void()> activate;                               // show the loaded scene
  };
  // The app tells how each scene index loads.
  static void Register(int sceneIndex, SceneRecipe recipe);
  static void Clear();

  // Starts loading a scene; nothing when the index is unknown.
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int sceneIndex);
  // Runs the running loads' steps within a time budget; called once per frame.
  static void Update();
  // A running load has work for the coming frames (one held back with nothing left to load has not).
  static bool NeedsFrames();
};

}  // namespace tp
