#pragma once
// Judges pictures away from the frame loop: the screen hands over each new picture and picks the
// verdict up on a later frame. Only the newest picture matters; one handed over while the solver
// is busy replaces any still waiting. Where there are no threads (the page), the picture is
// judged on the first frame it is not replaced by another, so that a stroke stays smooth.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "editor/editor_picture.h"
#include "editor/verdict.h"
#include "platform/background_work.h"

namespace editor {

class VerdictWorker {
 public:
  VerdictWorker();
  ~VerdictWorker();
  VerdictWorker(const VerdictWorker&) = delete;
  VerdictWorker& operator=(const VerdictWorker&) = delete;

  void Judge(const EditorPicture& picture);
  // The verdict of the newest picture handed over, once it is ready.
  std::optional<VerdictResult> Ready();
  // Waits for the newest picture's verdict (the harness reads settled verdicts).
  VerdictResult Wait();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<EditorPicture> waiting_;
  uint64_t handedOver_ = 0;  // pictures handed over
  uint64_t judged_ = 0;      // the number of the picture `result_` belongs to
  VerdictResult result_;
  bool fresh_ = false;  // result_ not picked up yet
  bool stopping_ = false;
  tp::BackgroundWork::Ticket busy_;
#ifndef __EMSCRIPTEN__
  std::thread thread_;
#else
  uint64_t seenByFrame_ = 0;  // pictures handed over when the frame last asked
#endif
};

}  // namespace editor
