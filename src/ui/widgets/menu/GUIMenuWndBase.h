#pragma once
// The button strip of a menu window: ten entry clicks that select an entry,
// highlight its button and ask the owning menu window to swap the sub-window.
// A show picks the entry from its first parameter (0 to 9; another number is
// kept and nothing is clicked), or the first entry without parameters.

#include <boost/describe/class.hpp>

#include <vector>

#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/menu/GUIMenuWindow.h"

class GUIMenuWndBase : public GUIWndBase {
 public:
  using eIndex = GUIMenuWindow::eIndex;

  std::vector<engine::Ref<GUIDoubleSprBtn>> m_UIDatas;
  BOOST_DESCRIBE_CLASS(GUIMenuWndBase, (), (m_UIDatas), (), ())

  eIndex m_ClickIdx = eIndex::First;

  void onShow(const ObjectArray& Param) override;
  // Refreshes the child parts, highlights the entry's button and asks the
  // owning menu window to swap; without one it warns and swaps nothing.
  void UpdateData() override;

  virtual void SetViewUICount() {}
  virtual void On_ClickFirst() { Click(eIndex::First); }
  virtual void On_ClickSecond() { Click(eIndex::Second); }
  virtual void On_ClickThird() { Click(eIndex::Third); }
  virtual void On_ClickFourth() { Click(eIndex::Fourth); }
  virtual void On_ClickFifth() { Click(eIndex::Fifth); }
  virtual void On_ClickSixth() { Click(eIndex::Sixth); }
  virtual void On_ClickSeventh() { Click(eIndex::Seventh); }
  virtual void On_ClickEigth() { Click(eIndex::Eigth); }
  virtual void On_ClickNinth() { Click(eIndex::Ninth); }
  virtual void On_ClickTenth() { Click(eIndex::Tenth); }

  // Brings the strip in line with an entry chosen by code, without a swap.
  void LateBtnUpdate(eIndex idx);
  // With false the strip goes back to the first entry at its next refresh.
  void SetRecoveryTap(bool isSave) {
    if (!isSave) m_ClickIdx = eIndex::First;
  }
  void On_Back() { CloseWindow(false); }

 private:
  void Click(eIndex idx) {
    m_ClickIdx = idx;
    UpdateData();
  }
  void Highlight();
};
