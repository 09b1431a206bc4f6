#include "platform/sdl/changed_areas.h"

#include <algorithm>
#include <cstdint>

namespace tp::sdl {

namespace {

// Beyond this many added and removed commands, telling the change apart costs more than it saves.
constexpr int kMaxEdits = 400;
// More separate rectangles than this are joined into one box at once.
constexpr size_t kMaxRawAreas = 512;
// Two rectangles are joined when their box is at most this much larger than the two (pixels²).
constexpr int64_t kJoinSlack = 32 * 32;

int64_t Area(const SDL_Rect& r) { return static_cast<int64_t>(r.w) * r.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect u;
  SDL_UnionRect(&a, &b, &u);
  return u;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The commands of before[a0, a0 + n) and after[b0, b0 + m) that a fewest-edits matching leaves
// out; false when that takes more than kMaxEdits.
bool Unmatched(const DrawList& before, size_t a0, int n, const DrawList& after, size_t b0, int m,
               std::vector<size_t>& removed, std::vector<size_t>& added) {
  const int most = std::min(n + m, kMaxEdits);
  const int offset = most + 1;
  std::vector<int> furthest(2 * most + 3, 0);  // per diagonal k = x - y: the furthest x reached
  std::vector<std::vector<int>> trace;         // `furthest` before each round, to walk back
  for (int d = 0; d <= most; ++d) {
    trace.push_back(furthest);
    for (int k = -d; k <= d; k += 2) {
      const bool down = k == -d || (k != d && furthest[offset + k - 1] < furthest[offset + k + 1]);
      int x = down ? furthest[offset + k + 1] : furthest[offset + k - 1] + 1;
      int y = x - k;
      while (x < n && y < m && before.Same(a0 + x, after, b0 + y)) ++x, ++y;
      furthest[offset + k] = x;
      if (x < n || y < m) continue;
      // Walk back through the rounds: each took one command added (down) or removed (across).
      for (int back = d; back > 0; --back) {
        const std::vector<int>& prior = trace[back];
        const int kk = x - y;
        const bool wentDown = kk == -back || (kk != back && prior[offset + kk - 1] < prior[offset + kk + 1]);
        const int previousK = wentDown ? kk + 1 : kk - 1;
        const int px = prior[offset + previousK];
        const int py = px - previousK;
        if (wentDown)
          added.push_back(b0 + py);
        else
          removed.push_back(a0 + px);
        x = px, y = py;
      }
      return true;
    }
  }
  return false;
}

// Joins rectangles whose box costs little more than they do, then the cheapest pairs until at
// most kMaxChangedAreas are left.
void Join(std::vector<SDL_Rect>& areas) {
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < areas.size(); ++i)
      for (size_t j = i + 1; j < areas.size();) {
        const SDL_Rect u = Union(areas[i], areas[j]);
        if (Area(u) <= Area(areas[i]) + Area(areas[j]) + kJoinSlack) {
          areas[i] = u;
          areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
        } else {
          ++j;
        }
      }
  }
  while (areas.size() > static_cast<size_t>(kMaxChangedAreas)) {
    size_t bestI = 0, bestJ = 1;
    int64_t bestCost = INT64_MAX;
    for (size_t i = 0; i < areas.size(); ++i)
      for (size_t j = i + 1; j < areas.size(); ++j) {
        const int64_t cost = Area(Union(areas[i], areas[j])) - Area(areas[i]) - Area(areas[j]);
        if (cost < bestCost) bestCost = cost, bestI = i, bestJ = j;
      }
    areas[bestI] = Union(areas[bestI], areas[bestJ]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestJ));
  }
}

// Takes in the whole of every stretched copy an area reaches into; true when an area grew.
bool TakeInStretches(std::vector<SDL_Rect>& areas, const DrawList& after) {
  bool grew = false;
  for (const DrawCommand& c : after.commands()) {
    if (!c.Stretches()) continue;
    const SDL_Rect bounds = c.Bounds();
    if (bounds.w <= 0 || bounds.h <= 0) continue;
    for (SDL_Rect& area : areas)
      if (SDL_HasIntersection(&area, &bounds) && !Contains(area, bounds)) {
        area = Union(area, bounds);
        grew = true;
      }
  }
  return grew;
}

}  // namespace

std::vector<SDL_Rect> ChangedAreas(const DrawList& before, const DrawList& after, const SDL_Rect& output) {
  const size_t n = before.commands().size(), m = after.commands().size();
  size_t head = 0;
  while (head < n && head < m && before.Same(head, after, head)) ++head;
  size_t tail = 0;
  while (tail < n - head && tail < m - head && before.Same(n - 1 - tail, after, m - 1 - tail)) ++tail;
  std::vector<size_t> removed, added;
  if (!Unmatched(before, head, static_cast<int>(n - head - tail), after, head, static_cast<int>(m - head - tail),
                 removed, added))
    return {output};
  std::vector<SDL_Rect> areas;
  const auto mark = [&](const DrawCommand& c) {
    const SDL_Rect bounds = c.Bounds();
    SDL_Rect inside;
    if (SDL_IntersectRect(&bounds, &output, &inside)) areas.push_back(inside);
  };
  for (size_t i : removed) mark(before.commands()[i]);
  for (size_t j : added) mark(after.commands()[j]);
  if (areas.size() > kMaxRawAreas) return {output};
  Join(areas);
  while (TakeInStretches(areas, after)) Join(areas);
  for (SDL_Rect& area : areas) SDL_IntersectRect(&area, &output, &area);
  return areas;
}

}  // namespace tp::sdl
