#pragma once
// Which node a canvas point falls on: canvases from the highest sorting order down, children
// from last to first, and nothing inside an opacity group that lets hits through.

#include <vector>

#include "platform/geometry.h"

namespace tp {

class Node;
class Canvas;

// The enabled, active canvases of the current scene in hit order (topmost first).
std::vector<Canvas*> CanvasesTopFirst(Node& root);
// In drawing order (bottom first).
std::vector<Canvas*> CanvasesBottomFirst(Node& root);

Node* HitTestScene(Node& root, Vec2 canvasPoint);

// Whether the opacity groups above a node let it catch hits.
bool GroupsBlockRaycasts(const Node& node);
// Product of the opacity groups' alpha above (and on) a node.
float GroupAlpha(const Node& node);

}  // namespace tp
