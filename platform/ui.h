#pragma once
// Drawables and canvas helpers: images, raw images, texts with inline colour tags, opacity
// groups, canvases with sorting orders, aspect-ratio keeper, layout group, confetti effect.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/node.h"
#include "platform/resources.h"

namespace tp {

// A picture an image draws: a PNG or an SVG icon (rasterised at the size it is drawn).
// `border` is the nine-slice inset in source pixels: left, bottom, right, top.
struct Sprite {
  std::string name;
  std::filesystem::path file;
  Vec2 size{0, 0};
  float border[4] = {0, 0, 0, 0};
  float pixelsPerUnit = 1.0f;  // nine-slice corners are drawn at border ÷ pixelsPerUnit units
};
using SpriteRef = std::shared_ptr<const Sprite>;

// Base of everything drawn: a colour and whether it catches pointer hits.
class Graphic : public Component {
 public:
  Graphic() { AddKind(kGraphicKind); }
  Color color = Color::White();
  bool raycastTarget = true;
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
  TP_COMPONENT(Image)
 public:
  Image() { SetKind(ComponentKind::Image); }
  SpriteRef sprite;  // none: a plain filled rectangle
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left
  bool fillClockwise = true;
  float fillAmount = 1.0f;
  bool preserveAspect = false;

  void SetFillAmount(float amount);  // clamped to 0..1
};

// A texture shown as is, e.g. a level's coloured picture on a card.
class RawImage : public Graphic {
  TP_COMPONENT(RawImage)
 public:
  RawImage() { SetKind(ComponentKind::RawImage); }
  std::shared_ptr<const Picture> texture;
};

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The game's two typefaces: a friendly rounded one for titles, labels and buttons, and a very
// legible one with clear digits, in a semi-bold weight, for clue numbers and counters.
enum class FontFamily { Rounded, Legible };

// Text with inline <color=#RRGGBBAA> / <color=#RRGGBB> … </color> tags.
class Text : public Graphic {
  TP_COMPONENT(Text)
 public:
  Text() {
    SetKind(ComponentKind::Text);
    raycastTarget = false;
  }
  std::string text;
  float fontSize = 36.0f;
  TextAlign alignment = TextAlign::Center;
  bool wrap = true;
  bool richText = true;
  bool bold = false;
  FontFamily family = FontFamily::Rounded;
  float lineSpacing = 1.0f;
};

// Opacity for a whole subtree, and whether its controls react and catch hits.
class OpacityGroup : public Component {
  TP_COMPONENT(OpacityGroup)
 public:
  OpacityGroup() { SetKind(ComponentKind::OpacityGroup); }
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// A root of drawing and hit-testing. Higher sorting orders draw above and are hit first.
class Canvas : public Component {
  TP_COMPONENT(Canvas)
 public:
  Canvas() {
    AddKind(kCanvasKind);
    SetKind(ComponentKind::Canvas);
  }
  int sortingOrder = 0;
};

// How a canvas of the 1080 × 1920 design maps to the screen: the design's reference size and
// the size in pixels of the screen it is shown on.
class CanvasScaler : public Component {
  TP_COMPONENT(CanvasScaler)
 public:
  Vec2 referenceResolution{1080.0f, 1920.0f};
  Vec2 screenPixels{1080.0f, 1920.0f};
};

// Keeps a rectangle at a width ÷ height ratio (applied by the layout step).
class AspectRatioKeeper : public Component {
  TP_COMPONENT(AspectRatioKeeper)
 public:
  enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
  Mode mode = Mode::FitInParent;
  float aspectRatio = 1.0f;
  bool PlacesRectangles() const override { return true; }
};

// Places the active children in a row or column (applied by the layout step).
class LayoutGroup : public Component {
  TP_COMPONENT(LayoutGroup)
 public:
  bool vertical = false;
  float spacing = 0.0f;
  float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
  // Where the children sit along the cross axis and the main axis: 0 start … 1 end.
  Vec2 childAlignment{0.5f, 0.5f};
  bool controlChildWidth = false;
  bool controlChildHeight = false;
  bool PlacesRectangles() const override { return true; }
};

// Confetti: a burst of small coloured pieces that rain from the top edge of the effect's
// rectangle, falling, drifting from side to side, spinning and tumbling, and fading out towards
// the end of `duration`. Play draws every piece from the game's one random source, so a seeded
// run shows the same confetti; the pieces move in game time. The renderer draws them in the
// effect's node's place.
class ParticleEffect : public Component {
  TP_COMPONENT(ParticleEffect)
 public:
  ParticleEffect() { SetKind(ComponentKind::Particles); }
  // One piece, in the effect's own space (units, y up).
  struct Particle {
    Vec2 position;      // centre
    Vec2 velocity;      // units per second
    float angle = 0;    // degrees, counter-clockwise
    float spin = 0;     // degrees per second
    float tumble = 0;   // phase of the turn about its long axis (radians): the piece looks narrower edge-on
    float tumbleSpeed = 0;
    float sway = 0;     // phase of the sideways drift (radians)
    float swaySpeed = 0;
    float delay = 0;    // seconds after Play before it appears
    Color color;
  };

  float duration = 2.0f;  // how long one burst lives, seconds of game time
  int count = 80;
  std::vector<Color> colors{Color::FromBytes(246, 92, 92), Color::FromBytes(255, 196, 61),
                            Color::FromBytes(76, 195, 138), Color::FromBytes(74, 144, 226),
                            Color::FromBytes(166, 108, 255), Color::FromBytes(255, 138, 61)};
  Vec2 pieceSize{22.0f, 12.0f};  // units
  float gravity = 2600.0f;       // units per second squared, pulling down
  float drag = 2.0f;             // the air's brake per second: pieces settle near gravity ÷ drag
  float drift = 110.0f;          // units per second of the sideways sway at its widest

  void Play();
  void Stop();
  bool IsAlive() const { return playing_ && age_ < duration; }
  float age() const { return age_; }
  void Update() override;

  const std::vector<Particle>& particles() const { return particles_; }
  // Has the piece appeared yet?
  bool Shown(const Particle& p) const { return age_ >= p.delay; }
  // Every shown piece's opacity now: full, then fading to nothing when the burst ends.
  float Opacity() const;

 private:
  void Spawn();

  bool playing_ = false;
  float age_ = 0.0f;
  std::vector<Particle> particles_;
};

}  // namespace tp
