#include "progress/pack_manifest.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/outside_json.h"

namespace {

std::string Text(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A price offset: a whole number from 0 to kMaxOffset. A negative offset would make an unlock pay
// the player; a value past the range is held at its end, with an error naming the pack.
constexpr int64_t kMaxOffset = 1'000'000;

int Offset(const nlohmann::json& object, const char* key, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) return 0;
  const int64_t value = it->is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(it->get<uint64_t>(), kMaxOffset + 1))
                                                 : it->get<int64_t>();
  if (value >= 0 && value <= kMaxOffset) return static_cast<int>(value);
  tp::Log::Error(where + ": \"" + key + "\" is outside 0 to " + std::to_string(kMaxOffset) + "; held at the nearest end");
  return static_cast<int>(std::clamp<int64_t>(value, 0, kMaxOffset));
}

bool IsKnownStatus(const std::string& status) { return status == "Normal" || status == "LockStar" || status == "Done"; }

// What makes an entry unusable, or nothing. A pack folder is a single name below the manifest,
// never a path elsewhere; ids are the packs' keys in the player's progress, so two packs may not
// share one.
std::string Problem(const PackManifestEntry& entry, const std::set<std::string>& earlierIds) {
  if (entry.name.empty()) return "no pack folder (\"name\")";
  if (entry.id.empty()) return "no pack id (\"id\")";
  if (entry.name.find('/') != std::string::npos || entry.name.find('\\') != std::string::npos || entry.name == "." ||
      entry.name == "..")
    return "the pack folder '" + entry.name + "' is not a plain name";
  if (!IsKnownStatus(entry.status)) return "the status '" + entry.status + "' is none of Normal, LockStar, Done";
  if (earlierIds.contains(entry.id)) return "the id '" + entry.id + "' belongs to an earlier pack";
  return "";
}

}  // namespace

std::optional<PackManifest> PackManifest::Read(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "packs.json";
  std::ifstream in(file);
  if (!in) {
    tp::Log::Error("Pack manifest " + file.string() + " not found");
    return std::nullopt;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const nlohmann::json json = tp::ParseOutsideJson(text, "Pack manifest " + file.string());
  if (!json.is_object() || !json.contains("packs") || !json["packs"].is_array()) {
    tp::Log::Error("Pack manifest " + file.string() + " is not a list of packs");
    return std::nullopt;
  }
  PackManifest manifest;
  manifest.folder = folder;
  std::set<std::string> ids;
  int index = -1;
  for (const auto& item : json["packs"]) {
    ++index;
    const std::string where = "Pack manifest " + file.string() + ", entry " + std::to_string(index);
    if (!item.is_object()) {
      tp::Log::Error(where + " is not an object; skipped");
      continue;
    }
    PackManifestEntry entry{Text(item, "name"), Text(item, "id"),         Text(item, "title"),
                            Offset(item, "starOffset", where), Offset(item, "coinOffset", where), Text(item, "status"),
                            Text(item, "cover")};
    const std::string problem = Problem(entry, ids);
    if (!problem.empty()) {
      tp::Log::Error(where + (entry.id.empty() ? "" : " (" + entry.id + ")") + ": " + problem + "; skipped");
      continue;
    }
    ids.insert(entry.id);
    manifest.packs.push_back(std::move(entry));
  }
  return manifest;
}

namespace {
std::filesystem::path& CatalogueFolderValue() {
  static std::filesystem::path folder;
  return folder;
}
}  // namespace

const std::filesystem::path& PackManifest::CatalogueFolder() { return CatalogueFolderValue(); }
void PackManifest::SetCatalogueFolder(const std::filesystem::path& folder) { CatalogueFolderValue() = folder; }
