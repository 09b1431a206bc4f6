#pragma once
// Opens a puzzle shared as a link (the page's "#p=CODE"): once pack selection shows with nothing
// above it, the code is entered as "Enter code" would, and the opener removes itself.

#include <string>

#include "platform/component.h"

class SharedCodeOpener : public tp::Component {
  TP_COMPONENT(SharedCodeOpener)
 public:
  std::string code;
  void Update() override;
};
