/*
 * Measures the children, then places them in row-major order. Reposition first collects each
 * child's bounds, takes the widest per column and the highest per row, and only then sets
 * positions, as a cell's place depends on the sizes before it. Start runs it once; later runs come
 * from direct calls or from Update when repositionNow is set.
 */
#include "engine/widgets/Table.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/LayoutChildren.h"

namespace engine {

std::vector<Transform*> Table::GetChildList() const {
  return LayoutChildren::List(transform(), hideInactive, sorting);
}

void Table::Reposition() {
  // Cleared first, so a request made by the onReposition callback survives until the next Update.
  repositionNow = false;
  std::vector<Transform*> list = GetChildList();
  const size_t cols = columns > 0 ? static_cast<size_t>(columns) : std::max<size_t>(1, list.size());
  // Rounds up, so a partly filled last row counts: 7 children in 3 columns make 3 rows.
  const size_t rows = list.empty() ? 0 : (list.size() + cols - 1) / cols;
  std::vector<Bounds> bounds;
  for (Transform* c : list) bounds.push_back(Widget::CalculateRelativeBounds(c, c, !hideInactive));
  std::vector<float> colWidth(cols, 0.0f), rowHeight(rows, 0.0f);
  for (size_t i = 0; i < list.size(); ++i) {
    colWidth[i % cols] = std::max(colWidth[i % cols], bounds[i].size().x);
    rowHeight[i / cols] = std::max(rowHeight[i / cols], bounds[i].size().y);
  }
  float totalW = 0, totalH = 0;
  for (float w : colWidth) totalW += w + padding.x * 2;
  for (float h : rowHeight) totalH += h + padding.y * 2;
  const float sign = direction == TableDirection::Down ? -1.0f : 1.0f;
  float y = 0;
  for (size_t r = 0; r < rows; ++r) {
    float x = 0;
    for (size_t c = 0; c < cols; ++c) {
      size_t i = r * cols + c;
      if (i >= list.size()) break;
      const Bounds& b = bounds[i];
      Vector3 p = list[i]->localPosition();
      // The child's box starts at the cell's corner inside the padding.
      float left = x + padding.x, edge = y + sign * padding.y;
      // The bounds are relative to the child's origin: with a left side at -20 and a cell starting
      // at 5, the origin goes to 25.
      p.x = left - b.min().x;
      p.y = direction == TableDirection::Down ? edge - b.max().y : edge - b.min().y;
      list[i]->SetLocalPosition(p);
      x += colWidth[c] + padding.x * 2;
    }
    y += sign * (rowHeight[r] + padding.y * 2);
  }
  if (pivot != Pivot::TopLeft) {
    Vector2 po = Widget::PivotOffset(pivot);
    float fx = po.x * totalW;
    // A table going down spans 0 to -totalH. At height 200 and po.y 0.5, fy is -100, and shifting
    // by +100 centres it on the origin.
    float fy = direction == TableDirection::Down ? (po.y - 1.0f) * totalH : po.y * totalH;
    LayoutChildren::Shift(list, -fx, -fy);
  }
  if (onReposition) {
    auto callback = onReposition;
    callback();
  }
}

void Table::Start() { Reposition(); }

void Table::Update() {
  if (repositionNow) Reposition();
}

}  // namespace engine
