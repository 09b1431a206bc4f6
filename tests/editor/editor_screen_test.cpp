// The editor and made puzzles, driven through the harness as a player would.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/my_puzzles.h"
#include "platform/input.h"
#include "tests/support/game_fixture.h"

namespace tp::testing {
namespace {

class EditorScreenTest : public GameFixture {
 protected:
  void Start() {
    Launch([](PrefStore& store) {
      store.SetInt("firstSplash", 0);
      store.SetInt("finishTut", 1);
    });
    Script("wait 4");
  }
  nlohmann::json Snapshot() { return runner->Snapshot(); }
  // A plus through a 10 × 10 board: row 2 and column 4.
  void DrawPlus() { Script("dragcells 0 2 9 2\ndragcells 4 0 4 9"); }
  bool Warned(const std::string& text) {
    const nlohmann::json shot = Snapshot();
    for (const auto& warning : shot["warnings"])
      if (warning.get<std::string>().find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(EditorScreenTest, DrawSaveCopyTheCodeAndPlayItInAFreshDataFolder) {
  Start();
  Script("press MakerCard.OnCreateClicked\nwait 1");
  DrawPlus();
  nlohmann::json editor = Snapshot()["editor"];
  EXPECT_EQ(editor["verdict"], "unique");
  EXPECT_EQ(editor["width"], 10);
  Script("press StateEditor.OnSaveClicked\npress StateEditor.OnCopyCodeClicked");
  const std::string code = backend->record().clipboard;
  EXPECT_EQ(code, editor["code"]);
  Script("press CurrencyOverlay.OnBackClicked\nwait 1");
  nlohmann::json packs = Snapshot()["packs"];
  EXPECT_EQ(packs.back()["id"], "mine");
  EXPECT_EQ(packs.back()["progress"], "0/1");

  // Another player: a fresh data folder, nothing saved.
  runner.reset();
  app.reset();
  std::filesystem::remove_all(dataDir);
  Start();
  ASSERT_NE(Snapshot()["packs"].back()["id"], "mine");
  Script("code " + code);
  nlohmann::json shot = Snapshot();
  EXPECT_EQ(shot["screen"], "GAME");
  EXPECT_EQ(shot["level"]["pack"], "shared");
  EXPECT_EQ(shot["board"]["clues"]["rows"][2], nlohmann::json::array({10}));
  EXPECT_EQ(shot["board"]["clues"]["columns"][4], nlohmann::json::array({10}));
  DrawPlus();
  Script("wait 3");
  shot = Snapshot();
  EXPECT_EQ(shot["screen"], "COMPLETE");
  EXPECT_EQ(shot["complete"]["variant"], "noreward");  // no stars, no coins
  Script("press StateLevelComplete.OnNextClicked\nwait 2");
  shot = Snapshot();
  EXPECT_EQ(shot["coins"], 100);
  EXPECT_EQ(shot["stars"], 0);
  Script("press MakerCard.OnSaveSharedClicked");
  EXPECT_NE(Snapshot()["prefs"]["myPuzzles"].get<std::string>().find(code), std::string::npos);
}

TEST_F(EditorScreenTest, StrokesUndoRedoResizeAndTheDifferingSquares) {
  Start();
  Script("press MakerCard.OnCreateClicked\nwait 1\ntapcell 0 0\ntapcell 1 1");
  nlohmann::json editor = Snapshot()["editor"];
  EXPECT_EQ(editor["verdict"], "several");
  EXPECT_EQ(editor["differs"], nlohmann::json::parse("[[0,0],[1,0],[0,1],[1,1]]"));
  // A stroke that starts on a painted square erases.
  Script("tapcell 1 1");
  EXPECT_EQ(Snapshot()["editor"]["verdict"], "unique");
  Script("press StateEditor.OnUndoClicked");
  EXPECT_EQ(Snapshot()["editor"]["verdict"], "several");
  Script("press StateEditor.OnRedoClicked\npress StateEditor.OnClearClicked");
  EXPECT_EQ(Snapshot()["editor"]["verdict"], "empty");
  Script("press StateEditor.OnWiderClicked\npress StateEditor.OnShorterClicked");
  editor = Snapshot()["editor"];
  EXPECT_EQ(editor["width"], 11);
  EXPECT_EQ(editor["height"], 9);
  EXPECT_EQ(Snapshot()["board"]["width"], 11);
  // The erase pen erases whatever the stroke starts on.
  Script("dragcells 0 0 5 0\npress StateEditor.OnPenClicked\ndragcells 2 0 3 0");
  EXPECT_EQ(Snapshot()["editor"]["cells"].get<std::string>().substr(0, 11), "OO??OO?????");
}

TEST_F(EditorScreenTest, KeysMoveACursorAndStrokeAsOnTheGameBoard) {
  Start();
  Script("press MakerCard.OnCreateClicked\nwait 1");
  const auto key = [this](Key k, KeyModifiers modifiers = {}) {
    Input::PressKey(k, modifiers);
    Script("frames 1");
  };
  key(Key::Right);  // shows the cursor on (0, 0)
  key(Key::Right);
  key(Key::Space);  // paints (1, 0)
  key(Key::Right, {.shift = true});
  key(Key::Right, {.shift = true});  // the stroke runs on to (3, 0)
  key(Key::Down);
  key(Key::X);  // erases (3, 1): already empty
  key(Key::Up);
  key(Key::X);  // erases (3, 0)
  EXPECT_EQ(Snapshot()["editor"]["cells"].get<std::string>().substr(0, 10), "?OO???????");
  key(Key::Z, {.ctrl = true});
  EXPECT_EQ(Snapshot()["editor"]["cells"].get<std::string>().substr(0, 10), "?OOO??????");
}

TEST_F(EditorScreenTest, OnlyFairPicturesAreSavedAndSavedOnesAreEditedAndDeleted) {
  Start();
  Script("press MakerCard.OnCreateClicked\nwait 1\ntapcell 0 0\ntapcell 1 1");
  const auto reachable = [this](const std::string& handler) {
    const nlohmann::json shot = Snapshot();
    for (const auto& button : shot["buttons"])
      if (button["handler"] == handler) return true;
    return false;
  };
  EXPECT_FALSE(reachable("StateEditor.OnSaveClicked"));  // several solutions
  EXPECT_FALSE(reachable("StateEditor.OnDeleteClicked"));  // nothing saved is open
  Script("press StateEditor.OnClearClicked");
  DrawPlus();
  // Saving again saves the same puzzle; a second one starts from Create.
  Script("press StateEditor.OnSaveClicked\npress StateEditor.OnSaveClicked\npress CurrencyOverlay.OnBackClicked\nwait 1");
  Script("press MakerCard.OnCreateClicked\nwait 1\ntapcell 0 0\npress StateEditor.OnSaveClicked");
  ASSERT_EQ(editor::MyPuzzles::List().size(), 2u);
  // The first saved one opens for editing; saving replaces it under its name.
  Script("press StateEditor.OnNextSavedClicked");
  EXPECT_EQ(Snapshot()["editor"]["cells"].get<std::string>().substr(20, 10), "OOOOOOOOOO");
  Script("tapcell 0 0\npress StateEditor.OnSaveClicked");
  ASSERT_EQ(editor::MyPuzzles::List().size(), 2u);
  EXPECT_EQ(editor::MyPuzzles::List()[0].name, "My puzzle 1");
  EXPECT_EQ(editor::MyPuzzles::List()[0].code, Snapshot()["editor"]["code"]);
  Script("press StateEditor.OnDeleteClicked");
  ASSERT_EQ(editor::MyPuzzles::List().size(), 1u);
  EXPECT_EQ(editor::MyPuzzles::List()[0].name, "My puzzle 2");
}

TEST_F(EditorScreenTest, ImportCutsAtTheThresholdAndBadInputChangesNothing) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("tessaplot-editor-import-" + std::to_string(::getpid()) + ".png");
  {  // the left half black, the right half mid-grey
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        auto* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + 4 * x;
        p[0] = p[1] = p[2] = x < 50 ? 0 : 140;
        p[3] = 255;
      }
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
  }
  Start();
  Script("code hello");
  EXPECT_EQ(Snapshot()["screen"], "PACKSELECTION");
  Script("code hello");
  EXPECT_TRUE(Warned("This is not a Tessaplot puzzle code"));

  Script("import " + file.string());
  nlohmann::json editor = Snapshot()["editor"];
  EXPECT_EQ(editor["cells"].get<std::string>().substr(0, 10), "OOOOO?????");
  Script("press StateEditor.OnDarkerClicked\npress StateEditor.OnDarkerClicked");
  EXPECT_EQ(Snapshot()["editor"]["cells"].get<std::string>().substr(0, 10), "OOOOOOOOOO");
  const std::string before = Snapshot()["editor"]["cells"];
  Script("import " + (std::filesystem::temp_directory_path() / "no-such-picture.png").string());
  EXPECT_TRUE(Warned("This file cannot be opened"));
  EXPECT_EQ(Snapshot()["editor"]["cells"], before);
  std::filesystem::remove(file);

  // "Enter code" takes the code the player copied.
  Script("press StateEditor.OnCopyCodeClicked\npress CurrencyOverlay.OnBackClicked\nwait 1\npress MakerCard.OnEnterCodeClicked");
  const nlohmann::json shot = Snapshot();
  EXPECT_EQ(shot["screen"], "GAME");
  EXPECT_EQ(shot["level"]["pack"], "shared");
  EXPECT_EQ(shot["board"]["width"], 10);
}

// The editor's board zooms and pans as the game's: two fingers paint nothing, a stroke paints the
// zoomed squares under it and leaves the view where it was; a new size shows the whole board.
TEST_F(EditorScreenTest, TheBoardZoomsAndPansAndKeepsItsViewWhileDrawing) {
  Start();
  Script("press MakerCard.OnCreateClicked\nwait 1");
  for (int i = 0; i < 5; ++i) Script("press StateEditor.OnWiderClicked\npress StateEditor.OnTallerClicked");
  Script("wait 1\npinch 540 900 1.7\npan 2000 -2000");
  const nlohmann::json zoomed = Snapshot()["board"]["view"];
  EXPECT_EQ(zoomed, (nlohmann::json{{"column", 0}, {"columns", 9}, {"row", 6}, {"rows", 9}, {"zoom", 1.7}}));
  EXPECT_EQ(Snapshot()["editor"]["cells"], std::string(225, '?')) << "fingers paint nothing";

  Script("dragcells 0 7 5 7\nwait 1");
  const nlohmann::json shot = Snapshot();
  EXPECT_EQ(shot["board"]["view"], zoomed);
  EXPECT_EQ(shot["editor"]["cells"], std::string(105, '?') + std::string(6, 'O') + std::string(114, '?'));

  // The keys' cursor brings its square into view: it shows on (0, 0), then goes down to row 10.
  const auto key = [this](Key k) {
    Input::PressKey(k, {});
    Script("frames 1");
  };
  key(Key::Right);
  EXPECT_EQ(Snapshot()["board"]["view"]["row"], 0);
  for (int i = 0; i < 10; ++i) key(Key::Down);
  const nlohmann::json followed = Snapshot()["board"]["view"];
  EXPECT_GT(followed["row"].get<int>(), 0) << followed;
  EXPECT_GT(followed["row"].get<int>() + followed["rows"].get<int>(), 10) << followed;
  EXPECT_EQ(followed["zoom"], 1.7);

  Script("press StateEditor.OnNarrowerClicked");
  EXPECT_EQ(Snapshot()["board"]["view"]["zoom"], 1.0);
}

// On a 1080 × 2340 phone with a 120-unit cut-out and a 60-unit home bar the size picker keeps to
// the top of the safe area and the controls to its bottom, each where it stands on 1080 × 1920.
TEST_F(EditorScreenTest, OnATallPhoneTheTopRowsKeepToTheTopAndTheControlsToTheBottom) {
  screen = {1080, 2340};
  safeTop = 120;
  safeBottom = 60;
  Start();
  Script("press MakerCard.OnCreateClicked\nwait 1");
  const nlohmann::json buttons = Snapshot()["buttons"];
  bool sawWider = false, sawCopy = false;
  for (const auto& button : buttons) {
    if (button["handler"] == "StateEditor.OnWiderClicked") {
      sawWider = true;
      EXPECT_EQ(button["y"], 120 + 215) << button;
    }
    if (button["handler"] == "StateEditor.OnCopyCodeClicked") {
      sawCopy = true;
      EXPECT_EQ(button["y"], 2340 - 60 - (1920 - 1715)) << button;
    }
  }
  EXPECT_TRUE(sawWider && sawCopy) << buttons;
  Script("press StateEditor.OnWiderClicked");
  EXPECT_EQ(Snapshot()["editor"]["width"], 11);
}

}  // namespace
}  // namespace tp::testing
