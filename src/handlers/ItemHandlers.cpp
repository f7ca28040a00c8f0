/*
 * Finishes the item replies: a handler parses the record, passes its figures to the item manager,
 * the player's data or the windows, and gives the feedback. A refusal usually returns true early,
 * as an answered request, while false marks a successful reply whose record is missing or
 * unusable. Replies of the same shape share a helper: ItemUsed, StoreMoved or ToForge. Random
 * boxes and card packs both let ToResultStep choose how the opening is shown. Extraction alone
 * keeps state between calls, because its lucky effect reports back later.
 */
#include "handlers/ItemHandlers.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/GLog.h"
#include "core/GUtil_Text.h"
#include "handlers/GHandlerWindows.h"
#include "handlers/HandlerSupport.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Card.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/GUtil_ErrorMessage.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/records/ItemMessages.h"
#include "net/protocol/records/LoginMessages.h"
#include "player/GDataWindows.h"
#include "player/GUserDataMgr.h"
#include "player/items/GItemMgr.h"
#include "player/items/GStoreInfo.h"

namespace {

constexpr const char* kEquipSound = "SO_Ui_Btn_Item_Equip_01";
constexpr const char* kUnequipSound = "SO_Ui_Btn_Item_Unequip_01";

GItemMgr& Items() { return *GItemMgr::Get(); }

GHandlerWindows& Windows() { return GHandlerWindows::Get(); }

void CloseEffectWindow() { GDataWindows::Get().CloseEffectWindow(); }

// The notice and the analytics event of a used item; false without its row.
bool ItemUsed(const KavraResponse& response, const char* place) {
  if (response.ReturnCode != 0) return true;
  auto data = response.Parsing<NDItemUse>();
  if (!data) return false;
  // The row supplies the item's name for the notice. An id without a row stops here, before the
  // event is sent.
  const DBC_Item* item = DBC_Item::GetById(data->ItemId);
  if (!item) return false;
  handlers::TrackEvent("Item", "Use", "NULL", {place, std::to_string(data->ItemId)}, data->Amount);
  handlers::Notice(GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Item_Info_PopUp_UseNotice, item->ItemName()),
                   3.0f);
  return true;
}

// A move between the bag and the warehouse: the bag slots that moved are
// recorded; the selections and the item popup go whatever the record says.
bool StoreMoved(const KavraResponse& response) {
  if (response.ReturnCode != 0) return true;
  auto data = response.Parsing<NDStoreItemSwap>();
  // A record without the slot list, or with an empty one, records nothing and still counts as
  // handled; just a missing record makes the answer false.
  if (data && data->InvenMoveSlots)
    for (int32_t slot : *data->InvenMoveSlots) Items().AddStoreMoveItemSlot(slot);
  Items().ClearStoreSelects();
  Items().ClearInventorySelects();
  Windows().HideItemPopup();
  return data.has_value();
}

// A forge reply: the forge window gets every code.
bool ToForge(const KavraResponse& response, void (GHandlerWindows::*answer)(int32_t)) {
  (Windows().*answer)(response.ReturnCode);
  return true;
}

// A box or pack opened again, or bought in a shop, goes straight to the result.
template <class Record>
bool ToResultStep(const Record& data) {
  // IsFirst true with ShopId 0 gives false, the full opening. IsFirst true with ShopId 7 gives
  // true, and so does IsFirst false with whatever shop. Both record types must have these two
  // fields.
  return !data.IsFirst || data.ShopId != 0;
}

}  // namespace

bool Handler_ItemUseConsume::OnHandle(KavraClient*, const KavraResponse& response) {
  return ItemUsed(response, "인벤토리_사용가능소모품");
}

bool Handler_ItemUseBuff::OnHandle(KavraClient*, const KavraResponse& response) {
  return ItemUsed(response, "인벤토리_버프아이템");
}

bool Handler_StoreInfo::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) return true;
  auto data = response.Parsing<NDSotreInfo>();
  if (!data) return false;
  // Stored before the refresh, so the windows redraw with the new maximum.
  GStoreInfo::Get()->SetStoreMaxSlot(data->SlotCount);
  Items().RefreshUI();
  return true;
}

bool Handler_StoreItemSwap::OnHandle(KavraClient*, const KavraResponse& response) { return StoreMoved(response); }

bool Handler_StoreItemSwapAmount::OnHandle(KavraClient*, const KavraResponse& response) {
  return StoreMoved(response);
}

bool Handler_StoreAddSlot::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) return true;
  auto data = response.Parsing<NDStoreAddSlot>();
  if (!data) return false;
  // This reply updates the VIP figure alone; the slot maximum is set by Handler_StoreInfo.
  GUserDataMgr::Get()->Vip = data->Vip;
  return true;
}

bool Handler_ItemInvenSwap::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode == 0) handlers::PlayUISound(kEquipSound);
  return true;
}

bool Handler_EquipItem::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) return true;
  // An auto-equip run sounds once, on its last reply.
  if (Items().IsAutoEquipMode()) Items().DecAutoEquipCount();
  // The mode is asked again because the lowered count may just have ended the run. In a run of
  // three, the first two replies still find it on and stay silent, and the third finds it off and
  // sounds. Outside a run each equip sounds.
  if (!Items().IsAutoEquipMode()) handlers::PlayUISound(kEquipSound);
  auto data = response.Parsing<NDItemEquip>();
  if (!data) return false;
  // The reply names a bag slot, not an item. If nothing is found in that slot there is no
  // comparison to withdraw, and the reply is still handled.
  if (auto item = Items().GetInventoryItem(data->InvenSlot)) GDataWindows::Get().WithdrawCompareItem(item);
  return true;
}

bool Handler_ItemUnEquip::OnHandle(KavraClient*, const KavraResponse& response) {
  // Silent during an auto-equip run, so the run's one sound is the equip sound. The count is left
  // to Handler_EquipItem.
  if (response.ReturnCode == 0 && !Items().IsAutoEquipMode()) handlers::PlayUISound(kUnequipSound);
  return true;
}

// Nothing to apply or show. The handler still has a purpose: it is declared to end the wait of its
// request, like the other handlers here with an empty body.
bool Handler_ItemUnEquipAll::OnHandle(KavraClient*, const KavraResponse&) { return true; }

bool Handler_ItemEquipSet::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) return true;
  auto data = response.Parsing<NDItemChangeEquipSet>();
  if (!data) return false;
  Windows().SelectEquipSet(data->EquipSetId);
  return true;
}

bool Handler_ItemUpgradeLevel1::OnHandle(KavraClient*, const KavraResponse& response) {
  return ToForge(response, &GHandlerWindows::AnswerForgeReinforce);
}

bool Handler_UpgradeItemLevel2::OnHandle(KavraClient*, const KavraResponse& response) {
  // Answered before the code is tested, so the forge window hears of a refusal too. What follows
  // serves the analytics alone.
  Windows().AnswerForgePromotion(response.ReturnCode);
  if (response.ReturnCode != 0) return true;
  auto data = response.Parsing<NDItemUpgradeLevel2>();
  if (!data) return false;
  // One event per material with a positive id, its count as the event's number: two such materials
  // give two events. Other entries are passed over.
  for (const MaterialInfo& material : data->MaterialList)
    if (material.ItemId > 0)
      handlers::TrackEvent("Item", "Use", "NULL", {"장비아이템 승급재료1", std::to_string(material.ItemId)},
                           material.ItemCount);
  return true;
}

bool Handler_ItemAddSocket::OnHandle(KavraClient*, const KavraResponse&) { return true; }

bool Handler_ItemProtect::OnHandle(KavraClient*, const KavraResponse&) { return true; }

bool Handler_ItemChangeSchool::OnHandle(KavraClient*, const KavraResponse&) { return true; }

bool Handler_ItemAddStone::OnHandle(KavraClient*, const KavraResponse& response) {
  return ToForge(response, &GHandlerWindows::AnswerForgeAddStone);
}

bool Handler_ItemStoneSwap::OnHandle(KavraClient*, const KavraResponse& response) {
  return ToForge(response, &GHandlerWindows::AnswerForgeSwapStone);
}

bool Handler_ItemRemoveStone::OnHandle(KavraClient*, const KavraResponse& response) {
  // Differs from ToForge: the forge window is told of a refusal only, and a success refreshes the
  // item windows instead.
  if (response.ReturnCode == 0) Items().RefreshUI();
  else Windows().AnswerForgeReleaseStone(response.ReturnCode);
  return true;
}

bool Handler_ItemUpgradeStone::OnHandle(KavraClient*, const KavraResponse& response) {
  return ToForge(response, &GHandlerWindows::AnswerForgeUpgradeStone);
}

bool Handler_ItemExtract::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) {
    // The selection went with the request: the refusal is said.
    handlers::ShowOkBox("경고", GUtil::FindErrorMsg(response.ReturnCode));
    return true;
  }
  auto data = response.Parsing<NDItemExtract>();
  if (!data) return false;
  // A field absent from the reply becomes an empty array, so figures of an earlier extraction
  // cannot remain.
  m_RewardItemCount = data->RewardItemCount.value_or(std::vector<int32_t>{});
  m_RewardItemBonusCount = data->RewardItemBonusCount.value_or(std::vector<int32_t>{});
  // Cleared apart from the assignment, because a reply without luck flags must not keep the
  // previous ones.
  m_IsLuck.clear();
  if (data->IsLuck) m_IsLuck.assign(data->IsLuck->begin(), data->IsLuck->end());
  // One lucky entry is enough: {false, true, false} plays the effect, while an empty array or all
  // false goes straight to the bonus window.
  const bool lucky = std::find(m_IsLuck.begin(), m_IsLuck.end(), true) != m_IsLuck.end();

  // The items are taken from the list the item manager saved, as the record is read for counts,
  // flags and gold only. Item 1200 of rarity 3 and level 15 is sent as "1200_3_15".
  for (const GItemTapJoyExtract& item : Items().GetExtractItemSave())
    handlers::TrackEvent("Equipment", "Management", "장비분해",
                         {std::to_string(item.ItemId) + "_" + std::to_string(item.ItemRare) + "_" +
                          std::to_string(item.ItemLevel)});

  if (lucky) {
    // The callback runs after this method has returned, so it tests the weak pointer before
    // touching the handler. Bonus() is then built from the members, which is why the arrays are
    // not locals.
    Windows().PlayExtractLuckEffect([this, alive = std::weak_ptr<int>(m_Alive)] {
      if (!alive.expired()) OnEffectComplete();
    });
  } else {
    Windows().ShowExtractBonus(Bonus());
  }
  // Set at once, without waiting for the lucky effect. TotalGold is the new balance, not the gain.
  handlers::SetGold(data->TotalGold);
  return true;
}

void Handler_ItemExtract::OnEffectComplete() { Windows().StartExtractBonusEffect(Bonus()); }

ExtractBonusArgs Handler_ItemExtract::Bonus() const { return {m_RewardItemCount, m_RewardItemBonusCount, m_IsLuck}; }

bool Handler_ItemSell::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) return true;
  auto data = response.Parsing<NDItemSell>();
  if (!data) return false;
  // Read before SetGold overwrites it, since the reply gives just the new total. With 1000 before
  // and a total of 1350 the box says 350; read afterwards, the difference would be 0.
  const int64_t before = handlers::AvatarGold();
  handlers::SetGold(data->TotalGold);
  Items().ClearInventorySelects();
  Windows().HideItemPopup();
  const int64_t gained = static_cast<int64_t>(data->TotalGold) - before;
  handlers::ShowOkBox("확인", GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::CharMenu_EquipmentPopUp_SellGold,
                                                                      GUtil::ConvertIntAddToComma(static_cast<int>(gained))));
  return true;
}

bool Handler_ItemRandomBox::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) {
    CloseEffectWindow();
    handlers::ShowOkBox("경고", "ItemRandomOpenRecv Error");
    return true;
  }
  auto data = response.Parsing<NDRandomBoxItem>();
  if (!data || !data->List) {
    GLog::LogPellan("data is null");
    // The box was opened (its content comes to the bag with the server's
    // updates), but the answer does not list it: the player is told so.
    GLog::LogWarning("ITEM_RANDOMBOX answer without its List of items");
    CloseEffectWindow();
    handlers::ShowOkBox("확인", "상자에서 나온 아이템을 읽을 수 없습니다. 가방을 확인해 주세요.");
    return false;
  }
  // An empty list is logged but not refused: it goes on to the opening like a filled one.
  if (data->List->empty()) GLog::LogPellan("data is count 0");
  CloseEffectWindow();
  // ShopId is passed on in this branch alone; the other is reached only when it is 0.
  if (ToResultStep(*data))
    Items().OpenRandomItemStep3(std::move(*data->List), data->Slot, data->Count, data->ShopId);
  else
    Items().OpenRandomItem(std::move(*data->List), data->Slot, data->Count);
  return true;
}

bool Handler_CardRandomBox::OnHandle(KavraClient*, const KavraResponse& response) {
  const int32_t code = response.ReturnCode;
  if (code != 0) {
    // A refusal closes the pack's result window as well as the effect window, before the box
    // appears.
    GDataWindows::Get().CloseCardPackResult();
    CloseEffectWindow();
    // Two codes have a text of their own, and every other failure gets the last one.
    const char* text = code == static_cast<int32_t>(ErrorCode::NotEnoughMaterial)
                           ? "[카드팩에러]카드팩이 존재하지않습니다."
                       : code == static_cast<int32_t>(ErrorCode::NotEnoughInventorySlot)
                           ? "[카드팩에러]카드팩 공간이 부족합니다."
                           : "[카드팩에러]Unknown Error";
    handlers::ShowOkBox("경고", text);
    return true;
  }
  auto data = response.Parsing<NDRandomBoxCard>();
  if (!data || !data->List) {
    GLog::LogUIWarnning("Why??");
    return false;
  }
  std::vector<const DBC_Card*> cards;
  cards.reserve(data->List->size());
  // One entry per id in the order of the reply, repeats included, so the third card shown is the
  // third id sent.
  for (int32_t id : *data->List) cards.push_back(DBC_Card::GetById(id));
  CloseEffectWindow();
  if (ToResultStep(*data))
    Items().OpenCardPackStep3(std::move(cards), data->Slot, data->ShopId);
  else
    Items().OpenCardPack(std::move(cards), data->Slot);
  return true;
}

bool Handler_InvenInfo::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) return true;
  auto data = response.Parsing<NDInvenInfo>();
  if (!data) return false;
  // Both figures come from one record and are set together, the slots in Count and their limit in
  // CountMax.
  Items().SetInventorySlot(data->Count, data->CountMax);
  return true;
}

bool Handler_InvenAddSlot::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode == 0) Items().RefreshUI();
  return true;
}
