#include "play/stroke_marker.h"

#include <string>

#include "platform/node.h"
#include "platform/rect_transform.h"
#include "platform/ui.h"
#include "play/game_controller.h"
#include "puzzle/grid.h"

void StrokeMarker::RemapReferences(const tp::CloneMap& map) {
  map.Remap(grid);
  map.Remap(controller);
  map.Remap(columnBand);
  map.Remap(rowBand);
  map.Remap(lengthTag);
  map.Remap(lengthText);
}

void StrokeMarker::Update() {
  const bool shown = grid != nullptr && controller != nullptr && controller->IsStrokeDown() && grid->size.x > 0 &&
                     grid->size.y > 0 && grid->HasCell(controller->StrokeEnd());
  Show(shown);
  if (shown) Place();
}

void StrokeMarker::Show(bool shown) {
  for (tp::RectTransform* part : {columnBand, rowBand, lengthTag})
    if (part != nullptr && part->node().activeSelf() != shown) part->node().SetActive(shown);
}

void StrokeMarker::Place() {
  const tp::Vec2i touched = controller->StrokeEnd();
  const float w = static_cast<float>(grid->size.x), h = static_cast<float>(grid->size.y);
  const float left = static_cast<float>(touched.x) / w, right = static_cast<float>(touched.x + 1) / w;
  // Rows count from the top; the rectangle's anchors from the bottom.
  const float top = 1.0f - static_cast<float>(touched.y) / h, bottom = 1.0f - static_cast<float>(touched.y + 1) / h;
  if (columnBand != nullptr) {
    columnBand->anchorMin = {left, 0.0f};
    columnBand->anchorMax = {right, 1.0f};
  }
  if (rowBand != nullptr) {
    rowBand->anchorMin = {0.0f, bottom};
    rowBand->anchorMax = {1.0f, top};
  }
  if (lengthTag != nullptr) {
    lengthTag->anchorMin = lengthTag->anchorMax = {(left + right) / 2, top};
    lengthTag->anchoredPosition = {0.0f, tagLift + lengthTag->sizeDelta.y / 2};
  }
  if (lengthText != nullptr) lengthText->text = std::to_string(controller->StrokeLength());
}
