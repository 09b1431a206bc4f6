/*
 * Keeps a calendar leaf, a streak line and a prize-or-tick pair in step with the daily record by
 * polling. Update compares the current day and the puzzle's revision with the pair last shown, and
 * calls Refresh when either differs. Refresh saves that pair first, then derives the texts and the
 * tick from the saved day and the stored streak.
 */
#include "daily/daily_card.h"

#include <chrono>
#include <string>

#include "daily/daily_puzzle.h"
#include "daily/daily_streak.h"
#include "platform/node.h"
#include "platform/ui.h"

namespace {

std::string MonthName(daily::Day day) {
  static const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
  // January gives 12 % 12 = 0 and December 23 % 12 = 11.
  return kMonths[(static_cast<unsigned>(date.month()) + 11) % 12];
}

unsigned DayOfMonthOf(daily::Day day) {
  return static_cast<unsigned>(std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{day}}}.day());
}

std::string StreakText(int64_t days) {
  if (days <= 0) return "Start a streak";
  return std::to_string(days) + (days == 1 ? " day in a row" : " days in a row");
}

void SetText(tp::Text* text, const std::string& value) {
  if (text) text->text = value;
}

}  // namespace

void DailyCard::OnClicked() {
  if (DailyPuzzle* puzzle = DailyPuzzle::instance()) puzzle->Play();
}

void DailyCard::Update() {
  const DailyPuzzle* puzzle = DailyPuzzle::instance();
  // shownDay_ starts at INT64_MIN, so the first Update fills the card; without a DailyPuzzle
  // instance only a change of day does.
  if (DailyPuzzle::Today() != shownDay_ || (puzzle && puzzle->Revision() != shownRevision_)) Refresh();
}

void DailyCard::Refresh() {
  shownDay_ = DailyPuzzle::Today();
  if (const DailyPuzzle* puzzle = DailyPuzzle::instance()) shownRevision_ = puzzle->Revision();
  const daily::Streak streak = DailyPuzzle::StoredStreak();
  const bool solved = daily::IsSolved(streak, shownDay_);
  SetText(Month, MonthName(shownDay_));
  SetText(DayOfMonth, std::to_string(DayOfMonthOf(shownDay_)));
  SetText(Streak, StreakText(daily::ShownDays(streak, shownDay_)));
  if (Prize) Prize->SetActive(!solved);
  if (Solved) Solved->SetActive(solved);
}

void DailyCard::RemapReferences(const tp::CloneMap& map) {
  map.Remap(Month);
  map.Remap(DayOfMonth);
  map.Remap(Streak);
  map.Remap(Prize);
  map.Remap(Solved);
}
