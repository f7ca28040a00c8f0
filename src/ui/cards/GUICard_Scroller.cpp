/*
 * Feeds a recycling scroll view from an id list that the scroller points to but does not own. Init
 * and SetOwner_Click come first, then UpdateData hands the view the item count and a callback; the
 * view calls ChangeScroll with an item and a list index, and the item's slot is filled from that
 * entry. GUICard_ScrollerbyTable replaces that last step with a lookup through the card-making
 * tables. The remaining methods find cells by walking the wrap content's children.
 */
#include "ui/cards/GUICard_Scroller.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/widgets/WrapContent.h"
#include "ui/cards/GUICardDeck_CommonCard.h"
#include "ui/cards/GUICard_ScrollSlotBase.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Card_Making.h"
#include "masterdata/tables/DBC_Item.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "ui/framework/GUIWndBase.h"

void GUICard_Scroller::Init(const std::vector<uint32_t>* datas) {
  m_Datas = datas;
  m_IsInit = true;
}

void GUICard_Scroller::SetOwner_Click(Action click, GUIWndBase* window) {
  m_Click = std::move(click);
  m_Wnd.Reset(window);
}

// Does nothing before Init or without a scroll view. The count is read here, so a list that has
// changed length needs another call.
void GUICard_Scroller::UpdateData(TypeScollReset type) {
  GUIScrollView* scroll = m_Scroll.Get();
  if (!m_IsInit || !m_Datas || !scroll) return;
  scroll->SetScrollItem(
      static_cast<int>(m_Datas->size()),
      [this](engine::GameObject* obj, int wrapIndex, int realIndex) { ChangeScroll(obj, wrapIndex, realIndex); }, type,
      0);
}

// The map is keyed by address, which a later object could reuse, so an entry counts only while its
// Ref still gives the same object. A failed search is cached as well and is not repeated for that
// item.
GUICard_ScrollSlotBase* GUICard_Scroller::SlotOf(engine::GameObject* obj) {
  auto at = m_Slots.find(obj);
  if (at != m_Slots.end() && at->second.item.Get() == obj) return at->second.slot.Get();
  GUICard_ScrollSlotBase* slot = obj->GetComponentInChildren<GUICard_ScrollSlotBase>(true);
  m_Slots[obj] = Cached{engine::Ref<engine::GameObject>(obj), engine::Ref<GUICard_ScrollSlotBase>(slot)};
  return slot;
}

void GUICard_Scroller::ChangeScroll(engine::GameObject* obj, int /*wrapIndex*/, int realIndex) {
  // The view may ask for an index outside the list; such an item is left as it is.
  if (!obj || !m_Datas || realIndex < 0 || realIndex >= static_cast<int>(m_Datas->size())) return;
  GUICard_ScrollSlotBase* slot = SlotOf(obj);
  if (!slot) {
    GLog::LogWarning("{0}", obj->GetName());
    return;
  }
  slot->SetCallBack(m_Click, m_Wnd.Get());
  // The id goes in as uint32_t, which the slot reads directly, and true turns the faction bonus
  // on.
  slot->SetValue(ObjectArray{(*m_Datas)[realIndex], true});
}

// With m_IsInit false, UpdateData does nothing until Init is called again.
void GUICard_Scroller::Clear() {
  m_Slots.clear();
  m_Click = nullptr;
  m_Wnd.Reset();
  m_IsInit = false;
}

// Gives null for a row or column outside the children that exist now, so a short last row is
// handled too.
engine::GameObject* GUICard_Scroller::Cell(int row, int column) const {
  const GUIScrollView* scroll = m_Scroll.Get();
  const engine::WrapContent* wrap = scroll ? scroll->m_Wrap.Get() : nullptr;
  if (!wrap || row < 0 || row >= wrap->transform()->childCount()) return nullptr;
  const engine::Transform* cells = wrap->transform()->GetChild(row);
  if (column < 0 || column >= cells->childCount()) return nullptr;
  return cells->GetChild(column)->gameObject();
}

// The index counts cells in child order, not list entries: index 7 is row 2, column 1. With
// childSlot the cell's first child is returned, or the cell itself when it is empty.
engine::GameObject* GUICard_Scroller::GetScrollitem(int index, bool childSlot) {
  engine::GameObject* cell = index >= 0 ? Cell(index / kColumns, index % kColumns) : nullptr;
  if (!cell) {
    GLog::LogWarning("Index is out of range");
    return nullptr;
  }
  if (!childSlot || cell->transform()->childCount() == 0) return cell;
  return cell->transform()->GetChild(0)->gameObject();
}

// Searches the cards now in the cells and stops at the first match. A card scrolled out of view
// has no cell, so the result is null and no effect plays.
engine::GameObject* GUICard_Scroller::GetCardFxByID(uint32_t id, bool /*childSlot*/) {
  const GUIScrollView* scroll = m_Scroll.Get();
  const engine::WrapContent* wrap = scroll ? scroll->m_Wrap.Get() : nullptr;
  if (!wrap) return nullptr;
  for (int row = 0; row < wrap->transform()->childCount(); ++row) {
    const engine::Transform* cells = wrap->transform()->GetChild(row);
    for (int column = 0; column < cells->childCount(); ++column) {
      const engine::Transform* cell = cells->GetChild(column);
      if (cell->childCount() == 0) continue;
      auto* card = cell->GetChild(0)->gameObject()->GetComponent<GUICardDeck_CommonCard>();
      if (card && card->GetID() == id) {
        card->ShowFx();
        return card->gameObject();
      }
    }
  }
  return nullptr;
}

// The recipe, the card and the material are all looked up before the row is touched, so a missing
// table entry logs a warning and does not leave the row half filled.
void GUICard_ScrollerbyTable::ChangeScroll(engine::GameObject* obj, int /*wrapIndex*/, int realIndex) {
  const std::vector<uint32_t>* datas = Datas();
  if (!obj || !datas || realIndex < 0 || realIndex >= static_cast<int>(datas->size())) return;
  const auto id = static_cast<int32_t>((*datas)[realIndex]);
  const DBC_Card_Making* making = DBC_Card_Making::GetById(id);
  if (!making) {
    GLog::LogWarning("Table Id : <{0}> does not exit in DBC_Card_Making", id);
    return;
  }
  const DBC_Card* card = DBC_Card::GetById(making->ResultCardID);
  if (!card) {
    GLog::LogWarning("Table Id : <{0}> does not exit in DBC_Card", making->ResultCardID);
    return;
  }
  const DBC_Item* material = DBC_Item::GetById(making->MaterialID);
  if (!material) {
    GLog::LogWarning("Table Id : <{0}> does not exit in DBC_Item", making->MaterialID);
    return;
  }
  // Stays 0 when the item manager is not there, the bag has no such item, or the item carries no
  // data.
  int32_t owned = 0;
  if (GItemMgr::IsSafe())
    if (const auto item = GItemMgr::Get()->GetInvenItemByTableId(making->MaterialID))
      owned = item->ItemData ? item->ItemData->StackCount : 0;
  auto* row = obj->GetComponentInChildren<GUICardDeck_CardCreateScrollItem>(true);
  if (!row) {
    GLog::LogWarning("{0}", obj->GetName());
    return;
  }
  // The card must go in as const DBC_Card*, the exact type the row casts to. SetValue fills the
  // face, and UpdateData then adds the material's name, counts and icon.
  row->SetValue(ObjectArray{card, true});
  row->UpdateData(making->Count, owned, material->ItemName(), making->MaterialID);
}
