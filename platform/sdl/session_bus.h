#pragma once
// The desktop session's message bus, which SDL's video start looks for.

namespace tp::sdl {

// With no session bus named in the environment and none at its usual place in the runtime
// folder, libdbus would fork and exec dbus-launch to start one for the game alone, on the path
// to the first frame. Nothing the game does needs a bus of its own, so it is told there is none.
void SkipSessionBusAutolaunch();

}  // namespace tp::sdl
