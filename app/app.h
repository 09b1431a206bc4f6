#pragma once
// The composition root: parses the command line, picks the backend and runs the game.

namespace tp {

int RunApp(int argc, char** argv);

}  // namespace tp
