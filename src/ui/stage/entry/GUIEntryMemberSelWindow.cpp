/*
 * Hosts the companion picker: Begin runs the window's show and then opens the picker body, and a
 * selection that moves to an object outside the window closes it.
 */
#include "ui/stage/entry/GUIEntryMemberSelWindow.h"

#include "engine/widgets/InterfaceCamera.h"
#include "net/protocol/GStageEntryMember.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/entry/GUIEntryMemberPopUp.h"

void GUIEntryMemberSelWindow::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_bModal = false;
  m_listPrefabPath = {GPathUtil::Get()->BuildUIPath(kTemplate)};
  GUIWindow::onCreate();
}

GUIEntryMemberPopUp* GUIEntryMemberSelWindow::PopUp() {
  if (!m_PopUp.Get()) m_PopUp.Reset(GetChildWnd<GUIEntryMemberPopUp>());
  return m_PopUp.Get();
}

void GUIEntryMemberSelWindow::Begin(const engine::Vector3& position, const GStageEntryMember* member, int index,
                                    bool up) {
  GUIWindow::onShow({});
  if (GUIEntryMemberPopUp* popup = PopUp()) popup->Show(position, member, index, up);
}

bool GUIEntryMemberSelWindow::onSelect(engine::GameObject*, bool bSelect) {
  if (bSelect) return false;
  engine::GameObject* selected = engine::InterfaceCamera::selectedObject();
  GUIMgr* ui = GUIMgr::Get();
  // With nothing newly selected, or an object linked to this window, the picker stays open.
  // Without a window manager the link cannot be tested, so a selected object then closes it.
  if (!selected || (ui && ui->IsLinkedObject(selected, gameObject()))) return false;
  CloseWindow(false);
  return true;
}

bool GUIEntryMemberSelWindow::onBack() {
  CloseWindow(false);
  return true;
}
