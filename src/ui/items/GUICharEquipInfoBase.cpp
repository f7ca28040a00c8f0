/*
 * Shows one character's worn items, model and summary, for the player or for someone else.
 * Initialize allocates an icon per slot anchor and sets up the model; one of the SetEquipInfo
 * methods then gathers the items and hands them to RefreshEquipSlot, which places them. End gives
 * back the icons, the set registration and the render, and Initialize calls it first, so a view
 * can be set up again without leaking the earlier icons.
 */
#include "ui/items/GUICharEquipInfoBase.h"

#include <cmath>

#include "player/GUtil_Content.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "net/protocol/Extensions.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/records/LoginMessages.h"
#include "ui/items/GEquipSetMgr.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "player/social/GChatMgr.h"
#include "ui/framework/render3d/GUI3dPlayer.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIEquipmentStatDetail.h"
#include "ui/items/GUIItemSlot.h"
#include "ui/social/GUIPlayerDispInfo.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"
#include "world/players/GPlayerAnimName.h"

void GUICharEquipInfoBase::Initialize(ClickEvent clickEvent, uint64_t playerId) {
  End();
  for (const auto& anchor : m_EquipSlotDummy) {
    engine::GameObject* at = anchor.Get();
    GUIItemSlot* icon = GItemIconMgr::AllocItemIcon(GItemSlotType::Medium, at, nullptr);
    if (icon) {
      icon->transform()->SetLocalPosition(engine::Vector3::zero());
      icon->SetState(Type_ItemSlotState::Custom);
      // With a click event, taps on an item go to the owner; without one the icon shows its own
      // simple popup.
      if (clickEvent) icon->AddSlotAction(clickEvent);
      else icon->SetSimplePopup();
    }
    m_EquipSlot.emplace_back(icon);  // a missing icon keeps the later indexes
  }
  Set3DUITexture(playerId);
}

// The player's own avatar is tried first, then the other players known to the object manager. If
// the id matches nobody, or the renderer or texture is missing, no model is added and m_HasModel
// stays false.
void GUICharEquipInfoBase::Set3DUITexture(uint64_t playerId) {
  m_HasModel = false;
  std::shared_ptr<GPlayerData> data;
  if (GAvatar::IsCreated() && GAvatar::Get()->GetObjectID() == playerId) {
    data = GAvatar::Get()->GetPlayerData();
  } else if (GObjectMgr* objects = GObjectMgr::Get()) {
    for (GOtherPlayer* other : objects->FindOtherPlayers())
      if (other && other->GetObjectID() == playerId) data = other->GetPlayerData();
  }
  GUI3dRenderMgr* renders = GUI3dRenderMgr::Get();
  GUI3dUITexture* texture = m_TargetTexture.Get();
  if (!data || !renders || !texture) return;
  if (GUI3dPlayer* model = renders->AddPlayer(data, texture, true)) {
    model->ChangeMotion(GPlayerAnimName::eAnim::Common_UI_Idle, true);
    m_HasModel = true;
  }
}

void GUICharEquipInfoBase::SetEquipInfoByPlayer() {
  const GPlayerData* me = GAvatar::FindPlayerData();
  if (GUIPlayerDispInfo* disp = DispInfo.Get(); disp && me)
    disp->SetInfo(me->Name, me->Level, GUtil::GetPlayerAtk(), GUtil::GetPlayerDef());
  Items items{};
  // Slot keys start at 1 and the array at 0, so the item worn under key 3 goes to items[2]. Slots
  // with nothing worn stay null and are skipped later.
  if (GItemMgr* store = GItemMgr::Get())
    for (int key = 1; key <= kSlotCount; ++key) {
      const auto worn = store->GetEquip().find(static_cast<Type_EquipSlot>(key));
      if (worn != store->GetEquip().end()) items[static_cast<size_t>(key - 1)] = worn->second;
    }
  if (GEquipSetMgr* sets = GEquipSetMgr::Get()) {
    // No label is passed, so this view shows no notice; true lights only the current set's sprite.
    // The flag records that End has a registration to drop.
    sets->SetObject(this, m_EquipSetOnSprite, nullptr, true);
    m_SetRegistered = true;
  }
  RefreshEquipSlot(items);
}

void GUICharEquipInfoBase::SetEquipInfoByOtherPlayer(const NDPlayerDetail& info) {
  // The name comes from another player, so its markup is escaped before it reaches the label.
  // Attack and defence lose their fraction: 123.9 shows as 123.
  if (GUIPlayerDispInfo* disp = DispInfo.Get())
    disp->SetInfo(GChatMgr::EscapeMarkup(info.Name), info.Level, static_cast<int32_t>(std::trunc(info.ATK)),
                  static_cast<int32_t>(std::trunc(info.DEF)));
  Items items{};
  size_t next = 0;
  for (const GPropertyBag& bag : info.EquipItems) {
    if (next >= items.size()) break;  // the record carries at most one item per slot
    auto record = std::make_shared<GItemData>();
    // A record that cannot be copied is skipped without using up a place. Items are packed from
    // the front here, so their position in the array says nothing about the slot; RefreshEquipSlot
    // asks each item instead.
    if (!Extensions::CopyToObject(bag, *record)) continue;
    auto item = std::make_shared<GItem>();
    item->Create(record);
    item->UnLimit = true;
    items[next++] = item;
  }
  RefreshEquipSlot(items);
}

// Works in two passes: every icon is first moved out of view, then those with an item return to
// their anchor. Without the first pass, a slot emptied since the last refresh would keep showing
// its old item.
void GUICharEquipInfoBase::RefreshEquipSlot(const Items& items) {
  m_Shown = items;
  for (const auto& icon : m_EquipSlot)
    if (GUIItemSlot* slot = icon.Get())
      slot->transform()->SetLocalPosition(engine::Vector3(kOutOfView, kOutOfView, kOutOfView));
  for (const ItemPtr& item : items) {
    if (!item) continue;
    // An item for equip slot 3 uses icon 2. A slot value of 0, or one beyond the icons allocated,
    // falls outside the range and is skipped.
    const int32_t index = static_cast<int32_t>(item->GetEquipSlot()) - 1;
    if (index < 0 || index >= static_cast<int32_t>(m_EquipSlot.size())) continue;
    GUIItemSlot* icon = m_EquipSlot[static_cast<size_t>(index)].Get();
    if (!icon) continue;
    icon->transform()->SetLocalPosition(engine::Vector3::zero());
    icon->SetInfo(item);
  }
}

// Every step tolerates having nothing to release, so this can run before the first setup and more
// than once.
void GUICharEquipInfoBase::End() {
  for (const auto& icon : m_EquipSlot)
    if (GUIItemSlot* slot = icon.Get()) GItemIconMgr::FreeItemIcon(slot);
  m_EquipSlot.clear();
  m_Shown = {};
  // CloseEquipSet drops the registrations of all windows, not just this one, so it runs only if
  // this view registered. A view showing another player leaves the others' set buttons alone.
  if (m_SetRegistered)
    if (GEquipSetMgr* sets = GEquipSetMgr::Get()) sets->CloseEquipSet();
  m_SetRegistered = false;
  GUI3dRenderMgr* renders = GUI3dRenderMgr::Get();
  if (GUI3dUITexture* texture = m_TargetTexture.Get(); renders && texture) renders->RemoveRender(texture);
  m_HasModel = false;
}

// Acts as a toggle: a visible detail window is closed, otherwise it is opened.
void GUICharEquipInfoBase::OnShowDetailBox() {
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  if (ui->IsVisible<GUIWindowStatDetail>()) {
    ui->CloseUI<GUIWindowStatDetail>(false);
    return;
  }
  engine::GameObject* pos = StatDetailPos.Get();
  // The position is worked out now and captured by value, so the callback does not touch this
  // object. Without a marker object it is the zero vector.
  ui->OpenUI<GUIWindowStatDetail>([at = pos ? pos->transform()->localPosition()
                                            : engine::Vector3::zero()](GUIWindowStatDetail& w) { w.Begin(at); });
}

// Only passes the request on; the sprites change when the manager next refreshes its views.
void GUICharEquipInfoBase::ChangeEquipSet(int index) {
  if (GEquipSetMgr* sets = GEquipSetMgr::Get()) sets->ChangeEquipSet(index);
}
