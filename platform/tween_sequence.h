#pragma once
// A tween of tweens: parts and callbacks placed on one timeline, times counted from the
// sequence's start. The sequence drives its parts (the manager no longer does); a part reads
// its start value when the timeline reaches it. Build it at once after NewSequence(); parts
// added after it has started are refused. The general settings (SetTarget, SetLoops, …) return a
// TweenPtr, so place the parts first. A sequence plays its timeline linearly: SetEase does not
// apply to it, only to its parts. Completing it runs the rest of the timeline at once, callbacks
// included; killing it drops what had not happened yet.
//
//   auto seq = NewSequence();
//   seq->Insert(0.1f, ColorTo(mark, flash, 0.05f)->SetEase(Ease::OutSine));
//   seq->InsertCallback(0.1f, [] { ... });
//   seq->Insert(0.3f, ColorTo(mark, rest, 0.3f)->SetEase(Ease::InSine));
//   seq->SetTarget(&mark);  // killing the image's tweens kills the sequence

#include <memory>
#include <vector>

#include "platform/tween_core.h"

namespace tp {

class Sequence final : public Tween {
 public:
  Sequence();

  // After everything placed so far.
  std::shared_ptr<Sequence> Append(TweenPtr part);
  // At the same time as the last appended part (or the start of the sequence).
  std::shared_ptr<Sequence> Join(TweenPtr part);
  std::shared_ptr<Sequence> Insert(float atTime, TweenPtr part);
  std::shared_ptr<Sequence> AppendInterval(float seconds);
  // Moves everything placed so far later by `seconds`.
  std::shared_ptr<Sequence> PrependInterval(float seconds);
  std::shared_ptr<Sequence> AppendCallback(Callback fn);
  std::shared_ptr<Sequence> InsertCallback(float atTime, Callback fn);

  // Calls fn for every part still running.
  template <class Fn>
  void ForEachPart(Fn&& fn) const {
    for (const Item& item : items_)
      if (item.part && item.part->IsActive()) fn(*item.part);
  }

 protected:
  void Begin() override {}
  void Render(float time) override;
  void Rewind() override;
  void Ended() override;

 private:
  friend class Tweens;
  // A part or a callback on the timeline.
  struct Item {
    float start = 0.0f;  // when the part's own delay is over, or when the callback fires
    TweenPtr part;       // null for a callback
    Callback fn;
    float shown = -1.0f;  // the part's elapsed time last shown; -1: not reached
  };

  bool CanEdit() const;
  void Place(float atTime, TweenPtr part);
  void PlaceCallback(float atTime, Callback fn);
  void RenderPart(Item& item, float time);
  void RenderCallback(const Item& item, float from, float to) const;
  std::shared_ptr<Sequence> self();

  std::vector<Item> items_;  // in order of start time
  float lastAppendStart_ = 0.0f;
  float shownTime_ = -1.0f;  // timeline time last shown; -1: before the start
};

using SequencePtr = std::shared_ptr<Sequence>;

// A new, empty sequence, already running (it ends at once if nothing is placed this frame).
SequencePtr NewSequence();

}  // namespace tp
