/*
 * Runs the VP popup, which stays open as long as the selection remains on objects linked to it.
 * Begin hands the goods information to the tooltip part and shows the window, which then selects
 * itself. The use button opens a question whose OK leads to UseVpPotion, and both message boxes
 * become sub-windows of the popup.
 */
#include "ui/items/GUIMiniPopupVPWindow.h"

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/widgets/InterfaceCamera.h"
#include "player/items/GItemMgr.h"
#include "startup/GPathUtil.h"
#include "ui/framework/GUIMgr.h"

namespace {
void KeepAsSubWindow(GUIWindowBase* owner, GMessageBoxWindow* box) {
  // The cast gives null for a missing box or one that is no GUIWindowBase, and then nothing is
  // registered.
  if (auto* sub = dynamic_cast<GUIWindowBase*>(box)) owner->AddSubWindow(sub);
}
}  // namespace

void GUIMiniPopupVPWindow::onCreate() {
  m_eZLayer = eZLayer::eTopMost;
  m_listPrefabPath.push_back(GPathUtil::Get()->BuildUIPath("OF_GoodsInfo_VP"));
  GUIWindow::onCreate();
}

void GUIMiniPopupVPWindow::Begin(const GGoodsInfo& info) {
  // The part must hold the information before onShow runs, since the show parameters passed are
  // empty.
  if (auto* part = GetChildWnd<GWndToolTip_HudGoods>()) part->SetNext(info);
  onShow({});
}

void GUIMiniPopupVPWindow::onShow(const ObjectArray& Param) {
  GUIWindow::onShow(Param);
  engine::InterfaceCamera::SetSelectedObject(gameObject());
}

bool GUIMiniPopupVPWindow::onSelect(engine::GameObject* /*go*/, bool bSelect) {
  if (bSelect) return false;
  engine::GameObject* selected = engine::InterfaceCamera::selectedObject();
  GUIMgr* ui = GUIMgr::Get();
  // No selection at all also keeps the popup open; only a selected object that is not linked to it
  // closes it.
  if (!selected || (ui && ui->IsLinkedObject(selected, gameObject()))) return false;
  CloseWindow(false);
  return true;
}

bool GUIMiniPopupVPWindow::onClick(engine::GameObject* go) {
  if (go && go->GetName() == kUseButton) {
    if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
      KeepAsSubWindow(this, box->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Warning,
                                      Type_UIGameString::OpenFieldHUD_PopUp_UseEnergyPotionGuide, [this] { UseVpPotion(); },
                                      [this] { HideMessageBox(); }));
    return true;
  }
  if (go == gameObject()) {
    CloseWindow(false);
    return false;
  }
  // Touches on other objects leave the popup open.
  return true;
}

void GUIMiniPopupVPWindow::UseVpPotion() {
  // The answered box may have held the selection, so the popup takes it back first.
  engine::InterfaceCamera::SetSelectedObject(gameObject());
  GItemMgr* items = GItemMgr::Get();
  if (items && items->CanUseVpPotion()) return;
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    KeepAsSubWindow(this, box->Show(MessageBoxType::Only_OK, Type_UIGameString::Title_Notice,
                                    Type_UIGameString::OpenFieldHUD_PopUp_LackEnergyPotion,
                                    [this] { HideMessageBox(); }));
}

void GUIMiniPopupVPWindow::HideMessageBox() { engine::InterfaceCamera::SetSelectedObject(gameObject()); }

bool GUIMiniPopupVPWindow::onBack() {
  GUIWindow::onBack();
  CloseWindow(false);
  return true;
}
