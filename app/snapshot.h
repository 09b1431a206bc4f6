#pragma once
// The JSON snapshot of the game that the script harness writes (`dump`) and compares (`expect`).
// Keys are stable; a key whose subsystem does not exist yet is absent.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tp {

class GameApp;
namespace headless {
struct Record;
}

// What happened since the previous dump, gathered frame by frame.
struct SnapshotEvents {
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
  void Collect();  // moves the log's new warnings and errors in
  void Clear() {
    warnings.clear();
    errors.clear();
  }
};

nlohmann::json BuildSnapshot(GameApp& app, const headless::Record& record, const SnapshotEvents& events);

}  // namespace tp
