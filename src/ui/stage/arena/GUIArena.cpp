/*
 * Ties the equipment view and the main panel to show, activation and item events. onShow and
 * OnEnable both register the item refresh and run Begin, which is itself the refresh callback, so
 * an item change sets up both parts again. OnDisable only unregisters, while onClose runs End,
 * which also ends the equipment view and closes popups.
 */
#include "ui/stage/arena/GUIArena.h"

#include "player/items/GItemMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUICharEquipInfoBase.h"
#include "ui/items/GUIEquipmentStatDetail.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/stage/arena/GUIArenaMain.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"
#include "world/avatar/GAvatar.h"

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
  // Until m_bInit is set, starting the content is left to onShow.
  if (!m_bInit) return;
  AddItemRefresh();
  Begin();
}

void GUIArena::OnDisable() {
  RemoveItemRefresh();
  GUIWndBase::OnDisable();
}

void GUIArena::Begin() {
  if (GUICharEquipInfoBase* equip = EquipInfo.Get()) {
    const uint64_t me = GAvatar::IsCreated() ? GAvatar::Get()->GetObjectID() : 0;
    // The callback holds a Ref and checks it before use, rather than relying on a bare pointer to
    // this object.
    equip->Initialize(
        [ref = engine::Ref<GUIArena>(this)](const std::shared_ptr<GItem>& item) {
          if (GUIArena* part = ref.Get()) part->ArenaEquipSlotClickEvent(item);
        },
        me);
    equip->SetEquipInfoByPlayer();
  }
  if (GUIArenaMain* main = ArenaMain.Get()) main->Initialize();
}

void GUIArena::ArenaEquipSlotClickEvent(const std::shared_ptr<GItem>& item) {
  GItemPopupMgr* popups = GItemPopupMgr::Get();
  if (!popups) return;
  // The cast gives null when no popup came back or it is of another type; the button setup is then
  // skipped.
  auto* bar = dynamic_cast<GUIPopupButtonCtrl*>(
      popups->ShowItemPopup(Type_ItemPopup::Left, item, engine::Vector3(kItemPopupX, kItemPopupY, 0)));
  if (bar) bar->SetInfo(GUIPopupButtonCtrl::Type_PopupButton::Custom, item);
}

void GUIArena::End() {
  if (GUICharEquipInfoBase* equip = EquipInfo.Get()) equip->End();
  RemoveItemRefresh();
  if (GItemPopupMgr* popups = GItemPopupMgr::Get()) popups->HideItemPopup();
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUI<GUIWindowStatDetail>(false);
}

void GUIArena::AddItemRefresh() {
  // onShow and OnEnable can both ask during one showing; the flag lets only the first through, so
  // Begin is not registered twice.
  if (m_Registered || !GItemMgr::IsSafe()) return;
  // Bound once and kept, because RemoveItemRefresh has to pass the same action that was added.
  if (!m_ItemRefresh) m_ItemRefresh = engine::Action::Bind(this, &GUIArena::Begin);
  GItemMgr::Get()->AddRefreshAction(m_ItemRefresh);
  m_Registered = true;
}

void GUIArena::RemoveItemRefresh() {
  // Both OnDisable and End come here, so the second call finds the flag cleared and does nothing.
  if (!m_Registered) return;
  m_Registered = false;
  if (GItemMgr::IsSafe()) GItemMgr::Get()->RemoveRefreshAction(m_ItemRefresh);
}
