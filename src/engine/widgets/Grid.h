#pragma once
// Lays its children out in cells of cellWidth x cellHeight: along x
// (Horizontal) or down y (Vertical), starting a new line after maxPerLine
// cells (0: one line), or snapped to the nearest cell (CellSnap). The first
// cell sits at the object's origin with the TopLeft pivot; another pivot puts
// that point of the whole grid there. Children in sibling order (or sorted by
// name or position); inactive ones are left out with hideInactive.
// Reposition() lays out at once; repositionNow does it in the next update.

#include <boost/describe/class.hpp>

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineEnum.h"
#include "engine/widgets/Widget.h"

namespace engine {

#define ENGINE_GRID_ARRANGEMENT_VALUES(X) \
  X(Horizontal, 0)                        \
  X(Vertical, 1)                          \
  X(CellSnap, 2)
ENGINE_ENUM(GridArrangement, int, ENGINE_GRID_ARRANGEMENT_VALUES)
#define ENGINE_GRID_SORTING_VALUES(X) \
  X(None, 0)                          \
  X(Alphabetic, 1)                    \
  X(Horizontal, 2)                    \
  X(Vertical, 3)                      \
  X(Custom, 4)
ENGINE_ENUM(GridSorting, int, ENGINE_GRID_SORTING_VALUES)

class Grid : public Behaviour {
 public:
  GridArrangement arrangement = GridArrangement::Horizontal;
  GridSorting sorting = GridSorting::None;
  Pivot pivot = Pivot::TopLeft;
  int maxPerLine = 0;
  float cellWidth = 200.0f;
  float cellHeight = 200.0f;
  bool hideInactive = false;
  bool repositionNow = false;
  BOOST_DESCRIBE_CLASS(Grid, (),
                       (arrangement, sorting, pivot, maxPerLine, cellWidth, cellHeight, hideInactive, repositionNow),
                       (), ())

  std::function<bool(Transform*, Transform*)> onCustomSort;  // "a before b"
  std::function<void()> onReposition;

  // The children that take part, in layout order.
  std::vector<Transform*> GetChildList() const;
  void Reposition();

  void Start() override;
  void Update() override;
};

}  // namespace engine
