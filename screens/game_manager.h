#pragma once
// The main scene's keeper: starts the sound service and sets the frame rate and touch handling.

#include "platform/component.h"

class GameManager : public tp::Component {
  TP_COMPONENT(GameManager)
 public:
  static GameManager* instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};
