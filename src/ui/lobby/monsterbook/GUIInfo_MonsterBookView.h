#pragma once
// The detail side of the monster book: the chosen NPC as a 3D model (made
// once per NPC, kept while the same NPC is chosen again), its names, the star
// score of its stages per difficulty (tabs Normal, Hard, Hell; a difficulty
// its map area does not offer is covered), the level and combat power the
// chosen stage asks for (look 0 equal, 1 below, 2 above the player's), and
// the buttons that walk to the NPC, walk and open its stage entry, or open
// the stage entry at once.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/Object.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "ui/framework/GUIWndBase.h"

class DBC_Npc;
class GUI3dNpc;
class GUI3dUITexture;
class GUIActiveMgr;
class GUIKavraFont;
class GUIMenuTap_Manager;
class GUIMultiLabel;

class GUIInfo_MonsterBookView : public GUIWndBase {
 public:
  // The base's UpdateData() stays callable beside this overload.
  using GUIWndBase::UpdateData;
  static constexpr int MOB_SLOTCNT = 4;
  static constexpr const char* kEntryWindow = "GUIEntryCommonWindow";

  engine::Ref<GUIMenuTap_Manager> m_MenuTap;
  engine::Ref<GUI3dUITexture> m_PreviewTexture;
  engine::Ref<GUIMultiLabel> m_RequireLv;
  engine::Ref<GUIMultiLabel> m_RequireCombat;
  engine::Ref<GUIKavraFont> m_NickName;
  engine::Ref<GUIKavraFont> m_FieldName;
  engine::Ref<GUIActiveMgr> m_StartBtnCtrl;
  BOOST_DESCRIBE_CLASS(GUIInfo_MonsterBookView, (),
                       (m_MenuTap, m_PreviewTexture, m_RequireLv, m_RequireCombat, m_NickName, m_FieldName),
                       (), ())

  const DBC_Npc* m_Data = nullptr;
  bool m_IsCanStart = false;
  Type_DifficultyBattle m_PickedLv = Type_DifficultyBattle::None;
  std::vector<int> m_MenuTapData;
  engine::Ref<GUI3dNpc> m_Npc3D;

  void onInitialize() override;
  void onClose() override;

  void ShowUpdate(int32_t npcId);
  // The difficulty tabs' handler: 0 Normal, 1 Hard, 2 Hell.
  void UpdateData(int diff);
  void On_Search();
  void SearchAndEntry();
  void On_Battle();
  void OnAcceptFailed();

  // The look of a requirement against the player's value: 0 equal, 1 below, 2 above.
  static int RequirementLook(int32_t required, int32_t players);

 private:
  void RebuildTabs();
  void RemoveModel();
  bool StandsInNpcField() const;
};
