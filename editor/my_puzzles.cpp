/*
 * Keeps the player's puzzles as one JSON string in the preference store. No list stays in memory:
 * a read parses the string afresh, and a change loads the whole list, edits it and writes it back
 * through Store, which also raises the revision. Pictures are held as share codes, so getting one
 * back means decoding it.
 */
#include "editor/my_puzzles.h"

#include <nlohmann/json.hpp>

#include "editor/share_code.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace editor {

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "é" is C3 A9 and only C3
// counts, giving 1.
size_t Utf8Length(const std::string& text) {
  size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::vector<SavedPuzzle> MyPuzzles::List() {
  std::vector<SavedPuzzle> out;
  // With exceptions off, malformed text parses to a discarded value, which is not an array and so
  // ends in the warning below.
  const nlohmann::json list = nlohmann::json::parse(tp::PrefStore::Current().GetString(kKey, "[]"), nullptr, false);
  if (!list.is_array()) {
    tp::Log::Warning("My puzzles: the stored list is unreadable");
    return out;
  }
  for (const nlohmann::json& entry : list) {
    if (!entry.is_object() || !entry.contains("name") || !entry.contains("code") || !entry["name"].is_string() ||
        !entry["code"].is_string())
      continue;
    std::string error;
    // Picture, Save and Delete all go through List, so their indexes count only the entries that
    // pass here.
    if (!DecodeShareCode(entry["code"].get<std::string>(), error)) continue;
    out.push_back({entry["name"].get<std::string>(), entry["code"].get<std::string>()});
  }
  return out;
}

std::optional<EditorPicture> MyPuzzles::Picture(size_t index) {
  const std::vector<SavedPuzzle> puzzles = List();
  if (index >= puzzles.size()) return std::nullopt;
  std::string error;
  return DecodeShareCode(puzzles[index].code, error);
}

std::optional<std::string> MyPuzzles::CheckName(const std::string& name, std::string& error) {
  const std::string trimmed = Trimmed(name);
  if (trimmed.empty()) {
    error = "Give your puzzle a name";
    return std::nullopt;
  }
  if (Utf8Length(trimmed) > kMaxNameLength) {
    error = "A name has at most " + std::to_string(kMaxNameLength) + " letters";
    return std::nullopt;
  }
  return trimmed;
}

std::string MyPuzzles::Save(size_t index, const std::string& name, const EditorPicture& picture) {
  std::string error;
  const std::optional<std::string> checked = CheckName(name, error);
  if (!checked) return error;
  std::vector<SavedPuzzle> puzzles = List();
  SavedPuzzle entry{*checked, EncodeShareCode(picture)};
  // Only adding is held to the limit: with 200 puzzles stored, one can still be replaced.
  if (index < puzzles.size()) {
    puzzles[index] = std::move(entry);
  } else {
    if (puzzles.size() >= kMaxPuzzles) return "My puzzles is full: delete one first";
    puzzles.push_back(std::move(entry));
  }
  Store(puzzles);
  return "";
}

void MyPuzzles::Delete(size_t index) {
  std::vector<SavedPuzzle> puzzles = List();
  if (index >= puzzles.size()) return;
  puzzles.erase(puzzles.begin() + static_cast<std::ptrdiff_t>(index));
  Store(puzzles);
}

void MyPuzzles::Store(const std::vector<SavedPuzzle>& puzzles) {
  nlohmann::json list = nlohmann::json::array();
  for (const SavedPuzzle& puzzle : puzzles) list.push_back({{"name", puzzle.name}, {"code", puzzle.code}});
  tp::PrefStore::Current().SetString(kKey, list.dump());
  ++revision_;
}

}  // namespace editor
