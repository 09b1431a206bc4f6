#pragma once
// The commands of tessaplot-puzzle, the developer tool over the game's own PictureData.
//
//   tessaplot-puzzle clues PICTURE [--plain] [--copy] [--open] [--checker-url URL]
//   tessaplot-puzzle check PICTURE...
//   tessaplot-puzzle check-pack DIR
//
// Exit status: 0 success (every checked puzzle has exactly one solution and, for check-pack,
// every result picture is right), 1 a puzzle with none or several solutions or a wrong result
// picture, 2 bad usage or an unreadable file, 3 no display for --copy / --open.

#include <iosfwd>
#include <string>
#include <vector>

#include "tools/solver/line_solver.h"

class PictureData;

namespace tp::puzzletool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitNotUnique = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNoDisplay = 3;

// The clues of a puzzle read by the game.
solver::Clues CluesOf(const PictureData& puzzle);

// Runs one command line (without the program name); `exeDir` is the folder of the binary, where
// the settings file is looked for first.
int Run(const std::vector<std::string>& args, const std::string& exeDir, std::ostream& out,
        std::ostream& err);

}  // namespace tp::puzzletool
