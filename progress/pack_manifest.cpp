#include "progress/pack_manifest.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace {

std::string Text(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int Number(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace

std::optional<PackManifest> PackManifest::Read(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "packs.json";
  std::ifstream in(file);
  if (!in) {
    tp::Log::Error("Pack manifest " + file.string() + " not found");
    return std::nullopt;
  }
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object() || !json.contains("packs") || !json["packs"].is_array()) {
    tp::Log::Error("Pack manifest " + file.string() + " is not a list of packs");
    return std::nullopt;
  }
  PackManifest manifest;
  manifest.folder = folder;
  for (const auto& item : json["packs"]) {
    if (!item.is_object()) continue;
    PackManifestEntry entry{Text(item, "name"), Text(item, "id"),         Text(item, "title"),
                            Number(item, "starOffset"), Number(item, "coinOffset"), Text(item, "status"),
                            Text(item, "cover")};
    if (entry.name.empty() || entry.id.empty()) {
      tp::Log::Warning("Pack manifest " + file.string() + ": an entry without name or id is skipped");
      continue;
    }
    // A folder name is a single name below the manifest, never a path elsewhere.
    if (entry.name.find('/') != std::string::npos || entry.name.find('\\') != std::string::npos ||
        entry.name == "." || entry.name == "..") {
      tp::Log::Warning("Pack manifest " + file.string() + ": pack folder '" + entry.name + "' is not a plain name; skipped");
      continue;
    }
    if (entry.status.empty()) entry.status = "Normal";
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
