#pragma once
// The page's device services: links open in a new tab, the clipboard is the browser's, impacts
// vibrate where the phone can, and sound plays through SDL_mixer. Each also leaves its trace in
// the harness's record (the virtual backend), so that the page's snapshot reports what the game
// asked of the device just as a headless run does.

#include <memory>

#include "platform/audio.h"
#include "platform/haptics.h"
#include "platform/headless/headless_backend.h"
#include "platform/system.h"

namespace tp::web {

class PageSystem final : public SystemService {
 public:
  explicit PageSystem(headless::Backend& record) : record_(record) {}
  void OpenUrl(const std::string& url) override;
  void SetClipboardText(const std::string& text) override;
  std::string ClipboardText() override { return record_.ClipboardText(); }
  void ShareText(const std::string& text) override;
  bool PickPictureFile() override;

 private:
  headless::Backend& record_;
};

class PageHaptics final : public HapticsService {
 public:
  explicit PageHaptics(headless::Backend& record) : record_(record) {}
  void Impact(HapticImpact impact) override;

 private:
  headless::Backend& record_;
};

// Plays on `speakers` (none: silence) and records every clip.
class PageAudio final : public AudioDevice {
 public:
  PageAudio(headless::Backend& record, AudioDevice* speakers) : record_(record), speakers_(speakers) {}
  std::unique_ptr<SoundSource> CreateSource() override;
  void SetAllPaused(bool paused) override;
  bool AllPaused() const override { return record_.AllPaused(); }

 private:
  headless::Backend& record_;
  AudioDevice* speakers_;
};

}  // namespace tp::web
