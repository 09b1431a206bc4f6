/*
 * Spreads the loading of a scene over several frames. LoadSceneAsync builds an operation from a
 * registered recipe and queues it; each Update runs some of its steps, then its activation
 * callback once all steps have run and activation is allowed. Operations that report being done
 * leave the queue.
 */
#include "platform/scene_loading.h"

#include <algorithm>
#include <chrono>

#include "platform/log.h"

namespace tp {

namespace {
std::map<int, SceneLoading::SceneRecipe>& Recipes() {
  static std::map<int, SceneLoading::SceneRecipe> recipes;
  return recipes;
}
std::vector<std::shared_ptr<SceneLoadOperation>>& Running() {
  static std::vector<std::shared_ptr<SceneLoadOperation>> running;
  return running;
}
// Loading work per frame: enough to finish soon, little enough to keep the splash moving.
constexpr double kStepBudgetSeconds = 0.008;
}  // namespace

float SceneLoadOperation::progress() const {
  if (activated_) return 1.0f;
  // The last tenth is kept for activation: 2 of 4 steps give 0.45, and all 4 give 0.9 until
  // activated.
  if (steps_.empty()) return 0.9f;
  return 0.9f * static_cast<float>(nextStep_) / static_cast<float>(steps_.size());
}

void SceneLoadOperation::Step(double secondsBudget) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  // At least one step a frame, then as many as fit in the budget.
  while (nextStep_ < steps_.size()) {
    steps_[nextStep_++]();
    if (std::chrono::duration<double>(Clock::now() - start).count() >= secondsBudget) break;
  }
  if (nextStep_ >= steps_.size() && allowSceneActivation && !activated_) {
    // Set before the callback, so a nested Step cannot activate the scene twice.
    activated_ = true;
    if (activate_) activate_();
  }
}

void SceneLoading::Register(int sceneIndex, SceneRecipe recipe) { Recipes()[sceneIndex] = std::move(recipe); }

void SceneLoading::Clear() {
  Recipes().clear();
  Running().clear();
}

std::shared_ptr<SceneLoadOperation> SceneLoading::LoadSceneAsync(int sceneIndex) {
  auto it = Recipes().find(sceneIndex);
  if (it == Recipes().end()) {
    Log::Error("Scene " + std::to_string(sceneIndex) + " cannot be loaded: it is not known");
    return nullptr;
  }
  auto operation = std::make_shared<SceneLoadOperation>();
  if (it->second.steps) operation->steps_ = it->second.steps();
  operation->activate_ = it->second.activate;
  Running().push_back(operation);
  return operation;
}

void SceneLoading::Update() {
  // The copied shared pointers keep this loop valid when a callback changes the queue; a load
  // added meanwhile gets its first step in the next Update.
  auto running = Running();  // activation may start another load
  for (auto& operation : running) operation->Step(kStepBudgetSeconds);
  std::erase_if(Running(), [](auto& op) { return op->isDone(); });
}

bool SceneLoading::NeedsFrames() {
  for (const auto& operation : Running())
    if (operation->NeedsFrames()) return true;
  return false;
}

}  // namespace tp
