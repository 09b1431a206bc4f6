#pragma once
// The house-ads video on screen: while the network shows a video, its card covers the game with
// a few of the game's own result pictures in turn, a countdown to the reward and a close control.
// Closing before the end earns nothing; a tap on the picture counts as a click. The card's objects
// are the screen design's; this only follows the network's state, once per frame.

#include <functional>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/house_ads/house_ads_sdk.h"
#include "platform/input.h"
#include "platform/ui.h"

namespace tp {

class HouseAdsPlayer : public Component {
  TP_COMPONENT(HouseAdsPlayer)
 public:
  static constexpr float kPictureSeconds = 1.2f;  // each picture's turn

  HouseAdsSdk* sdk = nullptr;
  // The pictures a video shows, asked for when one opens.
  std::function<std::vector<std::shared_ptr<const Picture>>()> pictures;

  // Designer references.
  Node* screen = nullptr;  // the card and its backdrop; shown only while a video is
  RawImage* picture = nullptr;
  AspectRatioKeeper* pictureShape = nullptr;
  Text* countdown = nullptr;

  void OnCloseClicked();
  void OnVideoClicked();

  void Update() override;
  // The countdown and the pictures move on while a video shows.
  bool KeepsFramesComing() const override { return open_; }
  void RemapReferences(const CloneMap& map) override;

 private:
  void Open();
  void ShowPicture(size_t index);
  std::vector<std::shared_ptr<const Picture>> shown_;
  bool open_ = false;
  float pictureTime_ = 0.0f;
  size_t pictureIndex_ = 0;
};

}  // namespace tp
