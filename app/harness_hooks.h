#pragma once
// What the script harness asks of the game's board and drawing, kept apart from the runner so
// that each subsystem answers for itself.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/geometry.h"

namespace tp {

class GameApp;

// Centre of board square (x, y) in canvas units (y up), when a board with that square is shown;
// on a zoomed board the centre of the part in view. Otherwise `why` says what is amiss.
std::optional<Vec2> BoardCellCenter(int x, int y, std::string* why = nullptr);
// The board's view, for `pinch` and `pan`: its centre in canvas units, when a board shows.
std::optional<Vec2> BoardViewCentre();

// Developer command: shows a picture file as a board on the game screen. False with a message
// when it cannot.
bool ShowPuzzleFile(GameApp& app, const std::filesystem::path& file, std::string& error);

// Draws the current frame into a PNG. False with a message when it cannot.
bool WriteScreenshot(GameApp& app, const std::filesystem::path& file, std::string& error);

}  // namespace tp
