#pragma once
// The main scene's keeper: starts the sound service and sets the frame rate and touch handling.

#include "platform/scene_singleton.h"

class GameManager : public tp::SceneSingleton<GameManager> {
  TP_COMPONENT(GameManager)
 public:
  void Start() override;
};
