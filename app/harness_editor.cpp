#include "app/harness_editor.h"

#include "editor/made_packs.h"
#include "editor/my_puzzles.h"
#include "editor_screen/maker_card.h"
#include "editor_screen/state_editor.h"
#include "platform/scene.h"
#include "progress/game_data.h"
#include "puzzle/grid.h"
#include "screens/state_manager.h"

namespace tp {

namespace {

StateEditor* ShownEditor() {
  StateManager* states = StateManager::instance();
  return states ? dynamic_cast<StateEditor*>(states->CurrentState()) : nullptr;
}

}  // namespace

void SettleEditorVerdict() {
  if (StateEditor* editor = ShownEditor()) editor->SettledVerdict();
}

Grid* EditorBoard() {
  StateEditor* editor = ShownEditor();
  return editor ? editor->grid : nullptr;
}

void AddEditorSnapshot(nlohmann::json& snapshot) {
  StateEditor* editor = ShownEditor();
  if (editor == nullptr) return;
  const editor::VerdictResult verdict = editor->SettledVerdict();
  nlohmann::json differs = nlohmann::json::array();
  for (const editor::Square& square : verdict.differs) differs.push_back({square.x, square.y});
  const editor::EditorPicture& picture = editor->Picture();
  snapshot["editor"] = {{"width", picture.width},   {"height", picture.height},
                        {"cells", picture.Letters()}, {"verdict", editor::VerdictName(verdict.verdict)},
                        {"differs", differs},         {"code", editor->Code()}};
}

void AddMinePackSnapshot(nlohmann::json& snapshot) {
  if (!snapshot.contains("packs")) return;
  const size_t count = editor::MyPuzzles::List().size();
  if (count == 0) return;
  const int played = GameData1::GetLevelFinish(editor::kMinePackId);
  snapshot["packs"].push_back({{"id", editor::kMinePackId},
                               {"look", "normal"},
                               {"badge", nullptr},
                               {"progress", std::to_string(std::min<size_t>(static_cast<size_t>(played), count)) + "/" +
                                                std::to_string(count)},
                               {"starPrice", 0},
                               {"coinPrice", 0}});
}

bool EnterCode(const std::string& code, std::string& error) {
  Scene* scene = Scene::Current();
  MakerCard* card = scene ? scene->root().GetInChildren<MakerCard>(true) : nullptr;
  if (card == nullptr) {
    error = "there is no card to enter a code on";
    return false;
  }
  card->EnterCode(code);
  return true;
}

bool ImportPicture(const std::filesystem::path& file, std::string& error) {
  if (ShownEditor() == nullptr) StateEditor::OpenNew();
  StateEditor* editor = ShownEditor();
  if (editor == nullptr) {
    error = "the editor cannot open now";
    return false;
  }
  editor->ImportFile(file.string());
  return true;
}

}  // namespace tp
