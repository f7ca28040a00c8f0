/*
 * Shows a long list one page at a time: the page changer picks the items, and the base strip marks
 * a slot and calls the handler.
 */
#include "ui/widgets/tabs/GUIMenuTapChange_Manager.h"

#include <algorithm>

void GUIMenuTapChange_Manager::Initialize(OnClick onclick, std::shared_ptr<ObjectArray> datas, int index) {
  GUIPageChanger* pages = m_PageChanger.Get();
  auto pageChange = [this](int idx) { UpdateData(idx); };
  if (m_Amount <= 0 || SlotCount() == 0) {
    // No page size to divide by: page 0, no selection and no report.
    m_BaseDatas = std::move(datas);
    m_OnClick = std::move(onclick);
    RealIndex = 0;
    SetCurIndex(-1);
    if (pages) {
      pages->CurPage = 0;
      pages->SetBaseData(ItemCount(), 0, -1, pageChange);
    }
    // This recounts m_Amount from the page's items, so a strip left at zero by an empty list can
    // fill its slots again.
    PreUpdate();
    for (int i = 0; i < m_Amount; ++i)
      if (GUIMenuTap_Base* slot = Slot(i)) {
        slot->Initialize([this](int idx) { UpdateData(idx); }, i, false);
        slot->UpdateData(false, ShownData(i));
      }
    return;
  }
  RealIndex = index % m_Amount;
  // The page must be set before the base Initialize, which reaches PreUpdate and asks the changer
  // for items.
  if (pages) pages->CurPage = index / m_Amount;
  GUIMenuTap_Manager::Initialize(std::move(onclick), std::move(datas), index);
  if (pages) pages->SetBaseData(ItemCount(), pages->CurPage, -1, pageChange);
}

void GUIMenuTapChange_Manager::PreUpdate() {
  GUIPageChanger* pages = m_PageChanger.Get();
  static const ObjectArray kEmpty;
  m_ShowData = pages ? pages->PageUpdate(m_BaseDatas ? *m_BaseDatas : kEmpty) : ObjectArray();
  m_Amount = std::min(SlotCount(), static_cast<int>(m_ShowData.size()));
  ShowUsedSlots();
}

void GUIMenuTapChange_Manager::UpdateData(int clickIdx) {
  // With 5 slots and a page starting at 10, a click on slot 2 gives 12, which UpdateT turns back
  // into slot 2.
  RealIndex = clickIdx == -1 ? FirstIndex() : FirstIndex() + clickIdx;
  UpdateT(RealIndex);
}
