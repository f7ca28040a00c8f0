/*
 * Lists the contents of a batch of mails with equal items added up. The window's Begin shows it
 * and hands the mails to the GUIMailRecvGuide part, which merges them into m_Data and fills either
 * a grid or, for longer lists, a scroll view. Grid slots are recorded in m_Slots and freed in
 * onClose, while scroll rows are filled by ChangeScroll when the list asks for them.
 */
#include "ui/social/mail/GUIMailRecvGuide.h"

#include "player/GUtil_Content.h"
#include "ui/framework/GUtil_ContentWindow.h"
#include "engine/widgets/Grid.h"
#include "startup/GPathUtil.h"
#include "ui/forge/GUIContentSlot.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/scroll/GUIScrollView.h"

using namespace GUISocialUtil;

void GUIMailRecvGuide::MergeData(const std::vector<GMailMessage>& data) {
  m_Data.clear();
  for (const GMailMessage& mail : data) {
    GMailItem entry;
    // An item goes before gold, and gold is entered as item id 1. Two mails with 2 and 3 of item
    // 50 and one with 100 gold become {50, 5} and {1, 100}, in order of first appearance.
    if (mail.ItemId >= 1) entry = {mail.ItemId, mail.ItemCount};
    else if (mail.Gold >= 1) entry = {1, mail.Gold};
    auto same = std::find_if(m_Data.begin(), m_Data.end(), [&](const GMailItem& e) { return e.ItemId == entry.ItemId; });
    if (same != m_Data.end()) same->Amount += entry.Amount;
    else m_Data.push_back(entry);
  }
}

void GUIMailRecvGuide::Begin(const std::vector<GMailMessage>& datas, bool IsInvenLack) {
  // Stored ahead of the empty test, so OnClose has the right flag even when there is nothing to
  // list.
  m_IsInvenLack = IsInvenLack;
  if (datas.empty()) return;
  MergeData(datas);
  // Counted after merging: exactly kGridMax different items still use the grid, one more moves all
  // of them to the scroll view.
  if (m_Data.size() > kGridMax) {
    if (GUIScrollView* list = m_ScrollView.Get())
      list->SetScrollItem(static_cast<int>(m_Data.size()),
                          [this](engine::GameObject* obj, int w, int r) { ChangeScroll(obj, w, r); },
                          TypeScollReset::Top, 0);
    return;
  }
  GUIMgr* mgr = GUIMgr::Get();
  engine::Grid* grid = m_ItemGrid.Get();
  if (!mgr || !grid) return;
  for (const GMailItem& entry : m_Data) {
    engine::GameObject* go = mgr->AllocRecycleUI(kSlotTemplate, grid->gameObject());
    GUIContentSlot* slot = go ? go->GetComponent<GUIContentSlot>() : nullptr;
    // The first slot that cannot be had ends the filling, but those already made are still laid
    // out below.
    if (!slot) break;
    slot->SetInfobyTableId(entry.ItemId, entry.Amount);
    m_Slots.emplace_back(slot);
  }
  grid->Reposition();
}

void GUIMailRecvGuide::ChangeScroll(engine::GameObject* obj, int, int realIndex) {
  GUIContentSlot* slot = obj ? obj->GetComponent<GUIContentSlot>() : nullptr;
  // An index outside m_Data leaves the slot as it was.
  if (!slot || realIndex < 0 || realIndex >= static_cast<int>(m_Data.size())) return;
  const GMailItem& entry = m_Data[static_cast<size_t>(realIndex)];
  slot->SetInfobyTableId(entry.ItemId, entry.Amount);
}

void GUIMailRecvGuide::onClose() {
  // Holds the grid's slots only; rows of the scroll view are never recorded here.
  for (const auto& slot : m_Slots) GItemIconMgr::FreeItemIcon(slot.Get());
  m_Slots.clear();
  GUIWndBase::onClose();
}

void GUIMailRecvGuide::OnClose() {
  // Read before the window closes, so the message does not depend on what closing does to this
  // part.
  const bool lack = m_IsInvenLack;
  CloseWindow(false);
  if (lack) OkBox(kConfirm, UIText(Type_UIGameString::Mail_PopUp_MailFull));
}

// Leaves for the equipment window without the message that OnClose may show.
void GUIMailRecvGuide::OnGoEquip() {
  CloseWindow(false);
  GUtil::GoContentWindow(Type_UIWindow::Equip);
}

void GUIWindowMailRecvGuide::Begin(const std::vector<GMailMessage>& datas, bool IsInvenLack) {
  onShow({});
  // The part is looked up after onShow; if it is missing, the window is shown unfilled.
  if (GUIMailRecvGuide* guide = GetChildWnd<GUIMailRecvGuide>()) guide->Begin(datas, IsInvenLack);
}

void GUIWindowMailRecvGuide::onCreate() {
  m_bModal = true;
  m_bUseBlackPanel = true;
  m_eZLayer = eZLayer::eMiddle;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath(kTemplateName));
  GUIWindow::onCreate();
}

bool GUIWindowMailRecvGuide::onBack() {
  CloseWindow(false);
  return true;
}
