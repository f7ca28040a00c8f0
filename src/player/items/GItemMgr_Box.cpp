// Box and card-pack opening of the item store, and the extraction record.

#include <utility>

#include "core/GLog.h"
#include "masterdata/enumtables/DBC_Type_ItemInven.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "ui/forge/GUIRandomCardStep1.h"
#include "ui/forge/GUIRandomCardStep3.h"
#include "ui/forge/GUIRandomItemOpen.h"
#include "ui/forge/GUIRandomItemResult.h"
#include "ui/framework/GUIEffect.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GUIWindowGUIEffect.h"

namespace {

// The effect window's random-box flash; `onComplete` runs when it ends.
void ShowRandomBoxEffect(std::function<void()> onComplete) {
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  ui->ShowUI<GUIWindowGUIEffect>(
      [complete = std::move(onComplete)](GUIWindowBase* wnd, const ObjectArray&) {
        GUIEffect* effect = wnd ? wnd->GetComponentInChildren<GUIEffect>(true) : nullptr;
        if (!effect) return;
        effect->SetComplete(complete);
        effect->RandomBoxEffectStart();
      },
      ObjectArray{});
}

}  // namespace

bool GItemMgr::SavePreBoxData(int32_t slot, int32_t count) {
  UseBoxSlotId = slot;
  if (ItemPtr box = m_Inventory.Find(slot)) {
    UseBoxItemId = box->GetTableId();
    RemainBoxCount = box->GetStackCount() - count;
    return true;
  }
  GLog::LogWarning("Box Capture Failed. Slot Id : {0}", slot);
  return false;
}

std::string GItemMgr::CheckRandomBoxItem(Type_Item type, int32_t requireAmount, bool& isCanProgress) const {
  std::vector<Type_ItemInven> tabs;
  switch (type) {
    case Type_Item::RandomAccBox: tabs = {Type_ItemInven::Accessory, Type_ItemInven::Consumable}; break;
    case Type_Item::RandomWeaBox: tabs = {Type_ItemInven::Weapon}; break;
    case Type_Item::RandomAmoBox: tabs = {Type_ItemInven::Protection}; break;
    case Type_Item::RandomAccessoryBox: tabs = {Type_ItemInven::Accessory}; break;
    case Type_Item::RandomEquBox: tabs = {Type_ItemInven::Weapon, Type_ItemInven::Protection}; break;
    case Type_Item::RandomAvaBox: tabs = {Type_ItemInven::Avatar}; break;
    default:
      GLog::LogWarning("WrongTypeRandomBoxItem");
      isCanProgress = false;
      return {};
  }
  std::string text;
  isCanProgress = true;
  for (Type_ItemInven tab : tabs) {
    const int32_t room = GetInventoryFreeSlot(tab);
    if (room >= requireAmount) continue;
    isCanProgress = false;
    const DBC_Type_ItemInven* row = DBC_Type_ItemInven::GetById(tab);
    std::string line;
    if (GLocalizeMgr* loc = GLocalizeMgr::Get())
      line = loc->FormatByUIString(Type_UIGameString::Item_Info_PopUp_InventoryFull, row ? row->Name() : "", room);
    if (!text.empty()) text += "\n";
    text += line;
  }
  return text;
}

void GItemMgr::OpenRandomItem(std::vector<GRewardInfo> data, int32_t itemSlot, int32_t count) {
  m_RandomItemData = std::move(data);
  m_RandomItemSlot = itemSlot;
  m_RandomItemCount = count;
  if (GUIMgr* ui = GUIMgr::Get())
    ui->ShowUI<GUIWndRandomItemOpen>(ObjectArray{m_RandomItemData, m_RandomItemSlot, m_RandomItemCount});
}

void GItemMgr::OpenRandomItemStep3(std::vector<GRewardInfo> data, int32_t /*itemSlot*/, int32_t /*count*/,
                                   int32_t shopId) {
  // Slot and count keep the values of the opening step.
  m_RandomItemData = std::move(data);
  m_ShopId = shopId;
  ShowRandomBoxEffect([] {
    if (GItemMgr::IsSafe()) GItemMgr::Get()->OpenRandomItemStep3_1();
  });
}

void GItemMgr::OpenRandomItemStep3_1() {
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  ui->ShowUI<GUIWndRandomItemResult>(
      [data = m_RandomItemData, slot = m_RandomItemSlot, count = m_RandomItemCount, shopId = m_ShopId](
          GUIWindowBase* wnd, const ObjectArray&) {
        auto* result = dynamic_cast<GUIWndRandomItemResult*>(wnd);
        if (!result) return;
        result->SetInfo(data, slot, count, shopId);
        // Closing the effect window closes the result with it.
        if (GUIMgr* mgr = GUIMgr::Get())
          if (auto* effect = mgr->GetUI<GUIWindowGUIEffect>()) effect->AddSubWindow(result);
      },
      ObjectArray{});
}

void GItemMgr::OpenCardPack(std::vector<const DBC_Card*> data, int32_t itemSlot) {
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  ui->ShowUI<GUIWndRandomCardStep1>(
      [data = std::move(data), itemSlot](GUIWindowBase* wnd, const ObjectArray&) {
        if (auto* s = dynamic_cast<GUIWndRandomCardStep1*>(wnd)) s->SetInfo(data, itemSlot);
      },
      ObjectArray{});
}

void GItemMgr::OpenCardPackStep3(std::vector<const DBC_Card*> data, int32_t itemSlot, int32_t shopId) {
  m_RandomCardData = std::move(data);
  m_RandomCardItemSlot = itemSlot;
  m_ShopId = shopId;
  ShowRandomBoxEffect([] {
    if (GItemMgr::IsSafe()) GItemMgr::Get()->OpenCardPackStep3_1();
  });
}

void GItemMgr::OpenCardPackStep3_1() {
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  ui->ShowUI<GUIWndRandomCardStep3>(
      [data = m_RandomCardData, slot = m_RandomCardItemSlot, shopId = m_ShopId](GUIWindowBase* wnd,
                                                                                 const ObjectArray&) {
        if (auto* result = dynamic_cast<GUIWndRandomCardStep3*>(wnd)) result->SetInfo(data, slot, shopId);
      },
      ObjectArray{});
}

void GItemMgr::TempExtractItemSave() {
  ExtractTempSave.clear();
  for (int32_t slot : m_ItemSelect.invenTorySelectItems) {
    ItemPtr item = m_Inventory.Find(slot);
    if (!item) continue;
    const DBC_Item* row = item->Row();
    ExtractTempSave.push_back({item->GetTableId(), row ? row->Rare : 0, row ? row->Level : 0});
  }
}
