/*
 * Hosts the single-entry wait in a modal top-layer window: Begin hands the field and mode to the
 * GUIEntry_Wait child and then shows, and the start action is passed on to the same child.
 */
#include "ui/stage/entry/GUIEntryWaitWindow.h"

#include "startup/GPathUtil.h"
#include "ui/stage/entry/GUIEntry_Wait.h"

void GUIEntryWaitWindow::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = true;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

void GUIEntryWaitWindow::onInitialize() {
  GUIWindow::onInitialize();
  Wnd();
}

GUIEntry_Wait* GUIEntryWaitWindow::Wnd() {
  // Looked up on first use and again whenever the reference has become empty; the callers test for
  // null.
  if (!m_Wnd.Get()) m_Wnd.Reset(GetChildWnd<GUIEntry_Wait>());
  return m_Wnd.Get();
}

void GUIEntryWaitWindow::Begin(int32_t fieldId, Type_Mode mode) {
  if (GUIEntry_Wait* wnd = Wnd()) wnd->SetNext(fieldId, mode);
  onShow({});
}

void GUIEntryWaitWindow::AddStartCallBack(std::function<void()> act) {
  if (GUIEntry_Wait* wnd = Wnd()) wnd->AddCallBack(std::move(act));
}

bool GUIEntryWaitWindow::onBack() {
  CloseWindow(false);
  return true;
}
