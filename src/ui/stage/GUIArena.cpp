/*
 * Shows the arena panel and runs its Initialize again whenever the item manager fires the refresh
 * action. onShow and OnEnable both subscribe and begin; OnDisable only unsubscribes, while onClose
 * also hides the item popup and closes the stat detail.
 */
#include "ui/stage/GUIArena.h"

#include "player/items/GItemMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIEquipmentStatDetail.h"
#include "ui/stage/GUIArenaMain.h"
#include "ui/widgets/GItemPopupMgr.h"

void GUIArena::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  AddItemRefresh();
  Begin();
}

void GUIArena::onClose() {
  GUIWndBase::onClose();
  End();
}

void GUIArena::OnEnable() {
  GUIWndBase::OnEnable();
  if (!m_bInit) return;
  AddItemRefresh();
  Begin();
}

void GUIArena::OnDisable() {
  RemoveItemRefresh();
  GUIWndBase::OnDisable();
}

void GUIArena::Begin() {
  if (GUIArenaMain* main = ArenaMain.Get()) main->Initialize();
}

void GUIArena::End() {
  RemoveItemRefresh();
  if (GItemPopupMgr* popups = GItemPopupMgr::Get()) popups->HideItemPopup();
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI<GUIWindowStatDetail>(false);
}

void GUIArena::AddItemRefresh() {
  // Show and enable can both come here for one opening, so m_Registered keeps the action added
  // once. The bound Action is kept so that removal passes the one that was added.
  if (m_Registered || !GItemMgr::IsSafe()) return;
  if (!m_ItemRefresh) m_ItemRefresh = engine::Action::Bind(this, &GUIArena::Begin);
  GItemMgr::Get()->AddRefreshAction(m_ItemRefresh);
  m_Registered = true;
}

void GUIArena::RemoveItemRefresh() {
  if (!m_Registered) return;
  m_Registered = false;
  if (GItemMgr::IsSafe()) GItemMgr::Get()->RemoveRefreshAction(m_ItemRefresh);
}
