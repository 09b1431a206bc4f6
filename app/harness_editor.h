#pragma once
// The harness's view of made puzzles: the editor's part of the snapshot, its board for strokes,
// and the commands that enter a code and import a picture.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

class Grid;

namespace tp {

// "editor" {"width","height","cells","verdict","differs","code"} while the editor shows; the
// verdict is the settled one (the harness waits for the solver), `cells` the board's letters.
void AddEditorSnapshot(nlohmann::json& snapshot);
// A "mine" entry at the end of "packs" once My puzzles holds a puzzle.
void AddMinePackSnapshot(nlohmann::json& snapshot);

// Waits for the editor's verdict, as a player sees it a frame or two after a change: a script's
// next press then meets the buttons the verdict sets (Save only for a fair picture).
void SettleEditorVerdict();

// The editor's board while the editor is the current screen, else nullptr.
Grid* EditorBoard();

// What "Enter code" does with that text; a refused code is a message on the card, no error.
bool EnterCode(const std::string& code, std::string& error);
// What "Import picture" does with that file, on the editor (opened first when it is not shown).
bool ImportPicture(const std::filesystem::path& file, std::string& error);

}  // namespace tp
