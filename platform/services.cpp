// The installed backend services, with quiet stand-ins until a backend installs its own.
#include "platform/audio.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/system.h"

namespace tp {

namespace {

// IsPlaying() is false even right after Play(), so a caller that waits for a sound to end finds it
// already over.
class SilentSource final : public SoundSource {
 public:
  void Play(const SoundClip&, float, bool) override {}
  void Pause() override {}
  void Resume() override {}
  void Stop() override {}
  bool IsPlaying() const override { return false; }
};

class SilentDevice final : public AudioDevice {
 public:
  std::unique_ptr<SoundSource> CreateSource() override { return std::make_unique<SilentSource>(); }
  // Nothing sounds, but the flag is kept so that AllPaused() reports what was last set.
  void SetAllPaused(bool paused) override { paused_ = paused; }
  bool AllPaused() const override { return paused_; }

 private:
  bool paused_ = false;
};

class NoHaptics final : public HapticsService {
 public:
  void Impact(HapticImpact) override {}
};

class LoggingSystem final : public SystemService {
 public:
  void OpenUrl(const std::string& url) override { Log::Info("Open URL " + url); }
  void SetClipboardText(const std::string& text) override { clipboard_ = text; }
  std::string ClipboardText() override { return clipboard_; }
  // Shares one string with SetClipboardText(), so shared text replaces copied text. It lives in
  // this object only and does not reach the system's clipboard.
  void ShareText(const std::string& text) override { clipboard_ = text; }

 private:
  std::string clipboard_;
};

SilentDevice g_silentDevice;
NoHaptics g_noHaptics;
LoggingSystem g_loggingSystem;
AudioDevice* g_device = &g_silentDevice;
HapticsService* g_haptics = &g_noHaptics;
SystemService* g_system = &g_loggingSystem;

}  // namespace

AudioDevice& Audio::Device() { return *g_device; }
// The device is not owned and must stay alive while installed; pass null before destroying it. The
// paused state is not carried over to the new device.
void Audio::SetDevice(AudioDevice* device) { g_device = device ? device : &g_silentDevice; }

HapticsService& Haptics::Service() { return *g_haptics; }
void Haptics::SetService(HapticsService* service) { g_haptics = service ? service : &g_noHaptics; }

SystemService& System::Service() { return *g_system; }
void System::SetService(SystemService* service) { g_system = service ? service : &g_loggingSystem; }

}  // namespace tp
