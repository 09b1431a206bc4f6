#pragma once
// "EDITOR": the maker draws a picture on a board like the game's, sees the clues of every line
// and, under the board, whether those clues make a fair puzzle: one solution, found by line
// logic or by deeper reasoning, or several, with the squares that differ between two of them
// marked on the board. A fair picture can be saved to My puzzles and shared as a code; a picture
// file can be imported and cut at a threshold the maker slides.
//
// Strokes work as on the game's board: a stroke starts on a square and follows its row or
// column; with the paint pen it paints when it starts on an empty square and erases when it
// starts on a painted one; with the erase pen it erases.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/editor_picture.h"
#include "editor/picture_import.h"
#include "editor/verdict.h"
#include "editor/verdict_worker.h"
#include "platform/geometry.h"
#include "screens/game_state.h"

namespace tp {
class Button;
class Text;
struct PointerEvent;
}  // namespace tp
class Grid;

class StateEditor : public GameState {
  TP_COMPONENT(StateEditor)
 public:
  static constexpr const char* kName = "EDITOR";
  static constexpr int kStartSide = 10;
  static constexpr size_t kMaxUndoSteps = 100;
  static constexpr float kThresholdStep = 0.05f;

  // Designer references.
  Grid* grid = nullptr;
  tp::Text* verdictLine = nullptr;
  tp::Text* message = nullptr;
  tp::Text* widthText = nullptr;
  tp::Text* heightText = nullptr;
  tp::Text* penText = nullptr;
  tp::Text* thresholdText = nullptr;
  tp::Node* thresholdRow = nullptr;  // shown while an imported picture is open
  tp::Button* saveButton = nullptr;
  tp::Button* deleteButton = nullptr;
  tp::Button* undoButton = nullptr;
  tp::Button* redoButton = nullptr;
  tp::Color verdictGood;  // unique by line logic
  tp::Color verdictDeep;
  tp::Color verdictWarn;
  tp::Color differsColor;
  tp::Color messageColor;
  tp::Color errorColor;

  // Opens the editor on a blank board, or on saved puzzle `index` of My puzzles.
  static void OpenNew();
  static void OpenSaved(size_t index);

  void OnEnter(bool isAnim) override;
  void OnKeyBack() override;
  void Awake() override;
  void Update() override;

  // Buttons.
  void OnBackClicked();
  void OnWiderClicked() { Resize(picture_.width + 1, picture_.height); }
  void OnNarrowerClicked() { Resize(picture_.width - 1, picture_.height); }
  void OnTallerClicked() { Resize(picture_.width, picture_.height + 1); }
  void OnShorterClicked() { Resize(picture_.width, picture_.height - 1); }
  void OnPenClicked();
  void OnUndoClicked();
  void OnRedoClicked();
  void OnClearClicked();
  void OnSaveClicked();
  void OnCopyCodeClicked();
  // The share sheet where there is one (the desktop copies the text).
  void OnShareClicked();
  void OnImportClicked();
  void OnNextSavedClicked();
  void OnDeleteClicked();
  void OnDarkerClicked() { SetThreshold(threshold_ + kThresholdStep); }
  void OnLighterClicked() { SetThreshold(threshold_ - kThresholdStep); }

  // What "Import picture" does with a chosen file. False with the message shown when it is
  // refused; the picture on the board is then left as it was.
  bool ImportFile(const std::string& file);

  // For the harness: the picture, its settled verdict and its code.
  const editor::EditorPicture& Picture() const { return picture_; }
  editor::VerdictResult SettledVerdict();
  std::string Code() const;
  // Strokes from the pointer and the keys: one starts on a square (with `erase`, erasing
  // whatever the pen), follows a row or column, and ends.
  void StrokeDown(tp::Vec2i square, bool erase = false);
  void StrokeMove(tp::Vec2i square);
  void StrokeUp();

  void RemapReferences(const tp::CloneMap& map) override;

 private:
  void Load(const editor::EditorPicture& picture, std::optional<size_t> savedIndex);
  void Resize(int width, int height);
  void SetThreshold(float threshold);
  // Records the picture before a change for undo, and forgets what redo held.
  void RememberForUndo();
  // Undo and redo: the picture from the top of `from`, the present one onto `keep`.
  void StepBack(std::vector<editor::EditorPicture>& from, std::vector<editor::EditorPicture>& keep);
  void Changed();
  void ShowBoard();
  void ShowVerdict(const editor::VerdictResult& result);
  void ShowMessage(const std::string& text, bool isError);
  void UpdateButtons();
  void Paint(tp::Vec2i square);
  void OnPointerDown(tp::PointerEvent& event);
  void OnPointerDrag(tp::PointerEvent& event);
  tp::Vec2i SquareAt(tp::Vec2 screenPoint) const;

  editor::EditorPicture picture_{kStartSide, kStartSide};
  std::vector<editor::EditorPicture> undo_;
  std::vector<editor::EditorPicture> redo_;
  editor::VerdictResult verdict_;
  // The solver's thread; a copy of the screen starts one of its own.
  struct OwnWorker {
    std::unique_ptr<editor::VerdictWorker> worker = std::make_unique<editor::VerdictWorker>();
    OwnWorker() = default;
    OwnWorker(const OwnWorker&) : OwnWorker() {}
    OwnWorker& operator=(const OwnWorker&) { return *this; }
    editor::VerdictWorker* operator->() const { return worker.get(); }
  } worker_;
  std::optional<size_t> savedIndex_;  // the saved puzzle being edited
  std::optional<editor::ImportedLightness> imported_;
  float threshold_ = editor::kDefaultThreshold;
  bool erasePen_ = false;
  // The stroke under way.
  bool stroking_ = false;
  bool strokePaints_ = true;
  tp::Vec2i strokeStart_{0, 0};
  tp::Vec2i strokeLast_{0, 0};
  int strokeAxis_ = 0;  // 0 not yet chosen, 1 along the row, 2 along the column
  size_t nextSaved_ = 0;
};
