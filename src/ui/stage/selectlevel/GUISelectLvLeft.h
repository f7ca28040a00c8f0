#pragma once
// The left panel of the stage entry window: the stage's names, the player and
// the two companion slots. Companions are the player's party members first,
// then the Account and GM companions saved at the last start (a GM one only
// while GM companions may join, and then the GM character of the player's
// level and that job); at most two are held: further ones are skipped. Every
// change of a slot is reflected in the lobby's leader record.

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/Component.h"
#include "engine/widgets/Widget.h"
#include "net/protocol/GStageEntryMember.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"

class DBC_Npc;
class DBC_Npc_Portal;
class GUIEntryMember;
class GUI3dNpc;
class GUI3dPortal;
class GUI3dUITexture;

class GUISelectLvLeft : public engine::Behaviour {
 public:
  static constexpr size_t kSlots = 2;

  engine::Ref<GUI3dUITexture> m_PreviewTexture;
  engine::Ref<GUIKavraFont> m_NameSub;
  engine::Ref<GUIKavraFont> m_NameMain;
  engine::Ref<GUIKavraFont> m_MemberCount;
  engine::Ref<engine::GameObject> m_Grid;
  std::vector<engine::Ref<GUIEntryMember>> m_MembersUI;
  engine::Ref<engine::Widget> m_PortraitDummy;
  engine::Ref<GUIKavraFont> m_MyName;
  engine::Ref<GUIKavraFont> m_MyType;
  bool m_IsMoveUp = true;
  BOOST_DESCRIBE_CLASS(GUISelectLvLeft, (),
                       (m_PreviewTexture, m_NameSub, m_NameMain, m_MemberCount, m_Grid, m_MembersUI, m_PortraitDummy,
                        m_MyName, m_MyType, m_IsMoveUp),
                       (), ())

  // One entry per companion slot; an empty entry is an empty slot.
  std::vector<std::optional<GStageEntryMember>> m_MemberDatas;
  std::string m_PortraitPath;
  GUIPrefab_Ctrl m_PortraitUICtrl;
  // The portal's or the NPC's model in the preview, made once, kept until End.
  engine::Ref<GUI3dPortal> m_Potal3D;
  engine::Ref<GUI3dNpc> m_Npc3D;
  const DBC_Npc_Portal* Portal = nullptr;
  const DBC_Npc* Npc = nullptr;

  void Initialize(const DBC_Npc* npc);
  void Initialize(const DBC_Npc_Portal* portal);
  void BaseMemberSetting(bool isInit);
  void AddAiMember();
  void ChangeMemberData(const GStageEntryMember* data, int idx);
  void ChangeMemberDataWithOutUpdate(const GStageEntryMember* data, int idx);
  void SetData();
  void SetMemberCount();
  void On_SelectFirstMember() { On_ClickSelectMember(0); }
  void On_SelectSecondMember() { On_ClickSelectMember(1); }
  void On_ClickSelectMember(int index);
  void End();

 private:
  void InitCommon();
};
