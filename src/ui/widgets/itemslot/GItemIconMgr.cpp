/*
 * Hands out item slots taken from GUIMgr's recycled UI objects and tracks them in groups under an
 * integer key. AllocIcon and AllocIcons fill a group, UpdateIcon changes its items in place, and
 * FreeIcon gives its slots back. AllocItemIcon and FreeItemIcon work below that level on single
 * slots and leave the groups alone, so a caller that uses them directly must return the slot
 * itself.
 */
#include "ui/widgets/itemslot/GItemIconMgr.h"

#include "core/GLog.h"
#include "engine/widgets/Grid.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIItemSlot.h"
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

// Starts at the group count and walks up to a free key: with keys 1 and 2 in use, it tries 2 and
// takes 3. The lookup by [] creates an empty group, which reserves the key.
int GItemIconMgr::AllocKey() {
  m_KeyVal = static_cast<int>(m_AllocItems.size());
  while (m_AllocItems.contains(m_KeyVal)) ++m_KeyVal;
  m_AllocItems[m_KeyVal];
  return m_KeyVal;
}

GUIItemSlot* GItemIconMgr::MakeIcon(int itemId, GItemSlotType type, engine::GameObject* parent, int count) {
  GUIItemSlot* slot = AllocItemIcon(type, parent, nullptr);
  if (!slot) return nullptr;
  slot->SetInfobyTableId(itemId, count);
  slot->SetSimplePopup();
  return slot;
}

// Returns a key even if no slot could be made; the group is then empty.
int GItemIconMgr::AllocIcon(int itemId, GItemSlotType type, engine::GameObject* parent, int count) {
  if (parent && parent->transform()->childCount() > 0) GLog::LogWarning("Must have 0 count???????????");
  const int key = AllocKey();
  if (GUIItemSlot* slot = MakeIcon(itemId, type, parent, count)) m_AllocItems[key].emplace_back(slot);
  return key;
}

int GItemIconMgr::AllocIcons(const std::vector<int>& itemIds, GItemSlotType type, engine::GameObject* parent,
                             const std::vector<int>* itemcounts) {
  const int key = AllocKey();
  if (parent && parent->transform()->childCount() > 0) GLog::LogWarning("Must have 0 count???????????");
  for (size_t i = 0; i < itemIds.size(); ++i) {
    // Items without a matching count get 1.
    const int count = itemcounts && i < itemcounts->size() ? (*itemcounts)[i] : 1;
    // Failed slots are left out, so the group can be shorter than the item list.
    if (GUIItemSlot* slot = MakeIcon(itemIds[i], type, parent, count)) m_AllocItems[key].emplace_back(slot);
  }
  if (engine::Grid* grid = parent ? parent->GetComponent<engine::Grid>() : nullptr) {
    grid->gameObject()->SetActive(true);
    grid->Reposition();
  }
  return key;
}

// The guid is the key returned at allocation. This overload accepts only groups of exactly one
// slot.
void GItemIconMgr::UpdateIcon(int itemID, int guid, int count) {
  auto it = m_AllocItems.find(guid);
  if (it == m_AllocItems.end()) return;
  if (it->second.size() != 1) {
    GLog::LogWarning("Target count is not same insert data");
    return;
  }
  if (GUIItemSlot* slot = it->second.front().Get()) slot->SetInfobyTableId(itemID, count);
}

void GItemIconMgr::UpdateIcon(const std::vector<int>& itemIDs, int guid) {
  auto it = m_AllocItems.find(guid);
  if (it == m_AllocItems.end()) return;
  // Slots and items are paired by position, so differing sizes change nothing.
  if (it->second.size() != itemIDs.size()) {
    GLog::LogWarning("Target count is not same insert data");
    return;
  }
  for (size_t i = 0; i < itemIDs.size(); ++i)
    if (GUIItemSlot* slot = it->second[i].Get()) slot->SetInfobyTableId(itemIDs[i], 1);
}

bool GItemIconMgr::FreeIcon(int key) {
  auto it = m_AllocItems.find(key);
  if (it == m_AllocItems.end()) return false;
  // The group is moved out and erased before its slots are freed, so calls made while freeing no
  // longer find it. A second call with the same key returns false.
  std::vector<engine::Ref<GUIItemSlot>> slots = std::move(it->second);
  m_AllocItems.erase(it);
  for (const auto& slot : slots)
    if (GUIItemSlot* s = slot.Get()) FreeItemIcon(s);
  return true;
}

// Returns null for a type without a template, without a GUIMgr, or if no object is obtained.
GUIItemSlot* GItemIconMgr::AllocItemIcon(GItemSlotType type, engine::GameObject* parent,
                                         engine::GameObject* dummyPosition) {
  const char* name = TemplateOf(type);
  GUIMgr* mgr = name ? GUIMgr::Get() : nullptr;
  engine::GameObject* go = mgr ? mgr->AllocRecycleUI(name, parent) : nullptr;
  if (!go) return nullptr;
  GUIItemSlot* slot = go->GetComponent<GUIItemSlot>();
  if (!slot) {
    GLog::LogWarning("{0} has no GUIItemSlot", name);
    // The object was already taken, so it goes back before the failure is returned.
    mgr->FreeRecycleUI(go);
    return nullptr;
  }
  // State and position are set at each handout, so they do not carry over from an earlier use.
  slot->SetState(Type_ItemSlotState::None);
  go->transform()->SetLocalPosition(dummyPosition ? dummyPosition->transform()->localPosition()
                                                  : engine::Vector3::zero());
  slot->SetIconType(type);
  if (type == GItemSlotType::Small) slot->SetSimplePopup();
  return slot;
}

void GItemIconMgr::FreeItemIcon(GUIItemSlot* slot) {
  if (!slot) return;
  if (GUIMgr* mgr = GUIMgr::Get()) mgr->FreeRecycleUI(slot->gameObject());
}

// Null means an unknown key; an empty list means a key without slots. The pointer is valid only
// until FreeIcon removes that key.
const std::vector<engine::Ref<GUIItemSlot>>* GItemIconMgr::Group(int key) const {
  auto it = m_AllocItems.find(key);
  return it != m_AllocItems.end() ? &it->second : nullptr;
}
