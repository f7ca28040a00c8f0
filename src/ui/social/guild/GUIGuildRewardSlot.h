#pragma once
// A row of the attendance rewards: the attendances needed, the two reward
// items by name and amount, and the icon of the first (a medium item slot
// from the pool, held until the row goes back to its list's pool).

#include <boost/describe/class.hpp>

#include "engine/Object.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

class DBC_Guild_AttendanceReward;
class GUIItemSlot;
class GUIKavraFont;

class GUIGuildRewardSlot : public GUIScrollViewItemBase {
 public:
  engine::Ref<engine::GameObject> ItemIconPos;
  engine::Ref<GUIKavraFont> Title;
  engine::Ref<GUIKavraFont> Contents;
  BOOST_DESCRIBE_CLASS(GUIGuildRewardSlot, (), (ItemIconPos, Title, Contents), (), ())

  engine::Ref<GUIItemSlot> ItemIcon;

  void SetValue(const ObjectArray&) override {}
  void OnFree() override;
  void SetInfo(const DBC_Guild_AttendanceReward* data);
};
