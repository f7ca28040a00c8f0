/*
 * Records the message before looking for GUIMgr, then shows it in the system window.
 */
#include "ui/widgets/GSystemMessageBox.h"

#include <cmath>

#include "ui/framework/GUIMgr.h"
#include "ui/widgets/msgbox/GUIWindowSystemMessageBox.h"

void GSystemMessageBox::Show(const std::string& msg, float showTime) {
  m_LastMessage = msg;
  GUIMgr* mgr = GUIMgr::Get();
  if (!mgr) return;
  if (GUIWindowSystemMessageBox* wnd = mgr->ShowUI<GUIWindowSystemMessageBox>())
    wnd->ShowMsg(msg, static_cast<int>(std::lround(showTime)));
}

void GSystemMessageBox::End() {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI<GUIWindowSystemMessageBox>(false);
}
