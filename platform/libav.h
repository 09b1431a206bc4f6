#pragma once
// The video libraries (libavformat, libavcodec, libswscale, libavutil), loaded when a promotion
// video is first opened rather than with the game: they bring some seventy further libraries
// that every start and every scripted run would otherwise map for nothing.

#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace tp {

// The few functions the video decoder calls, by the names they have in the libraries.
struct LibAv {
#define TP_LIBAV_FUNCTION(name) decltype(&::name) name = nullptr;
#include "platform/libav_functions.inc"
#undef TP_LIBAV_FUNCTION
};

// The libraries of this system's release, loaded on the first call from any thread; nothing
// (after one warning in the log) when one of them or one of the functions is missing.
const LibAv* LoadLibAv();

// The same from the given library files, for a check of what happens when they are missing.
// Nothing, with the reason in `error`, when one cannot be loaded or lacks a function.
const LibAv* LoadLibAvFrom(const std::vector<std::string>& libraries, std::string& error);

}  // namespace tp
