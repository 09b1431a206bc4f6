#include "presentation/ui_shifter.h"

#include "platform/rect_transform.h"

namespace {
ScreenArea g_screen;
}

void UIShifter::SetScreenArea(ScreenArea area) { g_screen = area; }
ScreenArea UIShifter::CurrentScreenArea() { return g_screen; }

void UIShifter::Start() {
  const float shift = g_screen.HasCutOut() ? kCutOutShift : kPlainShift;
  for (tp::RectTransform* rect : uiNeedShift)
    if (rect) rect->anchoredPosition -= tp::Vec2{0, shift};  // canvas y points up: down is minus
}

void UIShifter::RemapReferences(const tp::CloneMap& map) {
  for (auto& rect : uiNeedShift) map.Remap(rect);
}
