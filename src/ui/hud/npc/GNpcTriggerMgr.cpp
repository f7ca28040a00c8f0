/*
 * Hands out at most one floating button per NPC table id and takes it back. OnCreateInstance
 * caches the button rows and makes the shared parent, OnRegisterUI fills a pooled button under it,
 * and UnRegisterUI returns that button through the same key.
 */
#include "ui/hud/npc/GNpcTriggerMgr.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "masterdata/tables/DBC_Npc_Button.h"
#include "ui/framework/GUIMgr.h"
#include "world/npcs/GNpc.h"
#include "ui/hud/npc/GNpcPopupButtonEvent.h"

void GNpcTriggerMgr::OnCreateInstance() {
  m_Datas = DBC_Npc_Button::Select();
  if (!ParentObj.Get()) {
    GUIMgr* ui = GUIMgr::Get();
    // Its buttons face the interface's camera, as every window does: turned
    // about the vertical they would show their backs, mirrored.
    if (engine::GameObject* parent = ui ? ui->AllocRecycleUI(kParentTemplate, ui->RootVisible()) : nullptr)
      ParentObj = engine::Ref<engine::GameObject>(parent);
  }
  GSingletoneByClass::OnCreateInstance();
}

void GNpcTriggerMgr::OnDestroyInstance() {
  m_Datas.clear();
  if (engine::GameObject* parent = ParentObj.Get())
    if (GUIMgr* ui = GUIMgr::GetIfSafe()) ui->FreeRecycleUI(parent);
  ParentObj = engine::Ref<engine::GameObject>();
  GSingletoneByClass::OnDestroyInstance();
}

// Scans in the order of the cached rows, so the first match wins when an NPC has several.
const DBC_Npc_Button* GNpcTriggerMgr::GetTable(int32_t npcId) const {
  for (const DBC_Npc_Button* row : m_Datas)
    if (row->Npc == npcId) return row;
  return nullptr;
}

GNpcPopupButtonEvent* GNpcTriggerMgr::OnRegisterUI(GNpc* npc) {
  if (!npc) return nullptr;
  const int32_t key = npc->GetTableIndex();
  if (m_PopupList.count(key)) return nullptr;
  GUIMgr* ui = GUIMgr::Get();
  engine::GameObject* go = ui ? ui->AllocRecycleUI(kButtonTemplate, ParentObj.Get()) : nullptr;
  GNpcPopupButtonEvent* button = go ? go->GetComponent<GNpcPopupButtonEvent>() : nullptr;
  if (!button) {
    // A template without the button component goes straight back to the pool instead of staying on
    // screen unowned.
    if (go) ui->FreeRecycleUI(go);
    return nullptr;
  }
  // GetTable may find no row; the button then keeps its template's icon and text, and its
  // EventAction does nothing.
  button->SetInfo(npc, GetTable(key));
  m_PopupList[key] = engine::Ref<GNpcPopupButtonEvent>(button);
  return button;
}

void GNpcTriggerMgr::UnRegisterUI(GNpc* npc) {
  if (!npc) return;
  auto it = m_PopupList.find(npc->GetTableIndex());
  if (it == m_PopupList.end()) return;
  if (GNpcPopupButtonEvent* button = it->second.Get()) {
    // The glow is removed before the button is pooled, or it would outlast this use.
    button->Dispose();
    if (GUIMgr* ui = GUIMgr::Get()) ui->FreeRecycleUI(button->gameObject());
  }
  // The entry goes even if its button is already destroyed, so the id can register again.
  m_PopupList.erase(it);
}

GNpcPopupButtonEvent* GNpcTriggerMgr::GetPopup(int32_t npcId) const {
  auto it = m_PopupList.find(npcId);
  return it == m_PopupList.end() ? nullptr : it->second.Get();
}
