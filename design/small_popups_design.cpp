#include "design/small_popups_design.h"

#include <string>

#include "design/buttons.h"
#include "design/palette.h"
#include "design/popup_frame.h"
#include "design/widgets.h"
#include "platform/node.h"
#include "platform/rect_transform.h"
#include "platform/ui.h"
#include "screens/replay_confirm.h"
#include "screens/state_notification.h"
#include "screens/state_rating.h"
#include "screens/state_small_popup.h"

namespace design {

namespace {

using L = SmallPopupsLayout;
constexpr float kMargin = 24;           // of the corner buttons from the card's edge
constexpr tp::Vec2 kMainButton{520, 140};
constexpr float kMainButtonY = 130;     // its centre, from the card's bottom
constexpr float kTitleFont = 54;
constexpr float kTextFont = 40;

template <class State>
struct Frame {
  State& state;
  tp::Node& card;
};

template <class State>
Frame<State> BuildFrame(tp::Node& main, const std::string& name, float cardHeight) {
  const PopupShell shell = BuildPopupShell(main, name, {L::kCardWidth, cardHeight});
  return {AddPopupState<State>(shell), *shell.card};
}

// A text placed by its centre on the card, measured from the card's top.
tp::Text& CardText(tp::Node& card, const std::string& name, float fromTop, float cardHeight,
                   tp::Vec2 size, float fontSize, tp::Color color, bool bold) {
  tp::Node& node = Place(card, name, {L::kCardWidth / 2, cardHeight - fromTop}, size);
  tp::Text& text = Label(node, "", fontSize, color);
  text.bold = bold;
  return text;
}

tp::Vec2 TopRight(float cardHeight) {
  return {L::kCardWidth - kMargin - L::kCornerButton / 2, cardHeight - kMargin - L::kCornerButton / 2};
}
tp::Vec2 TopLeft(float cardHeight) {
  return {kMargin + L::kCornerButton / 2, cardHeight - kMargin - L::kCornerButton / 2};
}

tp::Button& CornerButton(tp::Node& card, const std::string& name, tp::Vec2 at, const std::string& icon,
                         const std::string& handler, std::function<void()> action) {
  ButtonLook look = IconLook(icon);
  look.shadow = false;
  look.shrink = true;
  return MakeButton(card, name, at, {L::kCornerButton, L::kCornerButton}, look, handler, std::move(action));
}

tp::Button& MainButton(tp::Node& card, const std::string& name, const std::string& text,
                       const std::string& handler, std::function<void()> action) {
  return MakeButton(card, name, {L::kCardWidth / 2, kMainButtonY}, kMainButton, PrimaryLook(text), handler,
                    std::move(action));
}

}  // namespace

StateSmallPopup& BuildSmallPopup(tp::Node& main) {
  constexpr float h = L::kInfoHeight;
  auto [state, card] = BuildFrame<StateSmallPopup>(main, "SMALLPOPUP", h);
  state.title = &CardText(card, "Title", 110, h, {760, 80}, kTitleFont, palette::kInk, true);
  state.content = &CardText(card, "Content", 305, h, {760, 290}, kTextFont, palette::kInkSoft, false);
  MainButton(card, "OK", "OK", "StateSmallPopup.OnOKClicked", [s = &state] { s->OnOKClicked(); });
  return state;
}

StateRating& BuildRatingPopup(tp::Node& main) {
  constexpr float h = L::kRatingHeight;
  auto [state, card] = BuildFrame<StateRating>(main, "RATING", h);
  // Five stars in a row, the middle one raised and larger.
  constexpr float kStarSide[] = {92, 112, 140, 112, 92};
  constexpr float kStarX[] = {220, 330, 440, 550, 660};
  constexpr float kStarRise[] = {0, 14, 30, 14, 0};
  for (int i = 0; i < 5; ++i) {
    tp::Node& star = Place(card, "Star" + std::to_string(i), {kStarX[i] + 0.0f, h - 190 + kStarRise[i]},
                           {kStarSide[i], kStarSide[i]});
    Icon(star, "star.svg");
  }
  CardText(card, "Title", 330, h, {760, 80}, kTitleFont, palette::kInk, true).text = "Enjoying Tessaplot?";
  CardText(card, "Content", 470, h, {720, 170}, kTextFont, palette::kInkSoft, false).text =
      "A few stars in the store help other puzzle fans find the game.";
  CornerButton(card, "Close", TopRight(h), "close.svg", "StateRating.OnCloseClicked",
               [s = &state] { s->OnCloseClicked(); });
  MainButton(card, "Rate", "Rate the game", "StateRating.OnRatingClicked", [s = &state] { s->OnRatingClicked(); });
  return state;
}

ReplayConfirm& BuildReplayConfirm(tp::Node& main) {
  constexpr float h = L::kReplayHeight;
  auto [state, card] = BuildFrame<ReplayConfirm>(main, "REPLAYCONFIRM", h);
  state.LevelIndex = &CardText(card, "LevelIndex", 84, h, {520, 80}, kTitleFont, palette::kInk, true);
  CornerButton(card, "Back", TopLeft(h), "back.svg", "ReplayConfirm.OnBackClick", [s = &state] { s->OnBackClick(); });
  CornerButton(card, "Share", TopRight(h), "share.svg", "ReplayConfirm.OnShareClick",
               [s = &state] { s->OnShareClick(); });

  // The picture on a soft tile; the preview inside keeps the picture's shape.
  constexpr float kPreviewTop = 200, kTile = L::kPreviewSide + 40;
  const tp::Vec2 previewCentre{L::kCardWidth / 2, h - kPreviewTop - kTile / 2};
  Card(Place(card, "PreviewTile", previewCentre, {kTile, kTile}), palette::kPaper).raycastTarget = false;
  tp::Node& preview = Place(card, "Preview", previewCentre, {L::kPreviewSide, L::kPreviewSide});
  state.Result = &preview.Add<tp::RawImage>();
  state.Result->raycastTarget = false;
  state.PreviewIamgeRectTransform = &preview.rect();

  const float below = kPreviewTop + kTile;
  state.Name = &CardText(card, "Name", below + 70, h, {780, 70}, 46, palette::kInk, true);
  state.Name->wrap = false;
  state.LevelSize = &CardText(card, "LevelSize", below + 136, h, {400, 56}, 36, palette::kInkSoft, false);
  MainButton(card, "Replay", "Play again", "ReplayConfirm.OnReplayClick", [s = &state] { s->OnReplayClick(); });
  return state;
}

StateNotification& BuildNotificationPopup(tp::Node& main) {
  constexpr float h = L::kNoticeHeight;
  auto [state, card] = BuildFrame<StateNotification>(main, "NOTIFICATION", h);
  CardText(card, "Title", 110, h, {600, 80}, kTitleFont, palette::kInk, true).text = "Good to know";
  state.Content = &CardText(card, "Content", 280, h, {720, 200}, kTextFont, palette::kInkSoft, false);
  state.Content->text = "New picture packs arrive from time to time.";
  CornerButton(card, "Close", TopRight(h), "close.svg", "StateNotification.OnCloseClicked",
               [s = &state] { s->OnCloseClicked(); });
  MainButton(card, "OK", "OK", "StateNotification.OnOKClicked", [s = &state] { s->OnOKClicked(); });
  return state;
}

}  // namespace design
