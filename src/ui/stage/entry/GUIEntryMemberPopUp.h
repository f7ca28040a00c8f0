#pragma once
// The companion picker's body: the invitable members not yet in the entry,
// then the empty choice, opening at once upward or downward from the clicked
// companion slot; the choice goes into that slot of the visible stage entry
// window and the picker closes.

#include <any>

#include <boost/describe/class.hpp>

#include "engine/Math.h"
#include "engine/widgets/Widget.h"
#include "net/protocol/GStageEntryMember.h"
#include "ui/framework/GUIWndBase.h"

class GUISlotMemberSelecter;

class GUIEntryMemberPopUp : public GUIWndBase {
 public:
  // The base's Show() stays callable beside this overload.
  using GUIWndBase::Show;
  engine::Ref<GUISlotMemberSelecter> m_Member;
  engine::Ref<engine::Widget> m_BG;
  engine::Ref<engine::Widget> m_BGDown;
  engine::Ref<engine::GameObject> m_MainPos;
  BOOST_DESCRIBE_CLASS(GUIEntryMemberPopUp, (), (m_Member, m_BG, m_BGDown, m_MainPos), (), ())

  int m_ClickIdx = -1;

  void onClose() override;
  void Show(const engine::Vector3& position, const GStageEntryMember* member, int idx, bool isMoveUp);
  void OnClick();
  void Hide() {}
  void End() {}
  void OnSelectMember() {}
};
