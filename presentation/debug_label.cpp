#include "presentation/debug_label.h"

#include <chrono>
#include <string>

#include "platform/node.h"
#include "platform/ui.h"
#include "presentation/time_from_event_helper.h"

bool DebugLabel::IsShown() const { return node().activeInHierarchy(); }

void DebugLabel::Start() { Refresh(); }

void DebugLabel::Update() { Refresh(); }

void DebugLabel::RemapReferences(const tp::CloneMap& map) { map.Remap(label); }

void DebugLabel::Refresh() {
  shownSeconds_ = std::chrono::duration_cast<std::chrono::seconds>(TimeFromEventHelper::TimeFromEvent(kEvent)).count();
  if (label != nullptr) label->text = std::string(kEvent) + " " + std::to_string(shownSeconds_) + " s";
}
