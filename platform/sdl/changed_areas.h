#pragma once
// Where a frame differs from the one before, from the two frames' draw lists: the lists are
// matched in order (Myers' difference, the fewest commands added and removed), and every command
// left unmatched on either side marks the pixels it covers. Redrawing those pixels with the new
// list gives exactly the new frame: outside them each pixel sees the same commands in the same
// order. A stretched copy that reaches into an area takes the whole of it in, since a stretch
// clipped elsewhere samples its texture elsewhere. Neighbouring areas are joined, so the answer
// is a few rectangles; when too much changed it is the whole output.

#include <SDL.h>

#include <vector>

#include "platform/sdl/draw_list.h"

namespace tp::sdl {

// At most this many rectangles come back.
inline constexpr int kMaxChangedAreas = 8;

std::vector<SDL_Rect> ChangedAreas(const DrawList& before, const DrawList& after, const SDL_Rect& output);

}  // namespace tp::sdl
