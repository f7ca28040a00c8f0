#pragma once
// One raid of the raid menu's list: its title, monster icon, background, the
// lock (level below the raid's) or today's entries and EXP, and the selection
// mark. A click on an open raid hands the row's data index to the menu.

#include <cstdint>
#include <functional>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/GameObject.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollViewItemBase.h"

class DBC_Mode_Raid;
struct NDStageModeRaid;

class GUIRaid_Slot : public GUIScrollViewItemBase {
 public:
  engine::Ref<engine::GameObject> m_Selected;
  engine::Ref<GUIKavraFont> m_ProtectedReqLvText;
  engine::Ref<engine::GameObject> m_Blocked;
  engine::Ref<engine::GameObject> m_Opened;
  std::vector<engine::Ref<engine::Sprite>> m_BGs;
  engine::Ref<engine::TextureWidget> m_SprMainIcon;
  engine::Ref<GUIKavraFont> m_Title;
  engine::Ref<GUIKavraFont> m_EarnExp;
  engine::Ref<GUIKavraFont> m_TodayCount;
  BOOST_DESCRIBE_CLASS(GUIRaid_Slot, (),
                       (m_Selected, m_ProtectedReqLvText, m_Blocked, m_Opened, m_BGs, m_SprMainIcon, m_Title,
                        m_EarnExp, m_TodayCount),
                       (), ())

  const NDStageModeRaid* m_Info = nullptr;
  const DBC_Mode_Raid* m_Table = nullptr;
  std::function<void(int)> m_Act;
  int m_Index = -1;
  bool m_IsSelected = false;

  // [raid row, data index]; anything else is refused.
  void SetValue(const ObjectArray& Param) override;
  void SetSelect(bool selected);
  // Open raids only: the callback gets the data index.
  void OnClick();
  bool IsLocked() const;
  // Today's entries of the raid field; 0 when the information lists none.
  static int32_t TodayCount(const NDStageModeRaid& info, int32_t fieldId);
  void OnAlloc() override { m_IsSelected = false; }
  void OnFree() override;
};
