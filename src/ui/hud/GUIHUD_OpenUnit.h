#pragma once
// The open field's unit frames: a small frame per party member (portrait,
// name, level) and the own avatar's frame (portrait with the level, name,
// experience bar and percentage, combat point, auras). Both are bound through
// the open-field HUD's frame registry, the party frames with the member's
// party record, the avatar's with its player data.

#include <boost/describe/class.hpp>

#include <string>

#include "engine/widgets/Widget.h"
#include "ui/hud/GUIHUD_Unit.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"

class GUIGageBase;
class GUIKavraFont;

class GUIHUD_OpenUnit : public GUIHUD_Unit {
 public:
  engine::Ref<engine::Widget> m_PortraitDummy;
  BOOST_DESCRIBE_CLASS(GUIHUD_OpenUnit, (GUIHUD_Unit), (m_PortraitDummy), (), ())

  std::string m_PortraitPath;
  GUIPrefab_Ctrl m_PortraitUICtrl;
  int32_t m_CostumeId = -1;
  int32_t m_Job = -1;
  bool m_IsLeader = false;

  // The data must be the member's NDGroupMemberInfo.
  bool Initialize(const std::any& data) override;
  void Clear() override;
  bool IdCheck(uint64_t id) override { return id == m_ObjectID; }
  void OnChangeLv(int32_t val, bool isInit) override;
  void OnChangePortrait(int32_t costumeItemID, int32_t job) override;
  using GUIHUD_Unit::OnChangePortrait;
  void OnChangeLeaderIcon(bool isLeader) override;
  void OnChangeVip(int32_t) override {}
  virtual void PortraitInit();

  // Bound by the template's buttons; they do nothing.
  void OnPortrait() {}
  void OnInfomation() {}
  void OnAura() {}

 protected:
  void ShowPortrait(const ObjectArray& data);
};

class GUIHUD_OpenAvatar : public GUIHUD_OpenUnit {
 public:
  engine::Ref<GUIGageBase> m_Gage;
  engine::Ref<GUIKavraFont> m_Percent;
  engine::Ref<GUIKavraFont> m_BattlePoint;  // optional
  BOOST_DESCRIBE_CLASS(GUIHUD_OpenAvatar, (GUIHUD_OpenUnit), (m_Gage, m_Percent, m_BattlePoint), (), ())

  // The data must be the avatar's GPlayerData (boxed as its unit data).
  bool Initialize(const std::any& data) override;
  // The portrait with the level; there is no level label.
  void OnChangeLv(int32_t val, bool isInit) override;
  void OnChangeBattlePoint(int32_t val) override;
  // The value is not read: the bar and the percentage show the avatar's own experience.
  void OnChangeExp(float val) override;
  void PortraitInit() override;
};
