#pragma once
// The composition root: parses the command line, picks the backend and runs the game.

namespace tp {

// The exit status when another game already runs on the same data folder.
inline constexpr int kAlreadyRunningStatus = 3;

int RunApp(int argc, char** argv);

}  // namespace tp
