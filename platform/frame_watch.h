#pragma once
// Whether a frame needs drawing, and whether the game may sleep until the next event: a still
// screen is drawn once and then left alone, so an idle game costs next to nothing.
//
// A frame is drawn when something it shows changed since the last drawn one (placement, colour,
// picture, text, opacity, order of anything active), when the window asked for it, or while an
// animation runs. The game may sleep while nothing runs that changes the screen by itself:
// no tween or delayed call, no main-thread work, no confetti, no video, no pointer held down,
// no scene loading, no component whose Update keeps frames coming, no routine due (one waiting
// for time sleeps until it is due, one waiting on a condition until its next check).

#include <cstdint>

namespace tp {

class Node;

class FrameWatch {
 public:
  // After the frame's logic (before drawing): should it be drawn? Also notes whether anything
  // is animating.
  bool ShouldDraw(Node& root);
  // Draw the next `frames` frames whatever they show (the window was exposed, resized, shown
  // again).
  void ForceDraw(int frames = 1) { forced_ = frames > forced_ ? frames : forced_; }
  // How long the game may sleep until the next event, at most: 0 while anything runs that
  // changes the screen by itself, infinite when nothing is due at all (the window's loop still
  // wakes now and then: platform/sdl/loop_wait.h).
  float SleepSeconds() const { return sleepSeconds_; }

  // What the active part of a tree shows, as one number; `animating` becomes true when a
  // confetti effect or a video is playing in it.
  static std::uint64_t Signature(Node& root, bool& animating);

 private:
  std::uint64_t drawn_ = 0;  // signature of the last drawn frame
  bool known_ = false;       // drawn_ holds one
  int forced_ = 1;  // frames still to draw whatever they show
  float sleepSeconds_ = 0.0f;
};

}  // namespace tp
