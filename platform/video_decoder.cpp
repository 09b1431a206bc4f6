#include "platform/video_decoder.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "platform/libav.h"
#include "platform/log.h"
#include "platform/picture_decode.h"

namespace tp {

namespace {

// Either orientation of the largest video a promotion plays.
bool FitsVideoLimit(int width, int height) {
  const int longSide = std::max(width, height), shortSide = std::min(width, height);
  return shortSide >= 1 && longSide <= VideoDecoder::kMaxVideoWidth && shortSide <= VideoDecoder::kMaxVideoHeight;
}

std::string AvError(const LibAv& av, int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av.av_strerror(code, text, sizeof text);
  return text;
}

// libav's own messages ("moov atom not found" for a file that is no video) go to the game's log
// at their level instead of stderr; its chatter below warnings is dropped. A message may come in
// pieces, each thread's until its line ends.
void WriteAvLog(void* context, int level, const char* format, va_list arguments) {
  if (level > AV_LOG_WARNING) return;
  thread_local std::string pending;
  thread_local int printPrefix = 1;
  char piece[1024];
  LoadLibAv()->av_log_format_line2(context, level, format, arguments, piece, sizeof piece, &printPrefix);
  pending += piece;
  if (pending.empty() || pending.back() != '\n') return;
  pending.pop_back();
  Log::Write(level <= AV_LOG_ERROR ? LogLevel::Error : LogLevel::Warning, "Video: " + pending);
  pending.clear();
}

// Only once the libraries are loaded: the callback itself reaches them through the same table.
void RouteAvLogToGameLog(const LibAv& av) {
  static std::once_flag routed;
  std::call_once(routed, [&av] { av.av_log_set_callback(WriteAvLog); });
}

}  // namespace

struct VideoDecoder::Impl {
  const LibAv* av = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  double timeBase = 0.0;
  double frameSeconds = 1.0 / 30.0;  // the step when a frame carries no time
  double lastSeconds = -1.0;
  bool draining = false;
  std::vector<uint8_t> rgba;
  std::string name;

  ~Impl() {
    av->sws_freeContext(scaler);
    av->av_frame_free(&frame);
    av->av_packet_free(&packet);
    av->avcodec_free_context(&codec);
    av->avformat_close_input(&format);
  }

  // A decoded frame as a picture, converted to RGBA at its own size (a stream may change size
  // midway, so the frame's size counts, and is held to the limit too).
  std::shared_ptr<const Picture> Convert() {
    const int w = frame->width, h = frame->height;
    if (!FitsVideoLimit(w, h)) return nullptr;
    scaler = av->sws_getCachedContext(scaler, w, h, static_cast<AVPixelFormat>(frame->format), w, h, AV_PIX_FMT_RGBA,
                                  SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (scaler == nullptr) return nullptr;
    // The scaler's vector code writes whole blocks: rows padded to a multiple of kRowAlign bytes
    // and room for one more block after the last, as the libraries' own frame buffers have.
    constexpr int kRowAlign = 64;
    const int pitch = (w * 4 + kRowAlign - 1) / kRowAlign * kRowAlign;
    rgba.resize(static_cast<size_t>(pitch) * h + kRowAlign);
    uint8_t* planes[4] = {rgba.data(), nullptr, nullptr, nullptr};
    int pitches[4] = {pitch, 0, 0, 0};
    av->sws_scale(scaler, frame->data, frame->linesize, 0, h, planes, pitches);
    return std::make_shared<const Picture>(PictureFromRgba(rgba.data(), w, h, pitch, name));
  }

  double SecondsOf(const AVFrame& decoded) {
    const int64_t pts = decoded.best_effort_timestamp;
    const double seconds = pts == AV_NOPTS_VALUE ? lastSeconds + frameSeconds : pts * timeBase;
    lastSeconds = seconds;
    return seconds;
  }

  // Feeds packets until the decoder gives a frame; false at the end.
  bool Receive() {
    while (true) {
      const int got = av->avcodec_receive_frame(codec, frame);
      if (got == 0) return true;
      if (got != AVERROR(EAGAIN)) return false;
      if (draining) return false;
      if (av->av_read_frame(format, packet) < 0) {
        draining = true;
        av->avcodec_send_packet(codec, nullptr);
        continue;
      }
      if (packet->stream_index == stream) av->avcodec_send_packet(codec, packet);
      av->av_packet_unref(packet);
    }
  }
};

VideoDecoder::VideoDecoder(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
VideoDecoder::~VideoDecoder() = default;

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file, std::string& error) {
  const LibAv* av = LoadLibAv();
  if (av == nullptr) {
    error = "the video libraries are missing";
    return nullptr;
  }
  RouteAvLogToGameLog(*av);
  auto impl = std::make_unique<Impl>();
  impl->av = av;
  impl->name = file.stem().string();
  // Only MP4 and QuickTime files, read from this one local file: a playlist or any other
  // container could make the reader open further files or addresses of its choosing.
  const AVInputFormat* mp4 = av->av_find_input_format("mp4");
  AVDictionary* options = nullptr;
  av->av_dict_set(&options, "protocol_whitelist", "file", 0);
  const int opened = av->avformat_open_input(&impl->format, file.c_str(), mp4, &options);
  av->av_dict_free(&options);
  if (opened < 0) {
    error = AvError(*av, opened);
    return nullptr;
  }
  if (int code = av->avformat_find_stream_info(impl->format, nullptr); code < 0) {
    error = AvError(*av, code);
    return nullptr;
  }
  const AVCodec* decoder = nullptr;
  impl->stream = av->av_find_best_stream(impl->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (impl->stream < 0 || decoder == nullptr) {
    error = "no video stream";
    return nullptr;
  }
  const AVStream* stream = impl->format->streams[impl->stream];
  if (!FitsVideoLimit(stream->codecpar->width, stream->codecpar->height)) {
    error = "the video declares " + std::to_string(stream->codecpar->width) + " x " +
            std::to_string(stream->codecpar->height) + " pixels, more than " + std::to_string(kMaxVideoWidth) + " x " +
            std::to_string(kMaxVideoHeight);
    return nullptr;
  }
  impl->codec = av->avcodec_alloc_context3(decoder);
  if (impl->codec == nullptr || av->avcodec_parameters_to_context(impl->codec, stream->codecpar) < 0) {
    error = "the decoder cannot start";
    return nullptr;
  }
  if (int code = av->avcodec_open2(impl->codec, decoder, nullptr); code < 0) {
    error = AvError(*av, code);
    return nullptr;
  }
  if (impl->codec->width <= 0 || impl->codec->height <= 0) {
    error = "the video has no size";
    return nullptr;
  }
  impl->timeBase = av_q2d(stream->time_base);
  if (stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0)
    impl->frameSeconds = 1.0 / av_q2d(stream->avg_frame_rate);
  impl->packet = av->av_packet_alloc();
  impl->frame = av->av_frame_alloc();
  if (impl->packet == nullptr || impl->frame == nullptr) {
    error = "out of memory";
    return nullptr;
  }
  return std::unique_ptr<VideoDecoder>(new VideoDecoder(std::move(impl)));
}

std::optional<VideoDecoder::Frame> VideoDecoder::Next() {
  if (!impl_->Receive()) return std::nullopt;
  Frame next;
  next.seconds = impl_->SecondsOf(*impl_->frame);
  next.picture = impl_->Convert();
  impl_->av->av_frame_unref(impl_->frame);
  if (!next.picture) return std::nullopt;
  return next;
}

bool VideoDecoder::Rewind() {
  if (impl_->av->av_seek_frame(impl_->format, impl_->stream, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
  impl_->av->avcodec_flush_buffers(impl_->codec);
  impl_->draining = false;
  impl_->lastSeconds = -1.0;
  return true;
}

int VideoDecoder::width() const { return impl_->codec->width; }
int VideoDecoder::height() const { return impl_->codec->height; }

}  // namespace tp
