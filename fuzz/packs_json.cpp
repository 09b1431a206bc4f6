// The pack manifest, packs.json, read from a folder as the catalogue reads it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log.h"
#include "progress/pack_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tp::Log::SetEcho(false);
  static const std::filesystem::path folder = [] {
    auto dir = std::filesystem::temp_directory_path() / ("tessaplot-fuzz-packs-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
  }();
  std::ofstream(folder / "packs.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  PackManifest::Read(folder);
  tp::Log::TakeWarnings();
  tp::Log::TakeErrors();
  return 0;
}
