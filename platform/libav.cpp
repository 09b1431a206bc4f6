#include "platform/libav.h"

#include <dlfcn.h>

#include <memory>

#include "platform/log.h"

namespace tp {

namespace {

// The sonames of the Debian release the game is built on: the headers of the same release give
// the types, so a library of another major version (another layout) is not taken.
std::vector<std::string> SystemLibraries() {
  return {"libavutil.so." + std::to_string(LIBAVUTIL_VERSION_MAJOR),
          "libswscale.so." + std::to_string(LIBSWSCALE_VERSION_MAJOR),
          "libavcodec.so." + std::to_string(LIBAVCODEC_VERSION_MAJOR),
          "libavformat.so." + std::to_string(LIBAVFORMAT_VERSION_MAJOR)};
}

// Looks a function up in every loaded library; false when none has it.
template <typename Function>
bool Resolve(const std::vector<void*>& handles, const char* name, Function& function) {
  for (void* handle : handles) {
    if (void* found = dlsym(handle, name)) {
      function = reinterpret_cast<Function>(found);
      return true;
    }
  }
  return false;
}

}  // namespace

const LibAv* LoadLibAvFrom(const std::vector<std::string>& libraries, std::string& error) {
  // The handles stay open for the rest of the run: the functions are used until the end.
  std::vector<void*> handles;
  for (const std::string& library : libraries) {
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* reason = dlerror();
      error = reason != nullptr ? reason : library + " cannot be loaded";
      return nullptr;
    }
    handles.push_back(handle);
  }
  auto table = std::make_unique<LibAv>();
#define TP_LIBAV_FUNCTION(name)                       \
  if (!Resolve(handles, #name, table->name)) {        \
    error = std::string(#name) + " is missing";       \
    return nullptr;                                   \
  }
#include "platform/libav_functions.inc"
#undef TP_LIBAV_FUNCTION
  return table.release();
}

const LibAv* LoadLibAv() {
  static const LibAv* const loaded = [] {
    std::string error;
    const LibAv* table = LoadLibAvFrom(SystemLibraries(), error);
    if (table == nullptr)
      Log::Warning("Videos cannot be played: the video libraries (libavformat, libavcodec, libswscale, libavutil) "
                   "cannot be loaded: " + error);
    return table;
  }();
  return loaded;
}

}  // namespace tp
