#pragma once
// Pages of a list: the current page's slice, the page counter text and the
// arrows, with moves that wrap around at both ends. Moves neither slice nor
// redraw: the owner does that in the page callback or by slicing again.
//
// m_OffsetPage is -1 from every caller (it makes the last page exact when the
// item count is a multiple of the page size). A page size below 1 is warned
// about and gives one page.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/ObjectArray.h"
#include "engine/Component.h"
#include "engine/widgets/Sprite.h"
#include "ui/widgets/GUIKavraFont.h"

class GUIPageChanger : public engine::Behaviour {
 public:
  using PageChange = std::function<void(int)>;

  int ViewUICount = 4;
  engine::Ref<GUIKavraFont> m_PageCount;
  int m_OffsetPage = 0;
  std::vector<uint32_t> ResList;
  ObjectArray ResObjList;
  engine::Ref<engine::Sprite> m_LeftOn, m_LeftOff, m_RightOn, m_RightOff;
  BOOST_DESCRIBE_CLASS(GUIPageChanger, (),
                       (ViewUICount, m_PageCount, m_LeftOn, m_LeftOff, m_RightOn, m_RightOff), (), ())

  PageChange m_PageChangeCallBack;

  int ViewCount() const { return ViewUICount; }
  void SetViewCount(int count) { ViewUICount = count; }
  int FirstIdx = 0;
  int CurPage = 0;
  int MaxPage = 0;
  int Amount = 0;

  void SetBaseData(int maxCount, int curPage, int offsetpage, PageChange callback);
  // The current page's slice (the same list every time, overwritten by the
  // next call); also redraws the arrows and the counter.
  const ObjectArray& PageUpdate(const ObjectArray& datas);
  const std::vector<uint32_t>& PageUpdate(const std::vector<uint32_t>& datas);
  void PrePaint(int maxCount) {
    Amount = maxCount;
    CalculateCurMaxPage();
  }
  void CalculateFirstIdx();
  void CalculateCurMaxPage();
  // The counter text, then the arrows.
  void UpdateData() {
    UpdateCounter();
    UpdateArrows();
  }
  void MoveRight();
  void MoveLeft();
  void End() { ResList.clear(); }

 private:
  bool FitsOnePage() const { return Amount < 1 || Amount < ViewUICount - m_OffsetPage; }
  void UpdateArrows();
  void UpdateCounter();
  void AfterMove();
  template <class L>
  void Slice(const L& datas, L& out);
};
