#pragma once
// The daily puzzle's calendar: which puzzle of the pool belongs to a UTC day. Every player sees
// the same puzzle on the same day, since it follows from the date alone: the days counted from a
// fixed first day, taken round the pool (the pool's files are shuffled once, when drawn, so that
// neighbouring days differ).

#include <cstdint>
#include <string>

#include "platform/clock.h"

namespace daily {

// A UTC day: days since 1970-01-01.
using Day = int64_t;

// The UTC day of a moment.
Day DayOf(tp::UtcTimePoint moment);
// "YYYY-MM-DD".
std::string DateText(Day day);
// The pool entry of `day`, 0..poolSize-1 (also for days before the first day); 0 for an empty pool.
int PuzzleIndexOf(Day day, int poolSize);

}  // namespace daily
