#pragma once
// The stage entry window's body: opened with a StageEntryArgs record (Begin)
// or by a show's list { NPC or portal row, isAuto, autoWaitTime, difficulty,
// isFixedLv, entry mode } (all but the row may be missing). It prepares the lobby's leader record for the NPC or the portal,
// draws both panels on the requested difficulty and, for an automatic entry,
// takes auto play's difficulty, sends the ready request at once and the start
// request autoWaitTime seconds after the server's update, unless stopped.

#include <boost/describe/class.hpp>

#include <optional>

#include "engine/Routine.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "startup/eModeType.h"
#include "ui/framework/GUIWndBase.h"
#include "world/GWorldWindows.h"

class DBC_Npc;
class DBC_Npc_Portal;
struct GStageEntryMember;
class GUISelectLvLeft;
class GUISelectLvRight;
class GUIStageEnterReward;

class GUISelectLevel : public GUIWndBase {
 public:
  static constexpr float kStoppedWait = 100000000.0f;

  engine::Ref<GUISelectLvLeft> m_Left;
  engine::Ref<GUISelectLvRight> m_Right;
  // Optional: the stage-entry reward of the NPC's open field.
  engine::Ref<GUIStageEnterReward> m_EnterReward;
  engine::Ref<engine::GameObject> ChatPosition;
  BOOST_DESCRIBE_CLASS(GUISelectLevel, (), (m_Left, m_Right, m_EnterReward, ChatPosition), (), ())

  bool m_AutoStop = false;
  float m_AutoWaitTime = 0;
  engine::Coroutine m_AutoEntry;
  const DBC_Npc_Portal* Potal = nullptr;
  const DBC_Npc* Npc = nullptr;

  void onShow(const ObjectArray& Param) override;
  // The next show draws `args` in the place of its list's (the entry
  // window's typed show).
  void ShowWith(const StageEntryArgs& args, eModeType mode = eModeType::BattleField) {
    m_ShowWith = args;
    m_ShowMode = mode;
  }
  void onClose() override;
  void Initialize(const DBC_Npc* npc, bool isAuto, float autoWaitTime, Type_DifficultyBattle level, bool isFixedLv,
                  eModeType mode);
  void Initialize(const DBC_Npc_Portal* portal, bool isAuto, float autoWaitTime, Type_DifficultyBattle level,
                  bool isFixedLv, eModeType mode);
  void AutoEntryStop();
  void ChangeMemberData(const GStageEntryMember* data, int idx);
  void MemberChangedbyGroup();
  void On_Back();
  void On_DataChange() {}
  void AutoReadyRecv();
  bool IsAutoEntryWaiting() const { return m_AutoEntry && !m_AutoEntry.IsDone(); }

 private:
  void Begin(const StageEntryArgs& args, eModeType mode);
  void AutoEntry();
  engine::Routine AutoEntryField();

  std::optional<StageEntryArgs> m_ShowWith;
  eModeType m_ShowMode = eModeType::BattleField;
};
