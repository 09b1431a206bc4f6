#include "design/anchoring.h"
#include "design/level_complete_design.h"

#include <algorithm>
#include <functional>
#include <string>

#include "design/buttons.h"
#include "design/currency_overlay_design.h"
#include "design/glints.h"
#include "design/palette.h"
#include "design/widgets.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/rect_transform.h"
#include "platform/ui.h"
#include "presentation/light_effect.h"
#include "screens/state_level_complete.h"

namespace design {

namespace {

using L = LevelCompleteLayout;
constexpr float kScreenWidth = 1080;
constexpr float kScreenHeight = 1920;
constexpr float kShadowDrop = 10;

// The card: the picture at its centre, the name in a band below it.
constexpr float kCardWidth = L::kPictureSide + 2 * L::kCardPadding;
constexpr float kCardHeight = L::kPictureSide + 2 * L::kCardPadding + L::kNameHeight;
constexpr float kCardCentreY = -L::kNameHeight / 2;
constexpr float kMinCardWidth = 560;
constexpr float kNameFont = 50;  // two lines of it fill the name band

// Where the card rests once the panel is up, clear of the top bar and the panel (its default
// place would let the card's name touch the panel).
constexpr tp::Vec2 kCardRest{0, 330};

// The lower panel, measured from its top.
constexpr float kCaptionY = 62;
constexpr float kPrizeY = 140;
constexpr float kFirstButtonY = 270;
constexpr float kSecondButtonY = 395;
constexpr float kSingleButtonY = 300;
constexpr tp::Vec2 kMainButton{620, 140};
constexpr tp::Vec2 kSecondButton{620, 110};
constexpr float kCoinSide = 84;

// The share button, below the panel.
constexpr tp::Vec2 kShareAt{0, -690};
constexpr tp::Vec2 kShareButton{380, 120};

// The glints behind the card's corners: they pulse quickly, since they show only while the card
// is lifted.
constexpr float kGlintSide = 190;
constexpr float kGlintPeriod = 0.8f;
constexpr float kGlintGrowth = 0.4f;
constexpr float kGlintInset = 12;  // of a glint's centre from its corner of the frame

// The top bar's star icon sits at the left end of its pill.
constexpr float kStarIconInPill = 14 + CurrencyOverlayLayout::kCoinSize / 2;

// A child anchored at its parent's centre, placed by its centre (y up).
tp::Node& Centred(tp::Node& parent, const std::string& name, tp::Vec2 at, tp::Vec2 size) {
  tp::Node& node = parent.AddChild(name);
  tp::RectTransform& r = node.rect();
  r.anchorMin = r.anchorMax = r.pivot = {0.5f, 0.5f};
  r.anchoredPosition = at;
  r.sizeDelta = size;
  return node;
}

// A white card with a faint shadow under it.
void ShadowedCard(tp::Node& node) {
  tp::Node& shadow = Stretch(node, "Shadow");
  shadow.rect().anchoredPosition = {0, -kShadowDrop};
  Card(shadow, palette::kShadow).raycastTarget = false;
  Card(Stretch(node, "Face"), palette::kCard).raycastTarget = false;
}

tp::Text& PanelText(tp::Node& part, const std::string& name, float fromTop, float height, float fontSize,
                    tp::Color color, const std::string& text) {
  tp::Node& node = Place(part, name, {L::kPanelWidth / 2, L::kPanelHeight - fromTop}, {L::kPanelWidth - 80, height});
  tp::Text& label = Label(node, text, fontSize, color);
  label.wrap = false;
  return label;
}

tp::Button& PanelButton(tp::Node& part, const std::string& name, float fromTop, tp::Vec2 size, const ButtonLook& look,
                        const std::string& handler, std::function<void()> action) {
  return MakeButton(part, name, {L::kPanelWidth / 2, L::kPanelHeight - fromTop}, size, look, handler,
                    std::move(action));
}

// The card's frame hugs the picture on the card, whatever the board's shape: a wide board gets
// a low card, a tall one a narrow card, with the name in a band below the picture.
class CardFrame : public tp::Component {
  TP_COMPONENT(CardFrame)
 public:
  tp::RectTransform* picture = nullptr;
  float minWidth = 0.0f;  // so that a name still fits under a narrow picture

  void Update() override {
    if (picture == nullptr) return;
    tp::RectTransform& frame = rect();
    frame.sizeDelta = {std::max(picture->sizeDelta->x + 2 * L::kCardPadding, minWidth),
                       picture->sizeDelta->y + 2 * L::kCardPadding + L::kNameHeight};
    frame.anchoredPosition = picture->anchoredPosition + tp::Vec2{0, -L::kNameHeight / 2};
  }
  void RemapReferences(const tp::CloneMap& map) override { map.Remap(picture); }
};

// A gold glint on a corner of the frame, behind its face: the white sparkle would vanish
// against the light backdrop.
void BuildGlint(tp::Node& frame, const std::string& name, tp::Vec2 corner, tp::Image*& glint) {
  LightEffect& pulse = Glint(frame, name, {0, 0}, kGlintSide);
  tp::RectTransform& r = pulse.node().rect();
  r.anchorMin = r.anchorMax = corner;
  r.anchoredPosition = {corner.x > 0.5f ? -kGlintInset : kGlintInset, corner.y > 0.5f ? -kGlintInset : kGlintInset};
  pulse.loopTime = kGlintPeriod;
  pulse.duration = kGlintGrowth;
  pulse.randomRange = 40.0f;
  glint = pulse.node().Get<tp::Image>();
  glint->color = palette::kStar.WithAlpha(0.0f);
}

// The result card: the frame with its glints and the name, the picture over them.
void BuildCard(tp::Node& screen, StateLevelComplete& state) {
  tp::Node& card = Centred(screen, "MovePart", state.pos1, {kCardWidth, kCardHeight});
  state.MovePart = &card.rect();

  tp::Node& border = Centred(card, "Border", {0, kCardCentreY}, {kCardWidth, kCardHeight});
  state.Border = &border.Add<tp::OpacityGroup>();
  auto& frame = border.Add<CardFrame>();
  frame.minWidth = kMinCardWidth;
  BuildGlint(border, "Light1", {0, 1}, state.Light1);
  BuildGlint(border, "Light2", {1, 0}, state.Light2);
  ShadowedCard(border);
  tp::Node& name = border.AddChild("Name");
  tp::RectTransform& n = name.rect();
  n.anchorMin = {0, 0};
  n.anchorMax = {1, 0};
  n.pivot = {0.5f, 0};
  n.anchoredPosition = {0, 0};
  n.sizeDelta = {-2 * L::kCardPadding, L::kNameHeight};
  tp::Text& nameText = Label(name, "", kNameFont, palette::kInk);
  nameText.bold = true;
  nameText.lineSpacing = 0.9f;
  state.Name = &nameText;

  tp::Node& preview = Centred(card, "Preview", {0, 0}, {L::kPictureSide, L::kPictureSide});
  auto& picture = preview.Add<tp::RawImage>();
  picture.raycastTarget = false;
  state.Preview = &picture;
  state.PreviewIamgeRectTransform = &preview.rect();
  frame.picture = &preview.rect();
}

void BuildRewardPart(tp::Node& panel, StateLevelComplete& state) {
  tp::Node& part = Stretch(panel, "RewardPart");
  state.RewardPart = &part;
  PanelText(part, "Caption", kCaptionY, 60, 38, palette::kInkSoft, "Level reward");
  // The coin and the prize side by side, centred together.
  tp::Node& prize = Place(part, "Prize", {L::kPanelWidth / 2, L::kPanelHeight - kPrizeY}, {300, 100});
  Icon(Place(prize, "Coin", {kCoinSide / 2 + 40, 50}, {kCoinSide, kCoinSide}), "coin.svg");
  tp::Text& amount = Label(Place(prize, "PrizeText", {40 + kCoinSide + 16 + 90, 50}, {180, 100}), "20", 76,
                           palette::kInk, tp::TextAlign::Left);
  amount.bold = true;
  amount.wrap = false;
  state.PrizeText = &amount;

  ButtonLook video = PrimaryLook("Get 100");
  video.icon = "play_white.svg";  // the ink glyph is faint on the accent face
  state.Reward = &PanelButton(part, "Reward", kFirstButtonY, kMainButton, video,
                              "StateLevelComplete.OnMultipleRewardClicked",
                              [s = &state] { s->OnMultipleRewardClicked(); });
  ButtonLook plain = SecondaryLook("No thanks");
  plain.shadow = false;
  plain.shrink = true;
  plain.ink = palette::kInkSoft;
  PanelButton(part, "NoThanks", kSecondButtonY, kSecondButton, plain, "StateLevelComplete.OnNoThanksClicked",
              [s = &state] { s->OnNoThanksClicked(); });
}

// A caption and one button that goes on: the variants that earn nothing.
tp::Node& BuildContinuePart(tp::Node& panel, StateLevelComplete& state, const std::string& name,
                            const std::string& caption, tp::Text** captionText = nullptr) {
  tp::Node& part = Stretch(panel, name);
  tp::Text& text = PanelText(part, "Caption", kCaptionY + 40, 70, 44, palette::kInk, caption);
  text.bold = true;
  if (captionText) *captionText = &text;
  PanelButton(part, "Next", kSingleButtonY, kMainButton, PrimaryLook("Continue"), "StateLevelComplete.OnNextClicked",
              [s = &state] { s->OnNextClicked(); });
  return part;
}

void BuildLowerPanel(tp::Node& screen, StateLevelComplete& state) {
  tp::Node& panel = Centred(screen, "MovePart1", state.movePart1Pos1, {L::kPanelWidth, L::kPanelHeight});
  state.MovePart1 = &panel.rect();
  ShadowedCard(panel);
  BuildRewardPart(panel, state);
  state.NonRewardPart = &BuildContinuePart(panel, state, "NonRewardPart", "Solved again!", &state.NonRewardCaption);
  state.TutorialPart = &BuildContinuePart(panel, state, "TutorialPart", "Your first picture!");
}

void BuildShare(tp::Node& screen, StateLevelComplete& state) {
  tp::Node& group = Centred(screen, "Share", kShareAt, kShareButton);
  auto& fade = group.Add<tp::OpacityGroup>();
  fade.alpha = 0.0f;
  fade.blocksRaycasts = false;
  state.ShareButtonCanvasGroup = &fade;
  ButtonLook look = SecondaryLook("Share");
  look.icon = "share.svg";
  MakeButton(group, "ShareButton", {kShareButton.x / 2, kShareButton.y / 2}, kShareButton, look,
             "StateLevelComplete.OnShareClick", [s = &state] { s->OnShareClick(); });
}

// The star flies over everything on this screen into the top bar's star counter.
void BuildStar(tp::Node& screen, StateLevelComplete& state) {
  using Bar = CurrencyOverlayLayout;
  const float counterX = Bar::kStarPillX - Bar::kStarPillWidth / 2 + kStarIconInPill;
  state.movingStarPos2 = {counterX - kScreenWidth / 2, kScreenHeight / 2 - Bar::kRowY};
  tp::Node& star = Centred(screen, "MovingStar", state.movingStarPos1, {L::kStarSide, L::kStarSide});
  state.IMovingStar = &Icon(star, "star.svg");
  state.RMovingStar = &star.rect();
  star.SetActive(false);
}

}  // namespace

StateLevelComplete& BuildLevelComplete(tp::Node& main, tp::RectTransform& board) {
  tp::Node& screen = Stretch(main, "COMPLETE");
  screen.Add<tp::Canvas>().sortingOrder = L::kCanvasOrder;
  auto& state = screen.Add<StateLevelComplete>();
  state.Grid = &board;
  state.pos3 = kCardRest;

  // The backdrop hides the game screen once the picture lies over the board, and keeps touches
  // off it.
  tp::Image& backdrop = Panel(Stretch(screen, "Backgroud"), palette::kPaper);
  backdrop.color.a = 0.0f;
  state.Backgroud = &backdrop;

  // The card and its panels move together, in the middle of the screen.
  tp::Node& column = DesignColumn(screen, "Column");
  BuildCard(column, state);
  BuildLowerPanel(column, state);
  BuildShare(column, state);
  BuildStar(column, state);
  return state;
}

}  // namespace design
