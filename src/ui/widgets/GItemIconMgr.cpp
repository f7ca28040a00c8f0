/*
 * Hands out item slot icons in groups, each filed under an integer key that the caller keeps for
 * later updates and release. AllocIcon and AllocIcons reserve a key, then MakeIcon takes a slot
 * from GUIMgr through AllocItemIcon and fills it by item table id. UpdateIcon refills the slots of
 * a group in place, and FreeIcon gives them back and forgets the key. AllocItemIcon and
 * FreeItemIcon can also be used alone, but such slots are in no group and their holder must free
 * them.
 */
#include "ui/widgets/GItemIconMgr.h"

#include "core/GLog.h"
#include "core/GSeams.h"
#include "engine/widgets/Grid.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/Type_ItemSlotState.h"

namespace {
const char* TemplateOf(GItemSlotType type) {
  switch (type) {
    case GItemSlotType::Big: return "Char_ItemBigSlot";
    case GItemSlotType::Medium: return "Char_ItemMediumSlot";
    case GItemSlotType::Small: return "Char_ItemSmallSlot";
    case GItemSlotType::HolyStone: return "Char_ItemHolyStoneSlot";
    default: return nullptr;
  }
}
}  // namespace

// Starts at the number of groups and steps past keys in use: with keys 0, 1 and 2 and then 0
// freed, the count is 2, 2 is taken, so 3 is returned. Freed keys can come back, so a caller must
// drop its key after FreeIcon.
int GItemIconMgr::AllocKey() {
  m_KeyVal = static_cast<int>(m_AllocItems.size());
  while (m_AllocItems.contains(m_KeyVal)) ++m_KeyVal;
  // Indexing creates the empty group at once, so the key is reserved and FreeIcon accepts it even
  // if no slot could be made.
  m_AllocItems[m_KeyVal];
  return m_KeyVal;
}

engine::GameObject* GItemIconMgr::MakeIcon(int itemId, GItemSlotType type, engine::GameObject* parent, int count) {
  engine::GameObject* slot = AllocItemIcon(type, parent, nullptr);
  if (!slot) return nullptr;
  GItemWindowsSeam& items = GSeams::ItemWindows();
  items.SetSlotInfobyTableId(slot, itemId, count);
  items.SetSlotSimplePopup(slot);
  return slot;
}

int GItemIconMgr::AllocIcon(int itemId, GItemSlotType type, engine::GameObject* parent, int count) {
  if (parent && parent->transform()->childCount() > 0) GLog::LogWarning("Must have 0 count???????????");
  const int key = AllocKey();
  if (engine::GameObject* slot = MakeIcon(itemId, type, parent, count)) m_AllocItems[key].emplace_back(slot);
  return key;
}

int GItemIconMgr::AllocIcons(const std::vector<int>& itemIds, GItemSlotType type, engine::GameObject* parent,
                             const std::vector<int>* itemcounts) {
  const int key = AllocKey();
  if (parent && parent->transform()->childCount() > 0) GLog::LogWarning("Must have 0 count???????????");
  for (size_t i = 0; i < itemIds.size(); ++i) {
    // A missing or shorter count list falls back to 1 for the remaining items.
    const int count = itemcounts && i < itemcounts->size() ? (*itemcounts)[i] : 1;
    // A failed slot is skipped, so the group can be shorter than itemIds; UpdateIcon with the same
    // list would then stop at its size check.
    if (engine::GameObject* slot = MakeIcon(itemIds[i], type, parent, count)) m_AllocItems[key].emplace_back(slot);
  }
  // The layout runs once, after the last slot has been added under the parent.
  if (engine::Grid* grid = parent ? parent->GetComponent<engine::Grid>() : nullptr) {
    grid->gameObject()->SetActive(true);
    grid->Reposition();
  }
  return key;
}

void GItemIconMgr::UpdateIcon(int itemID, int guid, int count) {
  auto it = m_AllocItems.find(guid);
  if (it == m_AllocItems.end()) return;
  if (it->second.size() != 1) {
    GLog::LogWarning("Target count is not same insert data");
    return;
  }
  if (engine::GameObject* slot = it->second.front().Get()) GSeams::ItemWindows().SetSlotInfobyTableId(slot, itemID, count);
}

void GItemIconMgr::UpdateIcon(const std::vector<int>& itemIDs, int guid) {
  auto it = m_AllocItems.find(guid);
  if (it == m_AllocItems.end()) return;
  if (it->second.size() != itemIDs.size()) {
    GLog::LogWarning("Target count is not same insert data");
    return;
  }
  for (size_t i = 0; i < itemIDs.size(); ++i)
    if (engine::GameObject* slot = it->second[i].Get()) GSeams::ItemWindows().SetSlotInfobyTableId(slot, itemIDs[i], 1);
}

bool GItemIconMgr::FreeIcon(int key) {
  auto it = m_AllocItems.find(key);
  if (it == m_AllocItems.end()) return false;
  // The list is moved out and its entry erased first, so the key is already unknown while the
  // slots are being given back.
  std::vector<engine::Ref<engine::GameObject>> slots = std::move(it->second);
  m_AllocItems.erase(it);
  for (const auto& slot : slots)
    if (engine::GameObject* go = slot.Get()) FreeItemIcon(go);
  return true;
}

engine::GameObject* GItemIconMgr::AllocItemIcon(GItemSlotType type, engine::GameObject* parent,
                                                engine::GameObject* dummyPosition) {
  const char* name = TemplateOf(type);
  // A type without a template never reaches GUIMgr; the null result passes through MakeIcon to the
  // callers.
  GUIMgr* mgr = name ? GUIMgr::Get() : nullptr;
  engine::GameObject* slot = mgr ? mgr->AllocRecycleUI(name, parent) : nullptr;
  if (!slot) return nullptr;
  GItemWindowsSeam& items = GSeams::ItemWindows();
  items.SetSlotState(slot, static_cast<int32_t>(Type_ItemSlotState::None));
  slot->transform()->SetLocalPosition(dummyPosition ? dummyPosition->transform()->localPosition()
                                                    : engine::Vector3::zero());
  items.SetSlotIconType(slot, static_cast<int32_t>(type));
  if (type == GItemSlotType::Small) items.SetSlotSimplePopup(slot);
  return slot;
}

void GItemIconMgr::FreeItemIcon(engine::GameObject* slot) {
  if (!slot) return;
  if (GUIMgr* mgr = GUIMgr::Get()) mgr->FreeRecycleUI(slot);
}

// The pointer refers to the stored group itself, so it must not be kept past FreeIcon for that
// key.
const std::vector<engine::Ref<engine::GameObject>>* GItemIconMgr::Group(int key) const {
  auto it = m_AllocItems.find(key);
  return it != m_AllocItems.end() ? &it->second : nullptr;
}
