/*
 * Runs the notice queue one entry at a time. The Add calls put entries into m_Popups in priority
 * order, Update takes the front one as m_CurrentPopup and drives it, and the OnComplete calls only
 * set a flag that a later Update acts on. Items go to one of two entries, depending on whether
 * they are card packs.
 */
#include "ui/widgets/notice/GNoticePopupMgr.h"

#include "masterdata/tables/DBC_Item.h"
#include "masterdata/types/Type_Item.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "ui/widgets/account/GNoticeAccountInfo.h"
#include "ui/widgets/notice/GNoticePlacement.h"
#include "ui/widgets/notice/GNoticePopupAttendance.h"
#include "ui/widgets/notice/GNoticePopupEventAttendance.h"
#include "ui/widgets/notice/GNoticePopup_CompareItem.h"
#include "ui/widgets/notice/GNoticePopup_NewCardPack.h"

void GNoticePopupMgr::OnCreateInstance() { m_CheckTimer.Start(1.0f, 0.0f); }

bool GNoticePopupMgr::CanUpdate() {
  // The entry on show is still in m_Popups, so the last one goes on being updated until it is
  // done.
  return m_CheckTimer.IsFinish() && m_PauseReqContent.IsEmpty() && !m_Popups.empty();
}

void GNoticePopupMgr::Update() {
  if (!CanUpdate()) return;
  if (m_CurrentPopup && m_CurrentPopup->IsComplete()) {
    // The move empties m_CurrentPopup, and the local pointer keeps the entry alive for End after
    // the queue has let go of it.
    std::shared_ptr<GNoticePopupBase> done = std::move(m_CurrentPopup);
    std::erase(m_Popups, done);
    done->End();
    return;
  }
  if (m_CurrentPopup) {
    m_CurrentPopup->Update();
    return;
  }
  // The entry is shared, not taken out of the queue, so a second Add of its kind still finds it
  // while it is on show.
  m_CurrentPopup = m_Popups.front();
  m_CurrentPopup->Begin();
}

void GNoticePopupMgr::SetPause(const std::string& requester, bool isPause) {
  if (isPause) {
    // An entry already complete is neither hidden here nor shown again below; it only waits for
    // Update to end it.
    if (m_PauseReqContent.Use(requester) == 1 && m_CurrentPopup && !m_CurrentPopup->IsComplete())
      m_CurrentPopup->OnDisable();
  } else {
    if (m_PauseReqContent.Unuse(requester) == 0 && m_CurrentPopup && !m_CurrentPopup->IsComplete())
      m_CurrentPopup->OnEnable();
  }
}

namespace {
bool IsCardPack(const GItem& item) {
  const DBC_Item* row = item.Row();
  return row && row->ItemType == static_cast<int32_t>(Type_Item::CardPack);
}
}  // namespace

// True means that the item was passed on, not that it was listed: the entry makes its own checks
// and may refuse it.
bool GNoticePopupMgr::AddCompareItem(const std::shared_ptr<GItem>& newItem) {
  GItemMgr* items = GItemMgr::Get();
  if (!items || !items->GetIsInit() || !newItem) return false;
  if (IsCardPack(*newItem)) {
    GNoticePopup_NewCardPack* packs = Find<GNoticePopup_NewCardPack>();
    (packs ? packs : Add<GNoticePopup_NewCardPack>())->AddItem(newItem);
  } else {
    GNoticePopup_CompareItem* compare = Find<GNoticePopup_CompareItem>();
    (compare ? compare : Add<GNoticePopup_CompareItem>())->CheckNewItem(newItem);
  }
  return true;
}

bool GNoticePopupMgr::RemoveCompareItem(const std::shared_ptr<GItem>& removeItem) {
  if (!removeItem) return false;
  if (IsCardPack(*removeItem)) {
    GNoticePopup_NewCardPack* packs = Find<GNoticePopup_NewCardPack>();
    (packs ? packs : Add<GNoticePopup_NewCardPack>())->RemoveItem(removeItem);
  } else {
    GNoticePopup_CompareItem* compare = Find<GNoticePopup_CompareItem>();
    (compare ? compare : Add<GNoticePopup_CompareItem>())->RemoveItem(removeItem);
  }
  return true;
}

void GNoticePopupMgr::OnCompleteItem() { Complete<GNoticePopup_CompareItem>(); }
void GNoticePopupMgr::OnCompleteCardPack() { Complete<GNoticePopup_NewCardPack>(); }
void GNoticePopupMgr::OnAttendanceComplete() { Complete<GNoticePopupAttendance>(); }
void GNoticePopupMgr::OnEventAttendanceComplete() { Complete<GNoticePopupEventAttendance>(); }

bool GNoticePopupMgr::AddAttendanceWindow() {
  Add<GNoticePopupAttendance>();
  return true;
}

bool GNoticePopupMgr::AddEventAttendanceWindow() {
  Add<GNoticePopupEventAttendance>();
  return true;
}

void GNoticePopupMgr::AddPlacement() { Add<GNoticePlacement>(); }
void GNoticePopupMgr::AddAccountInfo() { Add<GNoticeAccountInfo>(); }
