#pragma once
// The "Daily puzzle" card on pack selection: today's date as a calendar leaf, the run of
// consecutive days, and either the prize still to win or a tick once today's puzzle is solved.
// A tap plays today's puzzle. The card looks again whenever the day or the record changes.

#include <cstdint>

#include "daily/daily_calendar.h"
#include "platform/component.h"

namespace tp {
class Node;
class Text;
}  // namespace tp

class DailyCard : public tp::Component {
  TP_COMPONENT(DailyCard)
 public:
  // Designer references.
  tp::Text* Month = nullptr;   // "DEC"
  tp::Text* DayOfMonth = nullptr;  // "25"
  tp::Text* Streak = nullptr;  // "3-day streak"
  tp::Node* Prize = nullptr;   // the coins today's first solve pays
  tp::Node* Solved = nullptr;  // the tick once it is paid

  void OnClicked();
  void Refresh();
  void Update() override;
  void RemapReferences(const tp::CloneMap& map) override;

 private:
  daily::Day shownDay_ = INT64_MIN;
  int shownRevision_ = -1;
};
