#pragma once
// Plays made puzzles on the game screen: the next puzzle of My puzzles, or a puzzle entered as a
// code, which the player may then save to My puzzles. Each is a level of a pack kept here, not
// in the catalogue (see editor/made_packs.h).

#include <optional>
#include <string>

#include "editor/editor_picture.h"
#include "platform/scene_singleton.h"
#include "progress/pack_data.h"

class PackUIElement;

class MadePuzzlePlay : public tp::SceneSingleton<MadePuzzlePlay> {
  TP_COMPONENT(MadePuzzlePlay)
 public:
  // Plays My puzzles' next puzzle, round and round. False when there is none.
  bool PlayMine();
  // What "Enter code" does with a text: plays the puzzle, or says why not in `error` and changes
  // nothing.
  bool PlayCode(const std::string& code, std::string& error);
  // The last puzzle entered as a code, until it is saved.
  bool HasSharedToSave() const { return sharedToSave_.has_value(); }
  // Adds it to My puzzles as "Shared puzzle N"; the message for the player.
  std::string SaveShared();

  void Awake() override;

 private:
  bool Play(PackData& pack, int index);

  PackData mine_;
  PackData shared_;
  PackUIElement* card_ = nullptr;  // the game starts levels from a card
  std::optional<editor::EditorPicture> sharedToSave_;
};
