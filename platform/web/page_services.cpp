#include "platform/web/page_services.h"

#include <emscripten.h>

namespace tp::web {

namespace {

// One source on the speakers and one in the record, started and stopped together.
class PairedSource final : public SoundSource {
 public:
  PairedSource(std::unique_ptr<SoundSource> heard, std::unique_ptr<SoundSource> recorded)
      : heard_(std::move(heard)), recorded_(std::move(recorded)) {}
  void Play(const SoundClip& clip, float volume, bool loop) override {
    if (heard_) heard_->Play(clip, volume, loop);
    recorded_->Play(clip, volume, loop);
  }
  void Pause() override { Each([](SoundSource& s) { s.Pause(); }); }
  void Resume() override { Each([](SoundSource& s) { s.Resume(); }); }
  void Stop() override { Each([](SoundSource& s) { s.Stop(); }); }
  bool IsPlaying() const override { return heard_ ? heard_->IsPlaying() : recorded_->IsPlaying(); }

 private:
  template <typename F>
  void Each(F f) {
    if (heard_) f(*heard_);
    f(*recorded_);
  }
  std::unique_ptr<SoundSource> heard_, recorded_;
};

}  // namespace

void PageSystem::OpenUrl(const std::string& url) {
  record_.OpenUrl(url);
  // Only web links leave the page; the link is handed over as data, never as script.
  if (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0)
    EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, url.c_str());
}

void PageSystem::SetClipboardText(const std::string& text) {
  record_.SetClipboardText(text);
  EM_ASM({
    if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString($0)).catch(function() {});
  }, text.c_str());
}

// The browser's share sheet where it has one; else the text goes to the clipboard.
void PageSystem::ShareText(const std::string& text) {
  record_.ShareText(text);
  const bool shared = EM_ASM_INT({
    if (!navigator.share) return 0;
    navigator.share({text: UTF8ToString($0)}).catch(function() {});
    return 1;
  }, text.c_str());
  if (!shared) SetClipboardText(text);
}

// The page's file input: the chosen file is written into the page's file system and imported as
// the harness's `import` does.
bool PageSystem::PickPictureFile() {
  EM_ASM({
    const input = document.createElement("input");
    input.type = "file";
    input.accept = "image/png,image/jpeg";
    input.onchange = async function() {
      const file = input.files && input.files[0];
      if (!file) return;
      FS.writeFile("/tmp/picked-picture", new Uint8Array(await file.arrayBuffer()));
      Module.ccall("tessaplot_command", "number", ["string"], ["import /tmp/picked-picture"]);
    };
    input.click();
  });
  return true;
}

void PageHaptics::Impact(HapticImpact impact) {
  record_.Impact(impact);
  const int millis = impact == HapticImpact::Medium ? 20 : 10;
  EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, millis);
}

std::unique_ptr<SoundSource> PageAudio::CreateSource() {
  return std::make_unique<PairedSource>(speakers_ ? speakers_->CreateSource() : nullptr, record_.CreateSource());
}

void PageAudio::SetAllPaused(bool paused) {
  if (speakers_) speakers_->SetAllPaused(paused);
  record_.SetAllPaused(paused);
}

}  // namespace tp::web
