/*
 * Requests one kind of friend list from the server and shows the answer as rows. SetInfo registers
 * RefreshUI with GMsnMgr and sends the request; when the manager refreshes, RefreshUI copies its
 * list into m_Msn, sorts it, updates the title and calls Fill. The scroll view then asks
 * ChangeScroll for each row it needs, which reads m_Msn by index. A name search takes a second
 * path, through FindPlayer and the callback RecvFindPlayer.
 */
#include "ui/social/msn/GUIMsnScrollViewBase.h"

#include <utility>

#include "core/GLog.h"
#include "net/GTCPSender.h"
#include "ui/widgets/GSystemMessageBox.h"
#include "ui/social/msn/GUIMsnSlotBase.h"
#include "ui/social/GUISocialUtil.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"

using namespace GUISocialUtil;

namespace {

GMsnMgr& Msn() { return *GMsnMgr::Get(); }

}  // namespace

void GUIMsnScrollViewBase::Initialize() {
  // Filling from an emptied list removes the old rows while the next answer is awaited.
  m_Msn.clear();
  Fill();
}

void GUIMsnScrollViewBase::SetInfo(GType_MsnStatus type) {
  auto current = std::make_shared<GMsnSort::List>(m_Msn);
  // The sorter works on a copy here and gets RefreshUI as its callback, which reads the manager's
  // list again.
  Sorter.Initialize(current, true, [this] { RefreshUI(); });
  ShowSortChoice();
  // Once per list: a page switched again must not redraw twice per answer.
  const engine::Action refresh = engine::Action::Bind(this, &GUIMsnScrollViewBase::RefreshUI);
  Msn().RemoveRefreshUIAction(refresh);
  Msn().AddRefreshUIAction(refresh);
  gameObject()->SetActive(true);
  // Set before the request, because RefreshUI uses it to pick which of the manager's lists to
  // read.
  m_MsnType = type;
  OnRequestMsnList(type);
}

void GUIMsnScrollViewBase::OnRequestMsnList(GType_MsnStatus type) {
  switch (type) {
    case GType_MsnStatus::Accept: GTCPSender::GetMsnList_Accept(); break;
    case GType_MsnStatus::Suggest: GTCPSender::GetMsnList_Suggest(); break;
    case GType_MsnStatus::Request: GTCPSender::GetMsnList_Request(); break;
    case GType_MsnStatus::Normal: GTCPSender::GetMsnList_Normal(); break;
  }
}

void GUIMsnScrollViewBase::RefreshUI() {
  std::shared_ptr<GMsnMgr::List> list = Msn().GetMsnList(m_MsnType);
  // Copying keeps the sort from reordering the manager's own list. A missing list counts as empty
  // and gives a title count of 0 and no rows.
  m_Msn = list ? *list : GMsnMgr::List{};
  SortList();
  SetTitleCount(static_cast<int32_t>(m_Msn.size()));
  ShowSortChoice();
  Fill();
}

void GUIMsnScrollViewBase::SortList() {
  // The entries are moved out and back to save a copy, so m_Msn must not be read while UpdateSort
  // runs.
  auto list = std::make_shared<GMsnSort::List>(std::move(m_Msn));
  Sorter.UpdateSort(list);
  m_Msn = std::move(*list);
}

void GUIMsnScrollViewBase::SetTitleCount(int32_t count) {
  // Shown again first, because an earlier Suggest list may have hidden the label.
  SetActive(TitleCount, true);
  // The kind decides the limit beside the count: 12 friends give 12 and 100, 12 received requests
  // give 12 and 30. Suggested players have no limit, so their label is hidden.
  switch (m_MsnType) {
    case GType_MsnStatus::Accept:
      SetText(TitleCount, UIText(Type_UIGameString::Party_Social_AcceptWaitingScore, count, M_MAX_NOFRIEND_COUNT));
      break;
    case GType_MsnStatus::Request:
      SetText(TitleCount, UIText(Type_UIGameString::Party_Social_RequestWaitingScore, count, M_MAX_NOFRIEND_COUNT));
      break;
    case GType_MsnStatus::Normal:
      SetText(TitleCount, UIText(Type_UIGameString::Party_Social_FriendsCounter, count, M_MAX_FRIEND_COUNT));
      break;
    case GType_MsnStatus::Suggest:
      SetText(TitleCount, UIText(Type_UIGameString::Party_Social_FriendsCounter, count, 0));
      SetActive(TitleCount, false);
      break;
  }
}

void GUIMsnScrollViewBase::FindPlayer(const std::string& value) {
  // Search results use the Suggest kind, which gives their rows the button for requesting
  // friendship.
  m_MsnType = GType_MsnStatus::Suggest;
  const engine::Action found = engine::Action::Bind(this, &GUIMsnScrollViewBase::RecvFindPlayer);
  // Removing before adding leaves a single registration when a second search starts before the
  // first is answered.
  Msn().RemoveRefreshUIAction(found);
  Msn().AddRefreshUIAction(found);
  GTCPSender::GetMsnList_FindPlayer(value);
}

void GUIMsnScrollViewBase::RecvFindPlayer() {
  // The callback takes itself out at once, so later refreshes are not treated as search answers.
  Msn().RemoveRefreshUIAction(engine::Action::Bind(this, &GUIMsnScrollViewBase::RecvFindPlayer));
  GMsnMgr::List found = Msn().GetMsnList();
  if (found.empty()) {
    GSystemMessageBox::Get()->Show(UIText(Type_UIGameString::Party_Social_NoUser_PopUp), 2.0f);
    return;
  }
  // Results are shown in the manager's order; no sort is applied here.
  m_Msn = std::move(found);
  Fill();
}

void GUIMsnScrollViewBase::Close() {
  // Drops the manager's refresh callbacks as a whole, other pages' included, so a page has to
  // register after this call.
  Msn().ClearRefreshUIAction();
  gameObject()->SetActive(false);
}

void GUIMsnScrollViewBase::onDestory() {
  // The manager outlives the window: it must not keep callbacks into it.
  if (GMsnMgr* msn = GMsnMgr::Get()) {
    // Unlike Close, this removes just the list's own two callbacks and leaves other registrations
    // alone.
    msn->RemoveRefreshUIAction(engine::Action::Bind(this, &GUIMsnScrollViewBase::RefreshUI));
    msn->RemoveRefreshUIAction(engine::Action::Bind(this, &GUIMsnScrollViewBase::RecvFindPlayer));
  }
  GUIWndBase::onDestory();
}

void GUIMsnScrollViewBase::Fill() {
  if (GUIScrollView* list = m_ScrollView.Get())
    list->SetScrollItem(
        static_cast<int>(m_Msn.size()), [this](engine::GameObject* obj, int w, int r) { ChangeScroll(obj, w, r); },
        TypeScollReset::Top, 0);
}

// Fills one recycled row. realIndex picks the entry, while wrapIndex serves the error message
// alone. With 3 entries, realIndex 2 shows the last one, and 3 or -1 empties the row, as does a
// null entry.
void GUIMsnScrollViewBase::ChangeScroll(engine::GameObject* obj, int wrapIndex, int realIndex) {
  GUIMsnSlotBase* slot = obj ? obj->GetComponent<GUIMsnSlotBase>() : nullptr;
  if (!slot) {
    GLog::LogError("MsnSlot is null index = {0}", wrapIndex);
    return;
  }
  if (realIndex >= 0 && static_cast<size_t>(realIndex) < m_Msn.size() && m_Msn[static_cast<size_t>(realIndex)])
    slot->SetInfo(m_Msn[static_cast<size_t>(realIndex)], m_MsnType);
  else
    slot->SetEmpty();
}

void GUIMsnScrollViewBase::ShowSortChoice() { SetText(SortLabel, UIText(Sorter.GetCurrentChoice())); }

// The four choices do no redraw themselves; the sorter holds the RefreshUI callback given in
// SetInfo, so SetInfo has to come first.
void GUIMsnScrollViewBase::OnSortLastConnectTime() { Sorter.Choose(Type_UIGameString::Sort_BTN_SortLastConnectTime); }
void GUIMsnScrollViewBase::OnSortLevelLow() { Sorter.Choose(Type_UIGameString::Sort_BTN_SortLevelLow); }
void GUIMsnScrollViewBase::OnSortLevelHigh() { Sorter.Choose(Type_UIGameString::Sort_BTN_SortLevelHigh); }
void GUIMsnScrollViewBase::OnSortBase() { Sorter.Choose(Type_UIGameString::Sort_Type_Base); }
