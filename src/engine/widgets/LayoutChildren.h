#pragma once
// What the layouts (Grid, Table) share: the children that take part, in their
// order, and moving them all at once.

#include <functional>
#include <vector>

namespace engine {

class Transform;
enum class GridSorting;

class LayoutChildren {
 public:
  // The children of `t` not being destroyed (with hideInactive: whose own
  // active flag is on), in sibling order, then sorted.
  static std::vector<Transform*> List(const Transform* t, bool hideInactive, GridSorting sorting,
                                      const std::function<bool(Transform*, Transform*)>& custom = nullptr);
  static void Shift(const std::vector<Transform*>& children, float dx, float dy);
};

}  // namespace engine
