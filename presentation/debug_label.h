#pragma once
// The developer's label (shown with --developer only): the whole seconds since the timed event
// "FreeCoin" last happened, 0 while it never did, refreshed every frame.

#include <cstdint>

#include "platform/scene_singleton.h"

namespace tp {
class Text;
}

class DebugLabel : public tp::SceneSingleton<DebugLabel> {
  TP_COMPONENT(DebugLabel)
 public:
  static constexpr const char* kEvent = "FreeCoin";

  // Designer reference.
  tp::Text* label = nullptr;

  // The seconds the label shows now.
  int64_t shownSeconds() const { return shownSeconds_; }
  // Shown: its node is active in the hierarchy.
  bool IsShown() const;

  void Start() override;
  void Update() override;
  void RemapReferences(const tp::CloneMap& map) override;

 private:
  void Refresh();
  int64_t shownSeconds_ = 0;
};
