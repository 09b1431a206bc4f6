#pragma once
// Whether OpenGL on this display would be drawn by a graphics card. An X server without direct
// rendering (a virtual frame buffer, a remote desktop, a machine whose card has no driver) leaves
// OpenGL to Mesa's software rasteriser, which loads a compiler, starts a thread per core and
// redraws whole frames: there the game draws in software itself, only what changed.

namespace tp::sdl {

// Asked of the X server the window opens on (the direct rendering extensions DRI3 and DRI2,
// NVIDIA's own GLX). True on other systems, and when the X library cannot be reached.
bool DisplayDrawsWithGpu();

}  // namespace tp::sdl
