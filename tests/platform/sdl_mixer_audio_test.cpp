// Sound sources on SDL_mixer channels (the dummy audio driver under ctest).
#include "platform/sdl/mixer_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/log.h"

namespace tp::sdl {
namespace {

// One second of 16-bit mono silence.
std::filesystem::path WriteWav() {
  const auto file = std::filesystem::temp_directory_path() / "tessaplot-mixer-test.wav";
  const uint32_t rate = 44100, bytes = rate * 2;
  std::ofstream out(file, std::ios::binary);
  // Writes the bytes in the machine's own order; WAV fields are little-endian, so this relies on a
  // little-endian host.
  const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The size of all that follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data
  // header, then the samples.
  u32(36 + bytes);
  out << "WAVEfmt ";
  // Chunk length, PCM, one channel, sample rate, bytes per second, bytes per sample frame, bits
  // per sample.
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(bytes);
  out << std::string(bytes, '\0');
  return file;
}

class Mixer : public ::testing::Test {
 protected:
  void SetUp() override {
    // Has to be set before the audio subsystem starts, which is when SDL picks its driver.
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // never the real sound card
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) GTEST_SKIP() << "no audio driver: " << SDL_GetError();
    device = std::make_unique<MixerDevice>();
    if (!device->ok()) GTEST_SKIP() << "no audio output: " << device->error();
    clip.name = "Test.Silence";
    clip.file = WriteWav();
  }
  void TearDown() override {
    // The device goes before the audio subsystem it plays through. After a skip in SetUp this
    // still runs, and the pointer may be null.
    device.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::filesystem::remove(clip.file);
  }
  std::unique_ptr<MixerDevice> device;
  SoundClip clip;
};

TEST_F(Mixer, SourcesControlOnlyTheirOwnChannelAndTheGlobalPauseHoldsAll) {
  auto a = device->CreateSource();
  auto b = device->CreateSource();
  a->Play(clip, 0.5f, true);
  b->Play(clip, 1.0f, true);
  EXPECT_TRUE(a->IsPlaying());
  b->Stop();
  EXPECT_FALSE(b->IsPlaying());
  EXPECT_TRUE(a->IsPlaying());

  device->SetAllPaused(true);
  EXPECT_TRUE(device->AllPaused());
  EXPECT_FALSE(a->IsPlaying());
  b->Play(clip, 1.0f, false);
  EXPECT_FALSE(b->IsPlaying()) << "a sound started under the pause is held too";
  b->Stop();
  // Its own pause is set while the global one holds, so lifting the global one shows that the two
  // are kept apart.
  a->Pause();
  device->SetAllPaused(false);
  EXPECT_FALSE(a->IsPlaying());  // paused on its own: stays paused
  a->Resume();
  EXPECT_TRUE(a->IsPlaying());

  a.reset();  // a source that goes away stops its sound
  // -1 asks about all channels, and SDL_mixer counts paused ones as playing, so zero means the
  // sound was really halted.
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Mixer, AnUnreadableClipWarnsAndPlaysNothing) {
  // Drops warnings left by earlier code, so the count below is this test's own.
  Log::TakeWarnings();
  SoundClip broken{"Broken", "/nonexistent/sound.wav", 1.0f};
  auto source = device->CreateSource();
  source->Play(broken, 1.0f, false);
  source->Play(broken, 1.0f, false);
  EXPECT_FALSE(source->IsPlaying());
  // Two attempts, one warning: the failure is reported once and not on each play.
  EXPECT_EQ(Log::TakeWarnings().size(), 1u);
}

}  // namespace
}  // namespace tp::sdl
