#pragma once
// A member row of another guild's information popup: icon, grade and name.

#include <boost/describe/class.hpp>

#include <optional>

#include "engine/Object.h"
#include "net/protocol/GGuildMemberInfo.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

class GUIKavraFont;
class GUIMsnUserIcon;

class GUIGuildMemberSlotBase : public GUIScrollViewItemBase {
 public:
  engine::Ref<GUIMsnUserIcon> UserIcon;
  engine::Ref<GUIKavraFont> Position;
  engine::Ref<GUIKavraFont> PlayerName;
  BOOST_DESCRIBE_CLASS(GUIGuildMemberSlotBase, (), (UserIcon, Position, PlayerName), (), ())

  std::optional<GGuildMemberInfo> m_Data;

  // Rows are filled only through SetInfo.
  void SetValue(const ObjectArray& Param) override;
  void OnFree() override;
  void SetInfo(const GGuildMemberInfo* data);
  void ResetUI();
};
