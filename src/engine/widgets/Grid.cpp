#include "engine/widgets/Grid.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace engine {

std::vector<Transform*> Grid::GetChildList() const {
  std::vector<Transform*> list;
  const Transform* t = transform();
  if (!t) return list;
  for (Transform* c : t->children())
    if (!c->gameObject()->IsDestroying() && (!hideInactive || c->gameObject()->activeSelf())) list.push_back(c);
  switch (sorting) {
    case GridSorting::None: break;
    case GridSorting::Alphabetic:
      std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) { return a->GetName() < b->GetName(); });
      break;
    case GridSorting::Horizontal:
      std::stable_sort(list.begin(), list.end(),
                       [](Transform* a, Transform* b) { return a->localPosition().x < b->localPosition().x; });
      break;
    case GridSorting::Vertical:
      std::stable_sort(list.begin(), list.end(),
                       [](Transform* a, Transform* b) { return a->localPosition().y > b->localPosition().y; });
      break;
    case GridSorting::Custom:
      if (onCustomSort) std::stable_sort(list.begin(), list.end(), onCustomSort);
      break;
  }
  return list;
}

void Grid::Reposition() {
  repositionNow = false;
  std::vector<Transform*> list = GetChildList();
  int x = 0, y = 0, maxX = 0, maxY = 0;
  for (Transform* c : list) {
    Vector3 p = c->localPosition();
    if (arrangement == GridArrangement::CellSnap) {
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
    for (Transform* c : list) {
      Vector3 p = c->localPosition();
      c->SetLocalPosition({p.x - fx, p.y - fy, p.z});
    }
  }
  if (onReposition) {
    auto callback = onReposition;
    callback();
  }
}

void Grid::Start() { Reposition(); }

void Grid::Update() {
  if (repositionNow) Reposition();
}

}  // namespace engine
