// Tests never need a display or a sound card: SDL uses its dummy drivers unless told otherwise.
// The game binaries the tests start inherit this. Screens built without the whole game measure
// their digits with the game's fonts, as in the game.
#include <cstdlib>

#include "platform/sdl/fonts.h"

namespace {

struct DummyDevices {
  DummyDevices() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    tp::sdl::MeasureDigitsWithSharedFonts();
  }
};

const DummyDevices kDummyDevices;

}  // namespace
