#pragma once
// The two shells of the item information popup, at the left and at the right
// of the screen, both on the template "Popup_ItemDetail". The item-popup
// manager opens them (closing the side's previous one), shows an item and
// hands the popup's button bar to its caller; a change in the item store
// shows the item again. The back key closes the shell (kept for reuse).

#include <memory>

#include "engine/Math.h"
#include "ui/framework/GUIWindowBase.h"
#include "ui/widgets/itemslot/GItemPopup.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"

class GItem;
class GUIPopupButtonCtrl;

class GUIWndItemPopupShell : public GUIWindow {
 public:
  // The base's Show() stays callable beside this overload.
  using GUIWindow::Show;
  void onCreate() override;
  // The show places the popup at the position its Begin handed over (the
  // zero vector, or none, keeps the default).
  void onShow(const ObjectArray& Param) override;
  // The typed show: the popup at the position.
  void Begin(const engine::Vector3& initPos);
  void onClose() override;
  void onDestory() override;
  bool onBack() override;

  // Activates the popup part once the window has finished initialising.
  void PopupDoAction();
  GUIPopupButtonCtrl* Show(const std::shared_ptr<GItem>& item);
  void UpdatePopup();
  // With the popup part inactive: the back key's close, true.
  bool Hide();
  const engine::Vector3& Position() const { return m_Position; }
  GItemPopup& Holder() { return m_ItemPopup; }

 protected:
  explicit GUIWndItemPopupShell(const engine::Vector3& defaultPos) : m_DefaultPosition(defaultPos) {}

 private:
  void BindPopups();
  GItemPopup m_ItemPopup;
  engine::Vector3 m_DefaultPosition;
  engine::Vector3 m_Position;
  engine::Vector3 m_NextPosition;
};

class GUIWndItemLeftPopup : public GUIWndItemPopupShell {
 public:
  GUIWndItemLeftPopup() : GUIWndItemPopupShell(engine::Vector3(-229, -41, 0)) {}
};

class GUIWndItemRightPopup : public GUIWndItemPopupShell {
 public:
  GUIWndItemRightPopup() : GUIWndItemPopupShell(engine::Vector3(366, -36, 0)) {}
};
