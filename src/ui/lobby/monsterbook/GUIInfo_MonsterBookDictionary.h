#pragma once
// The list side of the monster book: a paged row of open-field tabs and the
// recycling list of the chosen field's NPCs. Each showing starts again from
// the player's current open field (or the first one) and its first NPC, which
// the detail part shows; a tab or a row chooses another.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/Object.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/lobby/monsterbook/GInfo_MonsterBookData.h"

class GUIInfo_MonsterBookView;
class GUIMenuTapChange_Manager;
class GUIScrollView;

class GUIInfo_MonsterBookDictionary : public GUIWndBase {
 public:
  engine::Ref<GUIScrollView> m_Scroll;
  engine::Ref<GUIMenuTapChange_Manager> m_MenuTap;
  BOOST_DESCRIBE_CLASS(GUIInfo_MonsterBookDictionary, (), (m_Scroll, m_MenuTap), (), ())

  GInfo_MonsterBookData m_Data;
  std::vector<int32_t> m_MonsterTableIDs;
  int32_t m_CurFieldID = -1;
  int m_CurSlotIndex = 0;
  engine::Ref<GUIInfo_MonsterBookView> m_View;

  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  // The refresh of the list and the detail.
  void UpdateData() override;
  // The field tabs' handler.
  void UpdateData(int clickIdx);
  void SelectUpdate(int index);
  void SetView(GUIInfo_MonsterBookView* view) { m_View.Reset(view); }
  int32_t GetCurrentNpcId() const;
  void End() { m_MonsterTableIDs.clear(); }

 private:
  bool m_HasList = false;
};
