#include "platform/headless/headless_backend.h"

#include <chrono>

#include "platform/clock.h"
#include "platform/log.h"

namespace tp::headless {

// A source that plays nothing but keeps the clip's name for the record.
class RecordingSource final : public SoundSource {
 public:
  explicit RecordingSource(Backend& backend) : backend_(backend) {}
  void Play(const SoundClip& clip, float, bool) override {
    backend_.record_.sounds.push_back(clip.name);
    playing_ = true;
  }
  void Pause() override { paused_ = true; }
  void Resume() override { paused_ = false; }
  void Stop() override { playing_ = false; }
  bool IsPlaying() const override { return playing_ && !paused_; }

 private:
  Backend& backend_;
  bool playing_ = false;
  bool paused_ = false;
};

Backend::Backend() {
  utcStart_ = Clock::SystemUtcNow();
  Audio::SetDevice(this);
  Haptics::SetService(this);
  System::SetService(this);
  // Held at the clock's end rather than wrapping, however long a run goes on past a late start.
  Clock::SetUtcSource([this] { return Clock::UtcAfter(utcStart_, utcSeconds_); });
}

Backend::~Backend() {
  Audio::SetDevice(nullptr);
  Haptics::SetService(nullptr);
  System::SetService(nullptr);
  Clock::SetUtcSource({});
}

void Backend::AdvanceFrame() { utcSeconds_ += kFrameStep; }

void Backend::SetUtc(UtcTimePoint moment) {
  utcStart_ = moment;
  utcSeconds_ = 0.0;
}

void Backend::ClearRecord() {
  record_.sounds.clear();
  record_.haptics.clear();
  record_.urls.clear();
}

std::unique_ptr<SoundSource> Backend::CreateSource() { return std::make_unique<RecordingSource>(*this); }

void Backend::Impact(HapticImpact impact) { record_.haptics.emplace_back(HapticName(impact)); }

void Backend::OpenUrl(const std::string& url) {
  record_.urls.push_back(url);
  Log::Info("Open URL " + url);
}

void Backend::ShareText(const std::string& text) {
  record_.clipboard = text;
  Log::Info("Share: the text is on the clipboard");
}

}  // namespace tp::headless
