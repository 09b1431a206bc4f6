// The windowed game.
#include <iostream>

#include "app/options.h"

namespace tp {

int RunDesktop(const Options&) {
  std::cerr << "tessaplot: the desktop window is not built yet; run with --headless --script FILE\n";
  return 1;
}

}  // namespace tp
