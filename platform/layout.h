#pragma once
// The layout step of a frame: aspect-ratio keepers and layout groups place their rectangles,
// and components hear about rectangles whose size changed.

namespace tp {

class Node;

class Layout {
 public:
  // Lays out the active part of a tree, parents before children.
  static void Run(Node& root);

 private:
  // True when the subtree is settled after the visit.
  static bool Visit(Node& node);
};

}  // namespace tp
