#pragma once
// Clocks and the one random source. The frame loop advances Time once per frame; the headless
// backend uses a fixed step of 1/60 s, so runs are repeatable.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace tp {

class Time {
 public:
  // Game time: scaled by timeScale. Real time: unaffected by it.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static double GameTime();
  static double RealTime();  // app clock: real seconds since start
  static int64_t FrameCount();
  static float TimeScale();
  static void SetTimeScale(float scale);

  // The frame rate the game asks for (a cap for the desktop loop).
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);

  // Called by the frame loop at the start of each frame with the real time that passed.
  static void BeginFrame(float realDelta);
  // Back to the state of a fresh start (tests).
  static void Reset();
};

using UtcTimePoint = std::chrono::system_clock::time_point;

class Clock {
 public:
  // The current UTC time. The headless backend replaces the source with a virtual clock.
  static UtcTimePoint UtcNow();
  static void SetUtcSource(std::function<UtcTimePoint()> source);  // empty = system clock
  // The wall clock's UTC time with milliseconds, e.g. 2024-05-01T09:30:12.345Z: for files people
  // read later (the log, analytics), so it is the real time even under a virtual clock.
  static std::string WallUtcText();

  // The clock counts nanoseconds since 1970 in 64 bits (years 1677 to 2262). Moments built from
  // outside that span are held at its ends instead of wrapping around.
  // The system's UTC time, read without wrapping after 2262.
  static UtcTimePoint SystemUtcNow();
  static UtcTimePoint UtcFromSeconds(int64_t seconds, int64_t nanoseconds = 0);
  static UtcTimePoint UtcAfter(UtcTimePoint start, double seconds);
  // A moment as 2024-05-01T09:30:12.345Z (or without the milliseconds), right before 1970 too.
  static std::string UtcText(UtcTimePoint moment, bool milliseconds = true);
};

class Random {
 public:
  static void Seed(uint32_t seed);
  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [0, 1].
  static float Value();
};

}  // namespace tp
