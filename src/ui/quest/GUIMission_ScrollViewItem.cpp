/*
 * Connects a recycled list row to a recycled mission slot: OnAlloc borrows the slot and prepares
 * it, SetValue passes the row's data on to it, and OnFree returns it. m_Instance is the slot now
 * held, and m_IsAlloc keeps repeated OnAlloc calls from borrowing a second one.
 */
#include "ui/quest/GUIMission_ScrollViewItem.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "ui/framework/GUIMgr.h"
#include "ui/quest/GUIMission_CommonSlot.h"

void GUIMission_ScrollViewItem::OnAlloc() {
  GUIScrollViewItemBase::OnAlloc();
  if (m_IsAlloc) return;
  m_IsAlloc = true;
  if (GUIMission_ScrollSlot* slot = m_Instance.Get()) {
    const engine::Transform* parent = slot->transform()->parent();
    GLog::LogWarning("?????????????? why instance??????? Parent : {0}",
                     parent ? parent->gameObject()->GetName() : std::string());
    return;
  }
  GUIMgr* ui = GUIMgr::GetIfSafe();
  engine::GameObject* go = ui ? ui->AllocRecycleUI(kSlotTemplate, gameObject()) : nullptr;
  GUIMission_ScrollSlot* slot = go ? go->GetComponent<GUIMission_ScrollSlot>() : nullptr;
  if (!slot) {
    if (go) ui->FreeRecycleUI(go);
    GLog::LogWarning("AllocFailed Mission + {0}", kSlotTemplate);
    return;
  }
  m_Instance.Reset(slot);
  // The slot is initialized with its category and this row as parent before InitScroll and before
  // any data reaches it.
  slot->Initialize(static_cast<int32_t>(m_Category), gameObject());
  slot->InitScroll();
}

void GUIMission_ScrollViewItem::OnFree() {
  GUIMission_ScrollSlot* slot = m_Instance.Get();
  if (!slot) return;
  GUIScrollViewItemBase::OnFree();
  m_IsAlloc = false;
  slot->Clear();
  // The slot is detached before its return, so that it does not remain a child of this row.
  slot->transform()->SetParent(nullptr);
  if (GUIMgr::IsSafe()) GUIMgr::Get()->FreeRecycleUI(slot->gameObject());
  m_Instance.Reset(nullptr);
}

void GUIMission_ScrollViewItem::SetValue(const ObjectArray& data) {
  // A row that is given data before the list has called OnAlloc fetches its slot here.
  if (!m_Instance) OnAlloc();
  if (GUIMission_ScrollSlot* slot = m_Instance.Get()) slot->UpdateData(data);
}
