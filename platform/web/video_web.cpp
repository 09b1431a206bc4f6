// The browser build has no video decoder: the promotion video fails to prepare, once logged,
// and the promotion shows its picture instead.
#include "platform/log.h"
#include "platform/video.h"

namespace tp {

VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Component(other), url(other.url), isLooping(other.isLooping), targetImage(other.targetImage) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::JoinWorker() {}

void VideoPlayer::Prepare() {
  static bool logged = false;
  if (!logged) {
    Log::Info("Videos are not played in the browser; the promotion shows its picture");
    logged = true;
  }
  failed_ = true;
}

void VideoPlayer::Play() {}
void VideoPlayer::Pause() { playing_ = false; }
void VideoPlayer::Show(std::shared_ptr<const Picture>) {}
void VideoPlayer::Update() {}
void VideoPlayer::OnApplicationPause(bool) {}
void VideoPlayer::RemapReferences(const CloneMap& map) { map.Remap(targetImage); }

}  // namespace tp
