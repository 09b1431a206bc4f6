#pragma once
// The daily puzzle's pieces: its manager and the "Daily puzzle" card, the first card on pack
// selection, of a pack card's size and look: a calendar leaf with today's date where a pack shows
// its cover, the title below, and along the bottom the run of days and the prize (or a tick).

namespace tp {
class Node;
}

namespace design {

// The manager under `managers`, and the card as the first child of the pack cards' container.
void BuildDailyPuzzle(tp::Node& managers, tp::Node& packCards);

}  // namespace design
