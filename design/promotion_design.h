#pragma once
// Pack selection's outward-facing controls: the feedback mail button beside the heading, and the
// two cross-promotion buttons low on the screen — the promoted app's artwork on a small square
// card at the lower left, its video with its name on a wider card at the lower right. The
// promotions are clear and let touches through until their media is on screen; from then on they
// have a strip of the screen to themselves, and the pack cards scroll above it.

class NewGameButtonGif;
class NewGameButtonImage;
class PackSelection;
namespace tp {
class Node;
}

namespace design {

struct PromotionLayout {
  static constexpr float kMargin = 40;
  static constexpr float kImageCard = 240;                 // square
  static constexpr float kVideoCardWidth = 440, kVideoCardHeight = 340;
  static constexpr float kVideoWidth = 400, kVideoHeight = 225;  // 16:9
  static constexpr float kMailButton = 120;
  // The strip the promotions stand on, kept free of pack cards while one is shown.
  static constexpr float kRoom = kMargin + kVideoCardHeight + 24;
};

struct Promotions {
  NewGameButtonImage& image;
  NewGameButtonGif& video;
};

// Both promotions on the screen's sliding panel, and the mail button on its heading.
Promotions BuildPromotions(tp::Node& packSelection, PackSelection& screen);

}  // namespace design
