/*
 * Serves the reinforce, promotion and carving pages from one place: it passes answers on to the
 * page concerned, decides what choosing an item does there, and builds name and stat texts. Pages
 * are looked up through GUIMgr on each call, so an answer for a page that is not there is dropped.
 * A chosen item usually goes through an item popup whose button calls back into the page. The stat
 * comparisons rest on CategoryStats, which takes attack values for weapons and defence values for
 * protection.
 */
#include "ui/forge/GUIForge.h"

#include <algorithm>

#include "player/GUtil_Content.h"
#include "core/GUtil_Text.h"
#include "masterdata/enumtables/DBC_Type_ItemRare.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Item_Reinforcement.h"
#include "masterdata/types/Type_Ability.h"
#include "player/items/GItem.h"
#include "player/items/GItemMessage.h"
#include "player/items/GItemMgr.h"
#include "ui/forge/GUICarving.h"
#include "ui/forge/GUIPromotion.h"
#include "ui/forge/GUIReinforce.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIPopupButtonCtrl.h"
#include "ui/widgets/itemslot/GItemPopupMgr.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using ItemPtr = std::shared_ptr<GItem>;

GUIMgr* Ui() { return GUIMgr::GetIfSafe(); }

// Null when the manager, the window or its part is not there. The callers test just this one
// result; the two lookups below work the same way.
GUIReinforce* ReinforcePage() {
  GUIMgr* ui = Ui();
  GUIWindowReinforce* wnd = ui ? ui->GetUI<GUIWindowReinforce>() : nullptr;
  return wnd ? wnd->Part() : nullptr;
}

GUIPromotion* PromotionPage() {
  GUIMgr* ui = Ui();
  GUIWindowPromotion* wnd = ui ? ui->GetUI<GUIWindowPromotion>() : nullptr;
  return wnd ? wnd->Part() : nullptr;
}

GUICarving* CarvingPage() {
  GUIMgr* ui = Ui();
  GUIWindowCarving* wnd = ui ? ui->GetUI<GUIWindowCarving>() : nullptr;
  return wnd ? wnd->Part() : nullptr;
}

// An item popup at position zero with the custom button set and one centre
// button that runs `action` with the popup's item, then closes the popup.
void Popup(Type_ItemPopup side, const ItemPtr& item, Type_UIGameString text, std::function<void(const ItemPtr&)> action) {
  GItemPopupMgr* popups = GItemPopupMgr::Get();  // made on the first popup of the session
  if (!popups) return;
  auto* bar = dynamic_cast<GUIPopupButtonCtrl*>(popups->ShowItemPopup(side, item, engine::Vector3()));
  // When the popup comes without a button bar of this type, the function ends here and no custom
  // button is set.
  if (!bar) return;
  bar->SetInfo(GUIPopupButtonCtrl::Type_PopupButton::Custom, item);
  bar->SetCenter(text, std::move(action), true);
}

bool Selected(const GItem& item) {
  if (!GItemMgr::IsSafe()) return false;
  // The selection holds slot numbers and not items, so the comparison goes by slot.
  const auto& selects = GItemMgr::Get()->GetInventorySelects();
  return std::find(selects.begin(), selects.end(), item.GetSlot()) != selects.end();
}

void Set(GUIKavraFont* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// -- answers

void GUIForge::RecvReinforce(int32_t errorCode) {
  if (GUIReinforce* page = ReinforcePage()) page->RecvProcess(errorCode);
}

void GUIForge::RecvPromotion(int32_t errorCode) {
  if (GUIPromotion* page = PromotionPage()) page->RecvProcess(errorCode);
}

void GUIForge::RecvCarvingAddStone(int32_t errorCode) {
  if (GUICarving* page = CarvingPage()) page->RecvAddStoneProcess(errorCode);
}

void GUIForge::RecvCarvingUpgradeStone(int32_t errorCode) {
  if (GUICarving* page = CarvingPage()) page->RecvUpgradeStoneProcess(errorCode);
}

void GUIForge::RecvCarvingSwapStone(int32_t errorCode) {
  // A swap is finished by the same page method as adding a stone.
  if (GUICarving* page = CarvingPage()) page->RecvAddStoneProcess(errorCode);
}

void GUIForge::RecvCarvingReleaseStone(int32_t errorCode) {
  if (GUICarving* page = CarvingPage()) page->RecvReleaseStoneProcess(errorCode);
}

// -- item popups

void GUIForge::ShowReinforce(const ItemPtr& item) {
  GUIReinforce* page = ReinforcePage();
  // Reset even when the page is null, so the member does not keep pointing at an earlier page.
  m_Reinforce.Reset(page);
  if (!page || !item) return;
  // The popup's button can be pressed after the page has gone, so the callbacks hold a Ref and
  // test it before calling.
  engine::Ref<GUIReinforce> ref(page);
  const ItemPtr main = page->GetMainItem();
  // With no main item yet, the popup offers to register this one. Choosing the main item itself
  // offers to take it off. Any other item goes straight to the page without a popup, provided
  // HasError finds nothing against it.
  if (!main) {
    Popup(Type_ItemPopup::Right, item, Type_UIGameString::Forge_ItemReinforce_Reinforce, [ref](const ItemPtr& it) {
      if (ref.Get()) ref->OnSlotClick(it);
    });
  } else if (main == item) {
    Popup(Type_ItemPopup::Left, item, Type_UIGameString::Forge_ItemReinforce_cancel, [ref](const ItemPtr& it) {
      if (ref.Get()) ref->RemoveMainItem(it);
    });
  } else if (!GItemMessage::HasError(item, item->IsSelect, false)) {
    page->OnSlotClick(item);
  }
}

void GUIForge::ShowPromotion(const ItemPtr& item) {
  GUIPromotion* page = PromotionPage();
  m_Promotion.Reset(page);
  if (!page || !item) return;
  // Checked ahead of all cases, so unlike in ShowReinforce an item with an error gets no popup,
  // not even when it is the main item.
  if (GItemMessage::HasError(item, item->IsSelect, false)) return;
  engine::Ref<GUIPromotion> ref(page);
  const ItemPtr main = page->GetMainItem();
  if (!main) {
    Popup(Type_ItemPopup::Right, item, Type_UIGameString::Forge_ItemPromotion_Reinforce, [ref](const ItemPtr& it) {
      if (ref.Get()) ref->OnSlotClick(it);
    });
  } else if (main == item) {
    Popup(Type_ItemPopup::Left, item, Type_UIGameString::Forge_ItemPromotion_Cancel, [ref](const ItemPtr& it) {
      if (ref.Get()) ref->RemoveMainItem(it);
    });
  } else if (!GItemMessage::HasError(item, item->IsSelect, false)) {
    page->OnSlotClick(item);
  }
}

void GUIForge::ShowCarving(const ItemPtr& item) {
  GUICarving* page = CarvingPage();
  m_Carving.Reset(page);
  if (!page || !item) return;
  // Choosing the main item again takes it off at once, without a popup.
  if (page->GetMainItem() == item) {
    page->RemoveMainItem(nullptr);
    return;
  }
  engine::Ref<GUICarving> ref(page);
  Popup(Type_ItemPopup::Right, item, Type_UIGameString::Forge_ItemCarving_Register, [ref](const ItemPtr& it) {
    if (ref.Get()) ref->OnSlotItemClick(it);
  });
}

void GUIForge::ShowCarvingHolyStone(const ItemPtr& item) {
  GUICarving* page = CarvingPage();
  m_Carving.Reset(page);
  if (!page || !item) return;
  engine::Ref<GUICarving> ref(page);
  // A stone already among the inventory selects is offered for removal in the left popup, any
  // other for registering in the right one.
  if (Selected(*item))
    Popup(Type_ItemPopup::Left, item, Type_UIGameString::Forge_ItemCarving_Cancel, [ref](const ItemPtr& it) {
      if (ref.Get()) ref->RemoveStoneItem(it);
    });
  else
    Popup(Type_ItemPopup::Right, item, Type_UIGameString::Forge_ItemCarving_Register, [ref](const ItemPtr& it) {
      if (ref.Get()) ref->OnStoneSlotClick(it);
    });
}

// -- texts

void GUIForge::SetItemName(const ItemPtr& mainItem, GUIKavraFont* nameLabel) {
  if (!mainItem || !mainItem->ItemTable || !nameLabel) return;
  // A grade without a table row leaves colour and grade text empty, and the item's name is still
  // written.
  const DBC_Type_ItemRare* rare = DBC_Type_ItemRare::GetById(static_cast<int32_t>(mainItem->GetRare()));
  const std::string color = rare ? rare->Color : std::string();
  const std::string grade = rare ? rare->Name() : std::string();
  nameLabel->SetText(GUtil::SetStringColor(color, grade) + " " +
                     GUtil::SetStringColor(color, mainItem->ItemTable->ItemName()));
}

// Writes the names of the three stats in the order physical, magic, soul, the same order the
// comparison labels use. For any other category it returns before touching the labels, so they
// keep their former text.
void GUIForge::ItemDescribeInfo(GUIKavraFont* info1, GUIKavraFont* info2, GUIKavraFont* info3, Type_ItemCategory type) {
  Type_Ability abilities[3];
  if (type == Type_ItemCategory::Weapon) {
    abilities[0] = Type_Ability::PhysicAp;
    abilities[1] = Type_Ability::MagicAp;
    abilities[2] = Type_Ability::SoulAp;
  } else if (type == Type_ItemCategory::Protection) {
    abilities[0] = Type_Ability::PhysicDp;
    abilities[1] = Type_Ability::MagicDp;
    abilities[2] = Type_Ability::SoulDp;
  } else {
    return;
  }
  Set(info1, GUtil::SetUIStringByAbility(abilities[0]));
  Set(info2, GUtil::SetUIStringByAbility(abilities[1]));
  Set(info3, GUtil::SetUIStringByAbility(abilities[2]));
}

// Picks the text by the sign of main minus old. 130 against 120 gives the high text with 10, 120
// against 130 the low text with -10, sign included, and equal values the same text with 0. Without
// the localisation manager the result is empty.
std::string GUIForge::CalcResultArrow(int32_t main, int32_t old) {
  GLocalizeMgr* loc = GLocalizeMgr::GetIfSafe();
  if (!loc) return {};
  const int32_t d = main - old;
  if (d >= 1) return loc->FormatByUIString(Type_UIGameString::Forge_Promotion_StatHigh, d);
  if (d < 0) return loc->FormatByUIString(Type_UIGameString::Forge_Promotion_StatLow, d);
  return loc->FormatByUIString(Type_UIGameString::Forge_Promotion_StatSame, 0);
}

// Adds the reinforcement row to the item's base values; either may be null and then counts as
// zero. A PhysicAp of 100 with a row of 30 gives 130. The output is zeroed first, so it holds
// zeros when another category returns false.
bool GUIForge::CategoryStats(Type_ItemCategory type, const DBC_Item* item, const DBC_Item_Reinforcement* row,
                             Stats& out) {
  out = Stats{};
  if (type == Type_ItemCategory::Weapon) {
    if (item) out = {item->PhysicAp, item->MagicAp, item->SoulAp};
    if (row) {
      out.physic += row->PhysicAp;
      out.magic += row->MagicAp;
      out.soul += row->SoulAp;
    }
    return true;
  }
  if (type == Type_ItemCategory::Protection) {
    if (item) out = {item->PhysicDp, item->MagicDp, item->SoulDp};
    if (row) {
      out.physic += row->PhysicDp;
      out.magic += row->MagicDp;
      out.soul += row->SoulDp;
    }
    return true;
  }
  return false;
}

void GUIForge::SetItemCompare(GUIKavraFont* physic, GUIKavraFont* magic, GUIKavraFont* soul, const ItemPtr& mainItem,
                              const DBC_Item* otherItem, Type_ItemCategory type) {
  Stats current, other;
  // The main item counts with its reinforcement, the other one with bare table values. A main item
  // of 100 plus 30 against another of 120 shows 120 with the low text for -10. Without a main item
  // the comparison is against zeros.
  if (mainItem) CategoryStats(type, mainItem->ItemTable, mainItem->ItemExtTable, current);
  // For a category without stats both sides stay zero, so each label shows 0 with the same text.
  CategoryStats(type, otherItem, nullptr, other);
  const auto line = [](int32_t value, int32_t against) {
    return std::to_string(value) + " " + CalcResultArrow(value, against);
  };
  Set(physic, line(other.physic, current.physic));
  Set(magic, line(other.magic, current.magic));
  Set(soul, line(other.soul, current.soul));
}

void GUIForge::SetItemNewCompare(GUIKavraFont* physicOrigin, GUIKavraFont* physicNext, GUIKavraFont* magicOrigin,
                                 GUIKavraFont* magicNext, GUIKavraFont* soulOrigin, GUIKavraFont* soulNext,
                                 const ItemPtr& newItem, const DBC_Item* oldItem, int32_t oldItemLevel) {
  if (!newItem) return;
  const Type_ItemCategory type = newItem->GetCategory();
  // The old side is given as a table row and a level, so its reinforcement has to be looked up;
  // the new item carries its own in ItemExtTable.
  const DBC_Item_Reinforcement* oldRow = oldItem ? DBC_Item_Reinforcement::Find(*oldItem, oldItemLevel) : nullptr;
  Stats before, after;
  // A category without stats leaves all six labels untouched. A missing old item does not stop
  // here: its values count as zero and are shown as such.
  if (!CategoryStats(type, oldItem, oldRow, before)) return;
  CategoryStats(type, newItem->ItemTable, newItem->ItemExtTable, after);
  Set(physicOrigin, std::to_string(before.physic));
  Set(physicNext, std::to_string(after.physic));
  Set(magicOrigin, std::to_string(before.magic));
  Set(magicNext, std::to_string(after.magic));
  Set(soulOrigin, std::to_string(before.soul));
  Set(soulNext, std::to_string(after.soul));
}
