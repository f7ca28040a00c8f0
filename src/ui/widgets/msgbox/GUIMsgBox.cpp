#include "ui/widgets/msgbox/GUIMsgBox.h"

#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/msgbox/GUIMessageBox.h"

void GUIMsgBox::onCreate() {
  m_bModal = true;
  m_eZLayer = eZLayer::eTopMost;
  m_shOrder = kOrder;
  m_bDontWaitInitialize = true;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Com_MessageBoxSample"));
  GUICommonWindow::onCreate();
  m_MessageBox.Reset(GetChildWnd<GUIMessageBox>());
}

void GUIMsgBox::UpdateData() {
  GUICommonWindow::UpdateData();
  if (GUIMessageBox* box = m_MessageBox.Get()) box->CheckObject();
}

bool GUIMsgBox::onBack() {
  GUICommonWindow::onBack();
  BackKey();
  return true;
}

GMessageBoxContent* GUIMsgBox::GetMessageBox() { return m_MessageBox ? &m_Box : nullptr; }

void GUIMsgBox::OnFilled() {
  GUIMessageBox* box = m_MessageBox.Get();
  if (!box) return;
  GUIMessageBox::Action confirm = m_Box.type == MessageBoxType::OK_Cancel ? m_Box.ok : m_Box.onlyOk;
  box->Show(m_Box.type, m_Box.title, m_Box.message, confirm, m_Box.cancel, m_Box.specialWord);
}

void GUIMsgBox::CloseWindow() {
  if (m_Closed) return;
  m_Closed = true;
  if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI(this, true);
}

bool GUIMsgBox::IsOpen() const { return !m_Closed && !IsDestroying(); }
