#pragma once
// A row of the monster book's NPC list: the NPC's portrait, name and
// sub-name, a mark while the player has a record of its normal stage, and
// the selection highlight. Filled with three values (NPC id, position in the
// list, selected); a touch selects its position in the book.

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/GameObject.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUIPrefab_Ctrl.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

class GUIInfo_MonsterBookSlot : public GUIScrollViewItemBase {
 public:
  std::vector<engine::Ref<GUIDoubleSprBtn>> m_LevelsShow;
  std::vector<engine::Ref<GUIKavraFont>> m_Fonts;
  engine::Ref<engine::GameObject> m_Portrait;
  engine::Ref<engine::GameObject> m_NotClearShow;
  engine::Ref<engine::GameObject> m_SelectFx;
  int m_RealIdx = -1;
  GUIPrefab_Ctrl m_Icon;
  BOOST_DESCRIBE_CLASS(GUIInfo_MonsterBookSlot, (), (m_Fonts, m_Portrait, m_NotClearShow, m_SelectFx), (), ())

  void SetValue(const ObjectArray& Param) override;
  void OnFree() override;
  void On_Click();
  int32_t NpcId() const { return m_NpcId; }

 private:
  void Fill(int32_t npcId, int realIdx, bool isSelected);
  int32_t m_NpcId = 0;
};
