#include "ui/stage/entry/GUIEntryMemberSelWindow.h"

#include "core/GLog.h"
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

void GUIEntryMemberSelWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  if (Param.size() != 4) {
    GLog::LogWarning("This Param must have 4 elements.");
    return;
  }
  const engine::Vector3* position = std::any_cast<engine::Vector3>(&Param[0]);
  const GStageEntryMember* member = std::any_cast<GStageEntryMember>(&Param[1]);
  const int* index = std::any_cast<int>(&Param[2]);
  const bool* up = std::any_cast<bool>(&Param[3]);
  if (GUIEntryMemberPopUp* popup = PopUp())
    popup->Show(position ? *position : engine::Vector3{0, 0, 0}, member, index ? *index : -1, up ? *up : true);
}

bool GUIEntryMemberSelWindow::onSelect(engine::GameObject*, bool bSelect) {
  if (bSelect) return false;
  engine::GameObject* selected = engine::InterfaceCamera::selectedObject();
  GUIMgr* ui = GUIMgr::Get();
  if (!selected || (ui && ui->IsLinkedObject(selected, gameObject()))) return false;
  CloseWindow(false);
  return true;
}

bool GUIEntryMemberSelWindow::onBack() {
  CloseWindow(false);
  return true;
}
