#pragma once
// The desktop's links, clipboard and share sheet through SDL, and its haptics: a desktop has
// no impact motor, so the first impact request of a run leaves a line in the log.

#include "platform/haptics.h"
#include "platform/system.h"

namespace tp::sdl {

class DesktopSystem final : public SystemService {
 public:
  void OpenUrl(const std::string& url) override;
  void SetClipboardText(const std::string& text) override;
  std::string ClipboardText() override;
  // The desktop form of the share sheet: the text goes to the clipboard.
  void ShareText(const std::string& text) override;
};

class DesktopHaptics final : public HapticsService {
 public:
  void Impact(HapticImpact impact) override;

 private:
  bool told_ = false;
};

}  // namespace tp::sdl
