#pragma once
// The game's standard button: a rounded card face with a faint drop shadow, a label and/or an
// icon, the press feel (the face sinks or shrinks, a click and a light haptic), the shadow lifting
// while held, and a faded look while the button is not interactable.
//
//   tp::Button& ok = design::MakeButton(card, "Next", {440, 110}, {520, 140},
//                                       design::PrimaryLook("Next"), "StateLevelComplete.OnNextClicked",
//                                       [&state] { state.OnNextClicked(); });
//   design::ButtonLabel(ok)->text = "Claim 100";
//   ok.interactable = false;  // fades to 45 % until turned on again

#include <functional>
#include <string>

#include "design/palette.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/node.h"
#include "platform/ui.h"

namespace design {

// How a button looks and feels.
struct ButtonLook {
  tp::Color face = palette::kCard;
  tp::Color ink = palette::kInk;  // the label
  std::string text;               // sentence case; empty: no label
  std::string icon;               // a file of assets/icons; empty: no icon
  tp::Color iconTint = tp::Color::White();  // icons are drawn in the game's ink already
  float fontSize = 0.0f;          // 0: from the button's height
  bool shrink = false;            // the face shrinks to 0.9 while held instead of sinking
  bool shadow = true;             // a faint drop shadow under the face
};

// Ready-made looks of the visual language.
ButtonLook PrimaryLook(const std::string& text);    // accent face, white label: the screen's main action
ButtonLook SecondaryLook(const std::string& text);  // white face, ink label
ButtonLook IconLook(const std::string& icon);       // white face, an icon (square controls)
ButtonLook LinkLook(const std::string& text);       // accent label on the card it sits on, no shadow

// A button placed by its centre in `parent` (units from the parent's lower-left corner), bound to
// a named handler the harness `press` finds. The node it returns is the button's; the face, which
// moves while held, is ButtonFace: put anything that should move with it there.
tp::Button& MakeButton(tp::Node& parent, const std::string& name, tp::Vec2 center, tp::Vec2 size,
                       const ButtonLook& look, const std::string& handlerName, std::function<void()> action);

// Every button takes touches over at least this many units each way (44 CSS pixels on a
// 360-wide phone), even where its face is drawn smaller.
inline constexpr float kMinTouchSide = 132.0f;
// Gives a button smaller than that an invisible touch area around its centre.
void EnsureTouchArea(tp::Button& button);
// The rectangle a button takes touches on, in world units: its own, grown by its touch area.
tp::Rect TouchRect(const tp::Button& button);

// Parts of a button made by MakeButton (nullptr when it has none).
tp::Node& ButtonFace(tp::Button& button);
tp::Image& ButtonFaceImage(tp::Button& button);
tp::Text* ButtonLabel(tp::Button& button);
tp::Image* ButtonIcon(tp::Button& button);

}  // namespace design
