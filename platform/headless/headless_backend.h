#pragma once
// The virtual backend: no window and no audio device, a fixed frame step of 1/60 s, a virtual UTC
// clock, and a record of every sound, haptic and link the game asked for.

#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/haptics.h"
#include "platform/system.h"

namespace tp::headless {

constexpr float kFrameStep = 1.0f / 60.0f;

// What the game asked of the device since the record was last taken.
struct Record {
  std::vector<std::string> sounds;
  std::vector<std::string> haptics;
  std::vector<std::string> urls;
  std::string clipboard;
};

class Backend final : public AudioDevice, public HapticsService, public SystemService {
 public:
  // Installs itself as the audio device, haptics and system service, and the UTC source.
  Backend();
  ~Backend() override;
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // Moves the virtual clocks on by one frame.
  void AdvanceFrame();
  // From now on the UTC clock reads `moment`, advancing with the virtual frames.
  void SetUtc(UtcTimePoint moment);

  const Record& record() const { return record_; }
  void ClearRecord();

  // AudioDevice
  std::unique_ptr<SoundSource> CreateSource() override;
  void SetAllPaused(bool paused) override { allPaused_ = paused; }
  bool AllPaused() const override { return allPaused_; }
  // HapticsService
  void Impact(HapticImpact impact) override;
  // SystemService
  void OpenUrl(const std::string& url) override;
  void SetClipboardText(const std::string& text) override { record_.clipboard = text; }
  std::string ClipboardText() override { return record_.clipboard; }
  void ShareText(const std::string& text) override;

 private:
  friend class RecordingSource;
  Record record_;
  bool allPaused_ = false;
  double utcSeconds_ = 0.0;  // virtual time since start
  UtcTimePoint utcStart_;
};

}  // namespace tp::headless
