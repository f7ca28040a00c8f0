/*
 * Gathers the direct children of a transform that a layout should place, puts them in the
 * requested order, and moves such a group by a common offset. It keeps no state; the pointers
 * returned are borrowed from the hierarchy.
 */
#include "engine/widgets/LayoutChildren.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/Grid.h"

namespace engine {

std::vector<Transform*> LayoutChildren::List(const Transform* t, bool hideInactive, GridSorting sorting,
                                             const std::function<bool(Transform*, Transform*)>& custom) {
  std::vector<Transform*> list;
  if (!t) return list;
  for (Transform* c : t->children())
    if (!c->gameObject()->IsDestroying() && (!hideInactive || c->gameObject()->activeSelf())) list.push_back(c);
  // The sorts are stable, so children with equal names or positions keep their sibling order.
  // Custom without a function also leaves sibling order.
  switch (sorting) {
    case GridSorting::None: break;
    case GridSorting::Alphabetic:
      std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) { return a->GetName() < b->GetName(); });
      break;
    case GridSorting::Horizontal:
      std::stable_sort(list.begin(), list.end(),
                       [](Transform* a, Transform* b) { return a->localPosition().x < b->localPosition().x; });
      break;
    // Larger y comes first, so a child at 10 precedes one at -30.
    case GridSorting::Vertical:
      std::stable_sort(list.begin(), list.end(),
                       [](Transform* a, Transform* b) { return a->localPosition().y > b->localPosition().y; });
      break;
    case GridSorting::Custom:
      if (custom) std::stable_sort(list.begin(), list.end(), custom);
      break;
  }
  return list;
}

// The offset is relative to the current local positions, so a second call moves the children
// again; z is kept.
void LayoutChildren::Shift(const std::vector<Transform*>& children, float dx, float dy) {
  for (Transform* c : children) {
    Vector3 p = c->localPosition();
    c->SetLocalPosition({p.x + dx, p.y + dy, p.z});
  }
}

}  // namespace engine
