/*
 * Keeps a list of mail rows and returns them to the pool, and shows or closes a mail part together
 * with its attachment icon.
 */
#include "ui/social/mail/GUIMailSlotMgr.h"

#include "engine/GameObject.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/mail/GUIMailItemBase.h"
#include "ui/widgets/GUIGiftMailSlot.h"

void GUIMailSlotMgr::AddMailSlot(GUIGiftMailSlot* slot, std::function<void(const GMailMessage*)> click) {
  if (!slot) return;
  slot->SetClickAction(std::move(click));
  m_MailSlot.emplace_back(slot);
}

GUIGiftMailSlot* GUIMailSlotMgr::GetMailSlot(int32_t index) const {
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (index < 0 || static_cast<size_t>(index) >= m_MailSlot.size()) return nullptr;
  return m_MailSlot[static_cast<size_t>(index)].Get();
}

void GUIMailSlotMgr::ResetMailSlots() {
  GUIMgr* mgr = GUIMgr::Get();
  for (const auto& ref : m_MailSlot)
    if (GUIGiftMailSlot* slot = ref.Get()) {
      // The row's icon is given back first, while the row still holds it.
      slot->End();
      if (mgr) mgr->FreeRecycleUI(slot->gameObject());
    }
  m_MailSlot.clear();
}

void GUIWndMailBase::Show() { gameObject()->SetActive(true); }

void GUIWndMailBase::Close() {
  gameObject()->SetActive(false);
  GUIMailSlotBase::FreeAttachment(ItemIcon);
}
