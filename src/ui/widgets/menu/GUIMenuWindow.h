#pragma once
// A window that shows one of up to ten sub-windows at a time. Its button strip
// (a GUIMenuWndBase part) picks the entry; a derived menu window maps entries
// to sub-window classes in its MenuSwap override (calling this base, then
// GUIMenuWindow::MenuSwap<T>, which the override hides, then the strip's
// LateBtnUpdate). Closing the menu window also closes the sub-window unless
// m_AutoCloseSub is off.

#include <cstdint>

#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUIWindowBase.h"

class GUIMenuWindow : public GUIWindow {
 public:
  enum class eIndex : int32_t {
    First = 0,
    Second = 1,
    Third = 2,
    Fourth = 3,
    Fifth = 4,
    Sixth = 5,
    Seventh = 6,
    Eigth = 7,
    Ninth = 8,
    Tenth = 9,
  };

  engine::Ref<GUIWindowBase> m_CurWindow;
  bool m_AutoCloseSub = true;

  eIndex ShowIndex() const { return m_ShowIndex; }
  void SetShowIndex(eIndex index) { m_ShowIndex = index; }

  void onShow(const ObjectArray& Param) override { GUIWindow::onShow(Param); }
  void CloseWindow(bool bDelete) override;
  bool onBack() override;
  virtual void MenuSwap(eIndex clickIdx) { m_ShowIndex = clickIdx; }

  // Closes the current sub-window (without destroying it) and shows the window
  // of class T with the one parameter `isSaved`, as the new sub-window; also
  // when it is of the same class.
  template <class T>
  T* MenuSwap(bool isSaved);
  // Closes the current sub-window when m_AutoCloseSub is set (it stays listed
  // as a sub-window).
  void MenuClose();

 private:
  eIndex m_ShowIndex = eIndex::First;
};

template <class T>
T* GUIMenuWindow::MenuSwap(bool isSaved) {
  GUIMgr* ui = GUIMgr::Get();
  if (GUIWindowBase* cur = m_CurWindow.Get()) {
    RemoveSubWindow(cur);
    if (ui) ui->CloseUI(cur, false);
  }
  if (!ui) return nullptr;
  T* wnd = ui->ShowUI<T>(ObjectArray{isSaved});
  m_CurWindow.Reset(wnd);
  if (wnd) AddSubWindow(wnd);
  return wnd;
}
