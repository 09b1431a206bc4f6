// Tests never need a display or a sound card: SDL uses its dummy drivers unless told otherwise.
// The game binaries the tests start inherit this.
#include <cstdlib>

namespace {

struct DummyDevices {
  DummyDevices() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};

const DummyDevices kDummyDevices;

}  // namespace
