#pragma once
// The buttons a script can reach: what `press` taps and what the snapshot's "buttons" lists, found
// the same way for both so that a listed button is one `press` can tap.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tp {

class Button;
class Scene;

// Shown buttons a tap at their centre reaches, the one drawn on top first. With a handler, only
// the buttons bound to it; `anyShown` tells whether any such button was shown at all.
std::vector<Button*> ReachableButtons(Scene& scene, const std::string& handler, bool& anyShown);
std::vector<Button*> ReachableButtons(Scene& scene);

// Sorts buttons in reading order of their centres on screen: top to bottom, then left to right.
void SortInReadingOrder(std::vector<Button*>& buttons);

// The snapshot's "buttons": every reachable button in reading order, one entry per handler it is
// bound to, with its centre in script coordinates (top-left origin, design units).
nlohmann::json ButtonsSnapshot(Scene& scene);

}  // namespace tp
