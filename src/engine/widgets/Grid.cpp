/*
 * Reposition fetches the ordered children, places each by a running cell index, shifts them all
 * for the pivot and then calls onReposition. It runs at Start, on a direct call, and in Update
 * when repositionNow is set.
 */
#include "engine/widgets/Grid.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/LayoutChildren.h"

namespace engine {

std::vector<Transform*> Grid::GetChildList() const {
  return LayoutChildren::List(transform(), hideInactive, sorting, onCustomSort);
}

void Grid::Reposition() {
  // Cleared first, so that a request made by the callback survives until the next update.
  repositionNow = false;
  std::vector<Transform*> list = GetChildList();
  // x counts cells within a line and y counts lines. With maxPerLine 3 and 200-unit cells, the
  // sixth child has x 2 and y 1: (400, -200) when Horizontal, (200, -400) when Vertical.
  int x = 0, y = 0, maxX = 0, maxY = 0;
  for (Transform* c : list) {
    Vector3 p = c->localPosition();
    if (arrangement == GridArrangement::CellSnap) {
      // A width of 200 moves 290 to 200; a zero size leaves that axis alone and avoids dividing by
      // zero.
      if (cellWidth > 0) p.x = std::round(p.x / cellWidth) * cellWidth;
      if (cellHeight > 0) p.y = std::round(p.y / cellHeight) * cellHeight;
    } else if (arrangement == GridArrangement::Horizontal) {
      p = {cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), p.z};
    } else {
      p = {cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), p.z};
    }
    c->SetLocalPosition(p);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
    if (++x >= maxPerLine && maxPerLine > 0) {
      x = 0;
      ++y;
    }
  }
  if (pivot != Pivot::TopLeft && arrangement != GridArrangement::CellSnap) {
    Vector2 po = Widget::PivotOffset(pivot);
    float cols = static_cast<float>(arrangement == GridArrangement::Horizontal ? maxX : maxY);
    float rows = static_cast<float>(arrangement == GridArrangement::Horizontal ? maxY : maxX);
    float fx = Mathf::LerpUnclamped(0.0f, cols * cellWidth, po.x);
    float fy = Mathf::LerpUnclamped(-rows * cellHeight, 0.0f, po.y);
    LayoutChildren::Shift(list, -fx, -fy);
  }
  if (onReposition) {
    // Calls a copy, so the callback may replace or clear onReposition while it runs.
    auto callback = onReposition;
    callback();
  }
}

void Grid::Start() { Reposition(); }

void Grid::Update() {
  if (repositionNow) Reposition();
}

}  // namespace engine
