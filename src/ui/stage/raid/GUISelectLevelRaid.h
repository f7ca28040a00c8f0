#pragma once
// The raid entry's body: only the left panel (the raid NPC and the
// companions). Shown with { raid NPC id, field id }; start checks the VP and
// sends the ready request, and the server's update opens the party entry
// popup.

#include <boost/describe/class.hpp>

#include "ui/framework/GUIWndBase.h"

class DBC_Field;
class DBC_Npc;
struct GStageEntryMember;
class GUISelectLvLeft;

class GUISelectLevelRaid : public GUIWndBase {
 public:
  engine::Ref<GUISelectLvLeft> m_Left;
  engine::Ref<engine::GameObject> ChatPosition;
  BOOST_DESCRIBE_CLASS(GUISelectLevelRaid, (), (m_Left, ChatPosition), (), ())

  const DBC_Npc* Npc = nullptr;
  const DBC_Field* Field = nullptr;

  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void Accept();
  bool IsCostEnough() const;
  void CallPopUpUI();
  void On_Back() { CloseWindow(false); }
  void ChangeMemberData(const GStageEntryMember* data, int idx);
};
