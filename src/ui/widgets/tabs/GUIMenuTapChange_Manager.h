#pragma once
// A paged tab strip: one page of items at a time through its page changer;
// a page move selects the first slot of the new page. RealIndex is the
// selected item's index in the whole list. A strip without slots, or one
// initialised again after an empty list, selects nothing, shows page 0 and
// calls no handler.

#include <boost/describe/class.hpp>

#include "ui/widgets/tabs/GUIMenuTap_Manager.h"
#include "ui/widgets/GUIPageChanger.h"

class GUIMenuTapChange_Manager : public GUIMenuTap_Manager {
 public:
  engine::Ref<GUIPageChanger> m_PageChanger;
  BOOST_DESCRIBE_CLASS(GUIMenuTapChange_Manager, (), (m_PageChanger), (), ())

  int RealIndex = 0;

  int FirstIndex() const {
    const GUIPageChanger* pages = m_PageChanger.Get();
    return pages ? pages->FirstIdx : 0;
  }

  void Initialize(OnClick onclick, std::shared_ptr<ObjectArray> datas, int index) override;
  void PreUpdate() override;
  // -1 (a page move) selects the page's first item.
  void UpdateData(int clickIdx) override;
  void Reset() override {
    GUIMenuTap_Manager::Reset();
    RealIndex = 0;
  }
};
