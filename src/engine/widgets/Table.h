#pragma once
// Lays its children out in a table of `columns` columns (0: one row), each
// child at the top left of its cell (its widgets' bounds), columns as wide as
// their widest child and rows as high as their highest, with `padding` around
// every cell; rows go down (or up). A pivot other than TopLeft puts that point
// of the whole table at the object's origin.

#include <boost/describe/class.hpp>

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/EngineEnum.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Widget.h"

namespace engine {

#define ENGINE_TABLE_DIRECTION_VALUES(X) \
  X(Down, 0)                             \
  X(Up, 1)
ENGINE_ENUM(TableDirection, int, ENGINE_TABLE_DIRECTION_VALUES)

class Table : public Behaviour {
 public:
  int columns = 0;
  TableDirection direction = TableDirection::Down;
  GridSorting sorting = GridSorting::None;
  Pivot pivot = Pivot::TopLeft;
  Vector2 padding;
  bool hideInactive = true;
  bool repositionNow = false;
  BOOST_DESCRIBE_CLASS(Table, (), (columns, direction, sorting, pivot, padding, hideInactive, repositionNow), (), ())

  std::function<void()> onReposition;

  std::vector<Transform*> GetChildList() const;
  void Reposition();

  void Start() override;
  void Update() override;
};

}  // namespace engine
