#pragma once
// The right panel of the stage entry window: one tab per difficulty the open
// field's area offers, with the player's star score of its field; a tab is
// open when it is the first or the tab before it has at least one star. The
// selected difficulty's suggested level and power, concept and guide texts,
// reward icons and VP cost, and the start: VP and raid checks, then the ready
// request (STAGE_ENTRY_READY) with the party entry popup on the server's
// update.

#include <any>
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/ObjectArray.h"
#include "engine/Component.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"

class DBC_Field;
class DBC_Npc;
class DBC_Npc_Portal;
class GUIActiveMgr;
class GUIMenuTap_Manager;
namespace engine {
class Grid;
}

class GUISelectLvRight : public engine::Behaviour {
 public:
  static constexpr int MOB_SLOTCNT = 6;

  engine::Ref<GUIKavraFont> m_LvSuggest;
  engine::Ref<GUIKavraFont> m_BPSuggest;
  engine::Ref<GUIKavraFont> m_GuidName;
  engine::Ref<GUIKavraFont> m_GuidScript;
  engine::Ref<GUIMenuTap_Manager> m_MenuTap;
  engine::Ref<GUIKavraFont> m_ReqVP;
  engine::Ref<GUIKavraFont> m_ReqAtt;
  engine::Ref<GUIKavraFont> m_ReqMessage;
  engine::Ref<GUIActiveMgr> m_StartBtnCtrl;
  engine::Ref<engine::Grid> m_MobGrid;
  engine::Ref<engine::GameObject> m_RewardDummy;
  BOOST_DESCRIBE_CLASS(GUISelectLvRight, (),
                       (m_LvSuggest, m_BPSuggest, m_GuidName, m_GuidScript, m_MenuTap, m_ReqVP, m_ReqAtt, m_ReqMessage,
                        m_StartBtnCtrl, m_MobGrid, m_RewardDummy),
                       (), ())

  std::shared_ptr<ObjectArray> m_MenuTapData = std::make_shared<ObjectArray>();
  bool m_IsCanStart = false;
  const DBC_Field* m_Field = nullptr;
  // The monster ids of the last UpdateMonster and their faces in m_MobGrid.
  std::vector<std::any> m_MobLists;
  GUIPrefab_Ctrl m_MobUICtrl;
  int m_SlotsIndex = -1;
  std::vector<int> m_RewardList;
  const DBC_Npc_Portal* Portal = nullptr;
  const DBC_Npc* Npc = nullptr;

  void Initialize(const DBC_Npc* npc, Type_DifficultyBattle level);
  void Initialize(const DBC_Npc_Portal* portal, Type_DifficultyBattle level);
  void UpdateMenuTap(Type_DifficultyBattle difficulty);
  // The tab click.
  void UpdateData(int tab);
  void Accept();
  void OnAcceptFailed();
  void On_Stronger();
  // Automatic entry: the difficulty auto play chose, when the stage has it.
  void AutoSetting();
  // The texts, difficulty and rewards of the served row's field of `d`
  // (SetDataFromPotal: of the portal's field; nothing without a portal).
  void SetDataFromNpc(Type_DifficultyBattle d);
  void SetDataFromPotal(Type_DifficultyBattle d);
  // SetDataFromNpc(d), then the tabs opened on `d`; `fieldId` is not read.
  bool SetAutoLevel(int32_t fieldId, Type_DifficultyBattle d);
  // The faces of the field's guide monsters (the non-zero ids) in m_MobGrid;
  // a missing field shows none, a panel without the grid no faces.
  void UpdateMonster(const DBC_Field* field);
  void CallPopUpUI();
  void End();
  // The star score of a field: its clear record's score, 0 without one.
  static int StarScore(int32_t fieldId);

 private:
  int32_t FieldOf(Type_DifficultyBattle d) const;
  void SetDataFromField(int32_t fieldId, Type_DifficultyBattle d);
  void SetTexts(const DBC_Field& field);
  void SetMob_Reward(const DBC_Field* field);
  void FreeRewards();
};
