#pragma once
// Endless lists with few rows: the children of this object are rows of
// `itemSize` along the scroll view's axis (the scroll view on the panel above).
// Whenever the panel's clip region moves, a row that falls more than half the
// rows' span behind is moved to the other end, and reported to
// onInitializeItem(row object, wrap index = its place among the rows, real
// index = its position along the axis / itemSize, rounded). A row whose real
// index would leave minIndex..maxIndex stays where it is (unless min == max and
// equalIndicesUnlimited: no limit), and the scroll view's restriction to the
// panel is switched on so that the content cannot be dragged past the last row.
// After a pass that moved rows, onMoved is called. A pass moves each row once:
// a jump of the clip region farther than the rows' span needs more passes. With cullContent rows outside the region are
// deactivated; with hideInactive inactive rows take no part.
//
// Start sorts the rows along the axis, lines them up from the origin (down for
// a vertical list, right for a horizontal one), reports each and wraps once.
// Refresh() reports every active row again, in their order along the axis,
// without moving them.

#include <boost/describe/class.hpp>

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class Panel;
class ScrollView;
class Transform;

class WrapContent : public Behaviour {
 public:
  int itemSize = 100;
  bool cullContent = true;
  int minIndex = 0;
  int maxIndex = 0;
  bool hideInactive = false;
  BOOST_DESCRIBE_CLASS(WrapContent, (), (itemSize, cullContent, minIndex, maxIndex, hideInactive), (), ())

  // Equal minimum and maximum indices mean no limit; false limits to that one.
  bool equalIndicesUnlimited = true;
  std::function<void(GameObject* go, int wrapIndex, int realIndex)> onInitializeItem;
  std::function<void(WrapContent* wrap)> onMoved;

  bool horizontal() const { return m_horizontal; }
  // Lines the rows up along the axis in their current order by position / name.
  void SortBasedOnScrollMovement();
  void SortAlphabetically();
  // One wrapping pass (done on every move of the clip region); true when it
  // moved a row.
  bool Wrap();
  void Refresh();
  const std::vector<Ref<Transform>>& rows() const { return m_children; }

  void Start() override;
  void OnDestroy() override;

 private:
  bool CacheScrollView();
  void Collect();
  void SortAlongAxis(std::vector<Ref<Transform>>& rows) const;
  void ResetChildPositions();
  void UpdateItem(Transform* item, int index);
  void OnClipMove(Panel* panel);

  Ref<Panel> m_panel;
  Ref<ScrollView> m_scroll;
  bool m_horizontal = false;
  bool m_hooked = false;
  std::vector<Ref<Transform>> m_children;
};

}  // namespace engine
