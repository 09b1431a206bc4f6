/*
 * Keeps one picture, picture_, as the truth and rebuilds the board, buttons and verdict from it.
 * Strokes, resizing, undo, imports and loading alter picture_ and then call Changed, which hands
 * it to the solver's worker and redraws at once. The verdict comes later: Update polls the worker
 * and passes a finished result to ShowVerdict. Saving cannot rely on that delay, so it waits for
 * the settled verdict first. savedIndex_ ties the board to a place in My puzzles, and is empty for
 * a picture not stored there.
 */
#include "editor_screen/state_editor.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "editor/made_packs.h"
#include "editor/my_puzzles.h"
#include "editor/share_code.h"
#include "platform/dropped_files.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/rect_transform.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "play/board_zoom.h"
#include "progress/game_data.h"
#include "puzzle/cell.h"
#include "puzzle/cell_block.h"
#include "puzzle/grid.h"
#include "puzzle/picture_data.h"
#include "screens/state_manager.h"

namespace {

// Null when there is no state manager or the state found under this name is not a StateEditor;
// both callers then do nothing.
StateEditor* Editor() {
  StateManager* states = StateManager::instance();
  return states ? dynamic_cast<StateEditor*>(states->FindStateByName(StateEditor::kName)) : nullptr;
}

void ShowEditorScreen() {
  StateManager* states = StateManager::instance();
  if (states && states->CurrentStateName() != StateEditor::kName) states->LoadState(StateEditor::kName);
}

// The board reads puzzles from pictures: solid squares are dark pixels.
tp::Picture AsBoardPicture(const editor::EditorPicture& picture) {
  tp::Picture out;
  out.name = "Editor";
  out.width = picture.width;
  out.height = picture.height;
  out.pixels.reserve(picture.cells.size());
  // Square (x, y) lands at pixel (height - 1 - y) * width + x: on a 10 by 10 board (0, 9) is pixel
  // 0 and (0, 0) is pixel 90.
  for (int y = picture.height - 1; y >= 0; --y)  // pictures keep their bottom row first
    for (int x = 0; x < picture.width; ++x)
      out.pixels.push_back(picture.At(x, y) ? tp::Color{0, 0, 0, 1} : tp::Color{1, 1, 1, 1});
  return out;
}

// An attempt saved at a puzzle of My puzzles belongs to its place in the list: from a changed or
// deleted puzzle on, the places hold other pictures now.
void ForgetAttemptsFrom(size_t index) {
  // The extra one covers the place a deletion has just emptied. With five puzzles and index 2
  // deleted, four remain, count is 5, and places 2, 3 and 4 are cleared. Call this after the list
  // has changed.
  const size_t count = editor::MyPuzzles::List().size() + 1;
  for (size_t i = index; i < count; ++i) GameData1::SaveGame(editor::kMinePackId, static_cast<int>(i), "");
}

// Adding 0.5 before the cast rounds to the nearest whole number, so a float just under 35 still
// reads 35. This holds for values of zero or more.
std::string Percent(float value) { return std::to_string(static_cast<int>(value * 100.0f + 0.5f)) + " %"; }

}  // namespace

void StateEditor::OpenNew() {
  StateEditor* editor = Editor();
  if (editor == nullptr) return;
  ShowEditorScreen();
  editor->Load(editor::EditorPicture(kStartSide, kStartSide), std::nullopt);
}

void StateEditor::OpenSaved(size_t index) {
  StateEditor* editor = Editor();
  const std::optional<editor::EditorPicture> picture = editor::MyPuzzles::Picture(index);
  // Both checks come before the screen changes, so an index without a picture leaves the player
  // where they were.
  if (editor == nullptr || !picture) return;
  ShowEditorScreen();
  editor->Load(*picture, index);
}

void StateEditor::RemapReferences(const tp::CloneMap& map) {
  GameState::RemapReferences(map);
  map.Remap(grid);
  map.Remap(verdictLine);
  map.Remap(message);
  map.Remap(widthText);
  map.Remap(heightText);
  map.Remap(penText);
  map.Remap(thresholdText);
  map.Remap(thresholdRow);
  map.Remap(saveButton);
  map.Remap(deleteButton);
  map.Remap(undoButton);
  map.Remap(redoButton);
}

// The board's parent takes the strokes, as on the game screen.
void StateEditor::Awake() {
  if (grid == nullptr || grid->node().parent() == nullptr) return;
  tp::Node& touchArea = *grid->node().parent();
  auto* trigger = touchArea.Get<tp::EventTrigger>();
  if (trigger == nullptr) trigger = &touchArea.Add<tp::EventTrigger>();
  // A trigger that was already there may hold handlers; left in place, they would run beside the
  // ones added here.
  trigger->Clear();
  trigger->Add(tp::PointerEventKind::Down, [this](tp::PointerEvent& e) { OnPointerDown(e); });
  trigger->Add(tp::PointerEventKind::Drag, [this](tp::PointerEvent& e) { OnPointerDrag(e); });
  trigger->Add(tp::PointerEventKind::Up, [this](tp::PointerEvent&) { StrokeUp(); });
  // A picture dropped on the window while the editor shows is imported.
  // The handler finds the editor anew each time: it outlives any one scene.
  tp::DroppedFiles::SetHandler([](const std::string& path) {
    const StateManager* states = StateManager::instance();
    if (auto* editor = states ? dynamic_cast<StateEditor*>(states->CurrentState()) : nullptr) editor->ImportFile(path);
  });
}

void StateEditor::OnEnter(bool isAnim) {
  GameState::OnEnter(isAnim);
  // Gives a grid that has no size yet its first board. Otherwise the picture and its undo steps
  // stay as they were when the editor was left.
  if (grid && grid->genSize.x == 0) Load(picture_, savedIndex_);
}

void StateEditor::OnKeyBack() { OnBackClicked(); }

void StateEditor::OnBackClicked() {
  StrokeUp();
  if (StateManager* states = StateManager::instance()) states->LoadState("PACKSELECTION");
}

void StateEditor::Update() {
  if (std::optional<editor::VerdictResult> result = worker_->Ready()) ShowVerdict(*result);
}

void StateEditor::Load(const editor::EditorPicture& picture, std::optional<size_t> savedIndex) {
  picture_ = picture;
  savedIndex_ = savedIndex;
  undo_.clear();
  redo_.clear();
  imported_.reset();
  // A finger still down from the previous picture must not go on drawing on this one.
  StrokeUp();
  ShowMessage("", false);
  Changed();
  if (auto* zoom = grid ? grid->node().Get<BoardZoom>() : nullptr) zoom->ResetView();  // a puzzle opens whole
}

void StateEditor::Resize(int width, int height) {
  // A refused size returns before RememberForUndo, so pressing a size button at the limit neither
  // adds an undo step nor empties redo.
  if (!editor::IsEditorSize(width, height)) return;
  RememberForUndo();
  editor::EditorPicture resized(width, height);
  // Squares keep their coordinates, so columns and rows are added or cut at the high end. Going
  // from 10 to 9 wide drops column 9, and only undo brings it back.
  for (int y = 0; y < std::min(height, picture_.height); ++y)
    for (int x = 0; x < std::min(width, picture_.width); ++x) resized.Set(x, y, picture_.At(x, y));
  picture_ = std::move(resized);
  // The lightness was imported for the old width and height, so it can no longer be cut to fit
  // this board.
  imported_.reset();
  Changed();
}

void StateEditor::RememberForUndo() {
  undo_.push_back(picture_);
  if (undo_.size() > kMaxUndoSteps) undo_.erase(undo_.begin());
  redo_.clear();
}

void StateEditor::OnPenClicked() {
  erasePen_ = !erasePen_;
  UpdateButtons();
}

void StateEditor::OnUndoClicked() { StepBack(undo_, redo_); }

void StateEditor::OnRedoClicked() { StepBack(redo_, undo_); }

// Undo and redo are the same move with the stacks swapped. With undo holding A, B and C on the
// board, undo shows B, leaves A in undo and puts C on redo. RememberForUndo is not used here, as
// it would clear redo.
void StateEditor::StepBack(std::vector<editor::EditorPicture>& from, std::vector<editor::EditorPicture>& keep) {
  if (from.empty()) return;
  keep.push_back(std::move(picture_));
  picture_ = std::move(from.back());
  from.pop_back();
  Changed();
}

void StateEditor::OnClearClicked() {
  if (!picture_.AnySolid()) return;
  RememberForUndo();
  picture_ = editor::EditorPicture(picture_.width, picture_.height);
  Changed();
}

// Only a fair puzzle is saved. Puzzles get a name of their own, "My puzzle N"; one opened from
// My puzzles keeps its name and is replaced.
void StateEditor::OnSaveClicked() {
  // verdict_ may still describe the picture before the last stroke, so this waits for the solver
  // rather than trusting the button's state.
  const editor::VerdictResult verdict = SettledVerdict();
  if (verdict.verdict != editor::Verdict::Unique && verdict.verdict != editor::Verdict::Deep) return;
  const std::vector<editor::SavedPuzzle> saved = editor::MyPuzzles::List();
  std::string name;
  if (savedIndex_ && *savedIndex_ < saved.size()) {
    name = saved[*savedIndex_].name;
  } else {
    // An index past the end of the list counts as a new puzzle too. With three saved, the new one
    // takes index 3 and the name "My puzzle 4".
    savedIndex_ = saved.size();
    name = "My puzzle " + std::to_string(saved.size() + 1);
  }
  const std::string error = editor::MyPuzzles::Save(*savedIndex_, name, picture_);
  if (!error.empty()) {
    savedIndex_.reset();
    ShowMessage(error, true);
    return;
  }
  ForgetAttemptsFrom(*savedIndex_);
  ShowMessage("Saved as \"" + name + "\" in My puzzles", false);
  UpdateButtons();
}

void StateEditor::OnCopyCodeClicked() {
  tp::System::Service().SetClipboardText(Code());
  ShowMessage("Code copied", false);
}

void StateEditor::OnShareClicked() {
  tp::System::Service().ShareText("Solve my Tessaplot puzzle: enter the code " + Code());
}

std::string StateEditor::Code() const { return editor::EncodeShareCode(picture_); }

// The page offers its file input; on the desktop a picture is dropped on the window.
void StateEditor::OnImportClicked() {
  if (!tp::System::Service().PickPictureFile()) ShowMessage("Drop a PNG or JPEG picture on the window to import it", false);
}

bool StateEditor::ImportFile(const std::string& file) {
  std::string error;
  std::optional<editor::ImportedLightness> imported =
      editor::ImportPictureFile(file, picture_.width, picture_.height, error);
  if (!imported) {
    ShowMessage(error, true);
    tp::Log::Warning("Import picture: " + error);
    return false;
  }
  // Recorded only once the file has been read, so a refused import leaves both history and board
  // alone.
  RememberForUndo();
  imported_ = std::move(imported);
  threshold_ = editor::kDefaultThreshold;
  picture_ = imported_->Cut(threshold_);
  ShowMessage("", false);
  Changed();
  return true;
}

void StateEditor::SetThreshold(float threshold) {
  if (!imported_) return;
  threshold_ = std::clamp(threshold, 0.0f, 1.0f);
  // Cuts from the imported lightness rather than from the board, so sliding back to a threshold
  // gives the same picture again. Threshold moves add no undo steps of their own.
  picture_ = imported_->Cut(threshold_);
  Changed();
}

void StateEditor::OnNextSavedClicked() {
  const size_t count = editor::MyPuzzles::List().size();
  if (count == 0) {
    ShowMessage("My puzzles is empty", false);
    return;
  }
  // The remainder is taken at each click, so the index stays in range after the list shrinks. With
  // three puzzles the clicks open 0, 1, 2, then 0 again.
  const size_t index = nextSaved_++ % count;
  if (std::optional<editor::EditorPicture> picture = editor::MyPuzzles::Picture(index)) Load(*picture, index);
}

void StateEditor::OnDeleteClicked() {
  if (!savedIndex_) return;
  editor::MyPuzzles::Delete(*savedIndex_);
  ForgetAttemptsFrom(*savedIndex_);
  // The drawing stays on the board but no longer has a place in the list, so saving it again adds
  // a new puzzle.
  savedIndex_.reset();
  ShowMessage("Deleted from My puzzles", false);
  UpdateButtons();
}

// --- Strokes ---

tp::Vec2i StateEditor::SquareAt(tp::Vec2 screenPoint) const {
  // The result may lie outside the board: StrokeDown ignores such a square and StrokeMove clamps
  // it. The callers have checked grid for null.
  return grid->GetCoordByPos(grid->rect().InverseTransformPoint(screenPoint));
}

void StateEditor::OnPointerDown(tp::PointerEvent& event) {
  if (grid == nullptr) return;
  StrokeDown(SquareAt(event.position));
}

void StateEditor::OnPointerDrag(tp::PointerEvent& event) {
  if (grid == nullptr) return;
  StrokeMove(SquareAt(event.position));
}

void StateEditor::StrokeDown(tp::Vec2i square, bool erase) {
  // Cleared before the bounds check, so a press outside the board cannot carry on an earlier
  // stroke.
  stroking_ = false;
  if (!picture_.Contains(square.x, square.y)) return;
  RememberForUndo();
  stroking_ = true;
  // Read before Paint changes the square, then fixed for the whole stroke, so crossing filled and
  // empty squares does not flip it.
  strokePaints_ = !erase && !erasePen_ && !picture_.At(square.x, square.y);
  strokeStart_ = strokeLast_ = square;
  strokeAxis_ = 0;
  Paint(square);
  Changed();
}

// The stroke keeps to the start square's row or column, whichever the finger first leaves it
// along, and covers every square it passed.
void StateEditor::StrokeMove(tp::Vec2i square) {
  if (!stroking_) return;
  // A tie goes to the row. From (3, 4) a first move to (5, 5) differs by 2 and 1, so the row is
  // chosen and the square becomes (5, 4).
  if (strokeAxis_ == 0 && !(square == strokeStart_))
    strokeAxis_ = std::abs(square.x - strokeStart_.x) >= std::abs(square.y - strokeStart_.y) ? 1 : 2;
  if (strokeAxis_ == 1) square.y = strokeStart_.y;
  if (strokeAxis_ == 2) square.x = strokeStart_.x;
  square.x = std::clamp(square.x, 0, picture_.width - 1);
  square.y = std::clamp(square.y, 0, picture_.height - 1);
  if (square == strokeLast_) return;
  const tp::Vec2i step{square.x > strokeLast_.x ? 1 : (square.x < strokeLast_.x ? -1 : 0),
                       square.y > strokeLast_.y ? 1 : (square.y < strokeLast_.y ? -1 : 0)};
  // Pointer events can skip squares, so the gap is filled one step at a time: from (3, 4) to (6,
  // 4) it paints x 4, 5 and 6. The axis lock leaves a single coordinate to differ, which is why
  // the walk reaches its end.
  for (tp::Vec2i at = strokeLast_; !(at == square);) {
    at = {at.x + step.x, at.y + step.y};
    Paint(at);
  }
  strokeLast_ = square;
  Changed();
}

void StateEditor::StrokeUp() { stroking_ = false; }

void StateEditor::Paint(tp::Vec2i square) { picture_.Set(square.x, square.y, strokePaints_); }

// --- What the screen shows ---

void StateEditor::Changed() {
  // Code that alters picture_ ends with this call. Until the worker answers, verdict_ and the Save
  // button still reflect the previous result.
  worker_->Judge(picture_);
  ShowBoard();
  UpdateButtons();
}

void StateEditor::ShowBoard() {
  if (grid == nullptr) return;
  const PictureData board(AsBoardPicture(picture_));
  // A change keeps the board zoomed where it was; a new size shows the whole board.
  auto* zoom = grid->node().Get<BoardZoom>();
  // The view is read before SetupForData rebuilds the board, so it can be handed back afterwards.
  const std::optional<BoardView> view = zoom ? std::optional<BoardView>(zoom->View()) : std::nullopt;
  grid->SetupForData(board);
  if (view) zoom->KeepView(*view);
  for (Cell* cell : grid->cells) cell->SetStateSilent(cell->isSolid ? CellStatus::Marked : CellStatus::Unchecked);
  // A drawing's clues are plain numbers: no line reads as solved.
  for (CellBlock* line : grid->columns)
    if (line->background) line->background->color = grid->IncompleteBackgroundColor;
  // The squares' set-up cleared the marks of differing squares: the new verdict brings its own.
}

void StateEditor::ShowVerdict(const editor::VerdictResult& result) {
  verdict_ = result;
  if (verdictLine) {
    verdictLine->text = editor::VerdictText(result.verdict);
    verdictLine->color = result.verdict == editor::Verdict::Unique ? verdictGood
                         : result.verdict == editor::Verdict::Deep  ? verdictDeep
                                                                    : verdictWarn;
  }
  if (grid) {
    // Earlier marks are made transparent first, or squares from the last verdict would stay lit
    // beside the new ones.
    for (Cell* cell : grid->cells)
      if (cell->Highlight) cell->Highlight->color = differsColor.WithAlpha(0.0f);
    for (const editor::Square& square : result.differs)
      if (grid->HasCell({square.x, square.y}))
        if (tp::Image* mark = grid->GetCell(square.x, square.y)->Highlight) mark->color = differsColor;
  }
  UpdateButtons();
}

editor::VerdictResult StateEditor::SettledVerdict() {
  // Going through ShowVerdict keeps the verdict line, the marks and the Save button in step with
  // the value returned.
  ShowVerdict(worker_->Wait());
  return verdict_;
}

void StateEditor::ShowMessage(const std::string& text, bool isError) {
  if (message == nullptr) return;
  message->text = text;
  message->color = isError ? errorColor : messageColor;
}

void StateEditor::UpdateButtons() {
  if (widthText) widthText->text = std::to_string(picture_.width);
  if (heightText) heightText->text = std::to_string(picture_.height);
  if (penText) penText->text = erasePen_ ? "Erase" : "Paint";
  if (thresholdRow) thresholdRow->SetActive(imported_.has_value());
  if (thresholdText) thresholdText->text = "Threshold " + Percent(threshold_);
  if (undoButton) undoButton->interactable = !undo_.empty();
  if (redoButton) redoButton->interactable = !redo_.empty();
  if (saveButton)
    saveButton->interactable = verdict_.verdict == editor::Verdict::Unique || verdict_.verdict == editor::Verdict::Deep;
  if (deleteButton) deleteButton->node().SetActive(savedIndex_.has_value());
}
