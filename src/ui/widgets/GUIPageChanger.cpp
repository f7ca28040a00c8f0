/*
 * Derives the first index, last page, slice and arrows from a page number and an item count.
 * SetBaseData starts a list, PageUpdate copies the current page into a reused list and redraws,
 * and the moves change the page and then notify the callback. Pages count from 0 and become
 * 1-based only in the counter text.
 */
#include "ui/widgets/GUIPageChanger.h"

#include "core/GLog.h"
#include "engine/GameObject.h"

void GUIPageChanger::SetBaseData(int maxCount, int curPage, int offsetpage, PageChange callback) {
  FirstIdx = 0;
  CurPage = curPage;
  MaxPage = 0;
  Amount = maxCount;
  m_OffsetPage = offsetpage;
  m_PageChangeCallBack = std::move(callback);
  if (ViewUICount < 0) GLog::LogWarning("UI Changer's View count is lower than 0");
}

void GUIPageChanger::CalculateFirstIdx() {
  if (Amount > 0 && Amount >= ViewUICount - m_OffsetPage) {
    FirstIdx = ViewUICount * CurPage;
  } else {
    FirstIdx = 0;
    CurPage = 0;
  }
}

void GUIPageChanger::CalculateCurMaxPage() {
  if (ViewUICount < 1 || Amount <= 0 || Amount < ViewUICount - m_OffsetPage - 1) {
    CurPage = 0;
    MaxPage = 0;
    return;
  }
  MaxPage = Amount / ViewUICount;
  // With 4 per page and an offset of -1, 8 items give 2 - 1 = 1 as the last page, while 9 items
  // skip this line and give 2.
  if (m_OffsetPage != 0 && Amount % ViewUICount == 0) MaxPage = m_OffsetPage + Amount / ViewUICount;
}

template <class L>
void GUIPageChanger::Slice(const L& datas, L& out) {
  Amount = static_cast<int>(datas.size());
  CalculateCurMaxPage();
  out.clear();
  if (FitsOnePage() || ViewUICount < 1) {
    FirstIdx = 0;
    CurPage = 0;
  } else {
    FirstIdx = ViewUICount * CurPage;
  }
  // The bounds test allows a short last page: with 9 items, 4 per page and page 2, FirstIdx is 8
  // and one item is copied.
  for (int i = 0; i < ViewUICount; ++i)
    if (FirstIdx + i >= 0 && FirstIdx + i < Amount) out.push_back(datas[static_cast<size_t>(FirstIdx + i)]);
  UpdateArrows();
  UpdateCounter();
}

const ObjectArray& GUIPageChanger::PageUpdate(const ObjectArray& datas) {
  Slice(datas, ResObjList);
  return ResObjList;
}

const std::vector<uint32_t>& GUIPageChanger::PageUpdate(const std::vector<uint32_t>& datas) {
  Slice(datas, ResList);
  return ResList;
}

void GUIPageChanger::UpdateArrows() {
  const bool on = Amount > ViewUICount - m_OffsetPage - 1;
  for (engine::Sprite* s : {m_LeftOn.Get(), m_RightOn.Get()})
    if (s) s->gameObject()->SetActive(on);
  for (engine::Sprite* s : {m_LeftOff.Get(), m_RightOff.Get()})
    if (s) s->gameObject()->SetActive(!on);
}

void GUIPageChanger::UpdateCounter() {
  if (GUIKavraFont* count = m_PageCount.Get())
    count->SetText(Type_UIGameString::Pageinfo_PageCount, CurPage + 1, MaxPage + 1);
}

void GUIPageChanger::AfterMove() {
  if (Amount < ViewUICount - m_OffsetPage) {
    FirstIdx = 0;
    CurPage = 0;
  } else {
    FirstIdx = CurPage * ViewUICount;
  }
  // The callback gets -1, not a page number; CurPage and FirstIdx are already updated when it
  // runs.
  if (m_PageChangeCallBack) m_PageChangeCallBack(-1);
}

void GUIPageChanger::MoveRight() {
  CalculateCurMaxPage();
  if (Amount == 0) {
    CurPage = 0;
    return;
  }
  const int old = CurPage++;
  if (old >= MaxPage) CurPage = 0;
  AfterMove();
}

void GUIPageChanger::MoveLeft() {
  if (Amount == 0) {
    CurPage = 0;
    return;
  }
  const int old = CurPage--;
  // MaxPage is not recalculated here, so PageUpdate, PrePaint or MoveRight must have set it since
  // SetBaseData zeroed it.
  if (old < 1) CurPage = MaxPage;
  AfterMove();
}
