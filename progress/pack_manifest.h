#pragma once
// The pack manifest, packs.json: the packs in catalogue order, standing in for the designer's
// pack cards. Each entry names the pack's picture folder beside the manifest.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct PackManifestEntry {
  std::string name;   // folder of the pack's pictures
  std::string id;     // key prefix in the preference store
  std::string title;  // shown on the card
  int starOffset = 0;
  int coinOffset = 0;
  std::string status;  // "Normal" or "LockStar"
  std::string cover;   // name of the picture shown on the card
};

struct PackManifest {
  std::filesystem::path folder;  // where packs.json and the pack folders are
  std::vector<PackManifestEntry> packs;

  std::filesystem::path PackFolder(const PackManifestEntry& entry) const { return folder / entry.name; }

  // Reads <folder>/packs.json. Entries without a name or id are skipped with a warning; a file
  // that is missing or not a manifest gives nothing (and an error in the log).
  static std::optional<PackManifest> Read(const std::filesystem::path& folder);

  // The catalogue the game plays: assets/packs, or the folder given on the command line.
  static const std::filesystem::path& CatalogueFolder();
  static void SetCatalogueFolder(const std::filesystem::path& folder);
};
