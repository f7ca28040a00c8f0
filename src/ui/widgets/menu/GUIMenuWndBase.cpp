#include "ui/widgets/menu/GUIMenuWndBase.h"

#include "core/GLog.h"
#include "ui/framework/GUIParam.h"

void GUIMenuWndBase::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  SetViewUICount();
  if (Param.empty()) {
    m_ClickIdx = eIndex::First;
    On_ClickFirst();
    return;
  }
  int64_t idx = 0;
  GUIParam::ToInt64(Param[0], idx);
  m_ClickIdx = static_cast<eIndex>(static_cast<int32_t>(idx));
  switch (idx) {
    case 0: On_ClickFirst(); break;
    case 1: On_ClickSecond(); break;
    case 2: On_ClickThird(); break;
    case 3: On_ClickFourth(); break;
    case 4: On_ClickFifth(); break;
    case 5: On_ClickSixth(); break;
    case 6: On_ClickSeventh(); break;
    case 7: On_ClickEigth(); break;
    case 8: On_ClickNinth(); break;
    case 9: On_ClickTenth(); break;
    default: break;
  }
}

void GUIMenuWndBase::Highlight() {
  for (size_t i = 0; i < m_UIDatas.size(); ++i)
    if (GUIDoubleSprBtn* btn = m_UIDatas[i].Get()) btn->SetActive(static_cast<int>(i) == static_cast<int>(m_ClickIdx));
}

void GUIMenuWndBase::UpdateData() {
  GUIWndBase::UpdateData();
  Highlight();
  auto* menu = dynamic_cast<GUIMenuWindow*>(owner());
  if (!menu) {
    GLog::LogWarning("Owner is null!!");
    return;
  }
  menu->MenuSwap(m_ClickIdx);
}

void GUIMenuWndBase::LateBtnUpdate(eIndex idx) {
  m_ClickIdx = idx;
  GUIWndBase::UpdateData();
  Highlight();
}
