/*
 * Hosts the item detail popup in a window and places it on screen. Begin stores a position that
 * the next onShow uses up, and BindPopups then hands the child popup and that position to
 * m_ItemPopup, which does the showing, updating and closing.
 */
#include "ui/items/GUIWndItemPopup.h"

#include <utility>

#include "engine/GameObject.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIPopupEquip.h"

void GUIWndItemPopupShell::onCreate() {
  m_eZLayer = eZLayer::eTop;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("Popup_ItemDetail"));
  GUIWindow::onCreate();
  m_Position = m_DefaultPosition;
  BindPopups();
}

void GUIWndItemPopupShell::BindPopups() {
  for (const auto& ref : m_listChild)
    if (auto* popup = dynamic_cast<GUIPopupEquip*>(ref.Get())) m_ItemPopup.SetPopup(popup, m_Position);
}

void GUIWndItemPopupShell::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  // Reading the position also resets it to zero, so a later show without Begin falls back to the
  // default. For the left shell that is (-229, -41, 0).
  const engine::Vector3 pos = std::exchange(m_NextPosition, engine::Vector3(0, 0, 0));
  m_Position = pos != engine::Vector3(0, 0, 0) ? pos : m_DefaultPosition;
  BindPopups();
}

void GUIWndItemPopupShell::Begin(const engine::Vector3& initPos) {
  m_NextPosition = initPos;
  onShow({});
}

void GUIWndItemPopupShell::PopupDoAction() {
  DoAction([](GUIWindowBase* wnd, const ObjectArray&) {
    if (auto* shell = dynamic_cast<GUIWndItemPopupShell*>(wnd)) shell->m_ItemPopup.SetActive(true);
  }, {});
}

GUIPopupButtonCtrl* GUIWndItemPopupShell::Show(const std::shared_ptr<GItem>& item) {
  m_ItemPopup.SetActive(true);
  return m_ItemPopup.Show(item);
}

void GUIWndItemPopupShell::UpdatePopup() { m_ItemPopup.UpdatePopup(); }

void GUIWndItemPopupShell::onClose() {
  GUIWindow::onClose();
  m_ItemPopup.ClosePopup();
}

void GUIWndItemPopupShell::onDestory() {
  // The holder lets go of its popup before the base class tears the window down.
  m_ItemPopup.FreeUI();
  GUIWindow::onDestory();
}

bool GUIWndItemPopupShell::onBack() {
  GUIWindow::onBack();
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI(this, false);
  return true;
}

bool GUIWndItemPopupShell::Hide() {
  // An active popup blocks the close: the result is false and the window stays.
  if (m_ItemPopup.GetActive()) return false;
  onBack();
  return true;
}
