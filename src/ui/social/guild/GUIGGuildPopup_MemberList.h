#pragma once
// The management window's member-list popup in one of its four list types:
// the join applications, the members that may be expelled (ordinary members),
// the vice-master list (all but the master) and the hand-over list (vice
// masters), in the server's order. While open it redraws on every guild
// refresh.

#include <boost/describe/class.hpp>

#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "net/protocol/GGuildMemberInfo.h"
#include "ui/social/guild/GUIGGuildMemberListSlot.h"
#include "ui/social/guild/GUIGuildSub_Base.h"

class GUIKavraFont;
class GUIScrollView;

class GUIGGuildPopup_MemberList : public GUIGuildSub_Base {
 public:
  using GType_GuildList = GUIGGuildMemberListSlot::GType_GuildList;

  engine::Ref<GUIKavraFont> Title;
  engine::Ref<GUIKavraFont> SubTitle;
  engine::Ref<GUIKavraFont> Count;
  engine::Ref<GUIScrollView> m_ScrollView;
  BOOST_DESCRIBE_CLASS(GUIGGuildPopup_MemberList, (GUIGuildSub_Base), (Title, SubTitle, Count, m_ScrollView), (),
                       ())

  std::vector<GGuildMemberInfo> m_Data;
  GType_GuildList m_Category = GType_GuildList::GuildMain;

  void Show(const ObjectArray& param) override { GUIGuildSub_Base::Show(param); }
  void Close() override;
  void RefreshWindow() override { Begin(m_Category); }

  void Begin(GType_GuildList type);
  void SetTitleText();
  void SetDataProcessing();

 private:
  engine::Action RefreshDelegate() { return engine::Action::Bind(this, &GUIGGuildPopup_MemberList::RefreshWindowAction); }
  void RefreshWindowAction() { RefreshWindow(); }
};
