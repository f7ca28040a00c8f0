/*
 * Gives the interface free functions for gates, shop shortcuts, name checks, texts and numbers,
 * and keeps no state of its own. The helpers in the unnamed namespace fetch a singleton at call
 * time and fall back when it is absent: an empty text, the unmasked input or no action. The public
 * functions build on them or read a master-data row. CheckEnterLevel and IsCheckWord report a
 * refusal through ShowConfirmBox, so they have a visible effect besides their return value.
 */
#include "player/GUtil_Content.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/enumtables/DBC_Type_Ability.h"
#include "masterdata/enumtables/DBC_Type_ItemOption.h"
#include "masterdata/enumtables/DBC_Type_Monster.h"
#include "masterdata/enumtables/DBC_Type_ScenarioField.h"
#include "masterdata/enumtables/DBC_Type_UIWindow.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/types/Type_ItemOption.h"
#include "net/protocol/GItemData.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/ObjectGuid.h"
#include "player/items/GItem.h"
#include "player/items/GItemMgr.h"
#include "player/social/GShopMgr.h"
#include "player/social/GWordFilter.h"
#include "world/avatar/GAvatar.h"

namespace GUtil {

namespace {

using FilterType = GWordFilter::eType;

void ShowConfirmBox(const std::string& message) {
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::Only_OK, Type_UIGameString::Confirm, message);
}

std::string UIText(Type_UIGameString id) {
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  return texts ? texts->FindByUIString(id) : std::string();
}

std::string ContentText(int32_t id) {
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  return texts ? texts->FindByContent(id) : std::string();
}

template <class... A>
std::string FormatUIText(Type_UIGameString id, const A&... args) {
  GLocalizeMgr* texts = GLocalizeMgr::Get();
  return texts ? texts->FormatByUIString(id, args...) : std::string();
}

const GPlayerData* LocalPlayerData() { return GAvatar::FindPlayerData(); }

// A text masked by the word filter; unchanged while the filter cannot be had
// (the singleton registry is clearing).
std::string Filter(const std::string& str, FilterType type) {
  GWordFilter* filter = GWordFilter::Get();
  return filter ? filter->Filter(str, type) : str;
}

void MoveShop(Type_ShopTab tab) {
  if (GShopMgr* shop = GShopMgr::Get()) shop->ShowShop(tab);
}

}  // namespace

bool CheckEnterLevel(Type_UIWindow type) {
  const DBC_Type_UIWindow* row = DBC_Type_UIWindow::GetById(type);
  if (!row) return true;
  const GPlayerData* player = LocalPlayerData();
  // Without a player the level is 0, so a row with MinLevel 1 or more refuses. With MinLevel 20,
  // level 19 is refused and level 20 passes.
  int32_t level = player ? player->Level : 0;
  if (level >= row->MinLevel) return true;
  ShowConfirmBox(FormatUIText(Type_UIGameString::Map_Local_LevelLimit_PopUp, row->MinLevel));
  return false;
}

void OpenGoldShop() { MoveShop(Type_ShopTab::Gold); }
void OpenCrystalShop() { MoveShop(Type_ShopTab::Crystal); }
void OpenVPShop() { MoveShop(Type_ShopTab::Expendable); }
void OpenDenaShop() { MoveShop(Type_ShopTab::Dena); }

std::string ChatFilter(const std::string& str) { return Filter(str, FilterType::Bad); }
std::string IdFilter(const std::string& str) { return Filter(str, FilterType::ID); }
std::string ExceptFilter(const std::string& str) { return Filter(str, FilterType::Except); }
std::string SimilarFilter(const std::string& str) { return Filter(str, FilterType::Similar); }

bool IsCheckWord(const std::string& text) {
  // The rule message is the default and gives way to the wrong-name message once length and
  // characters have passed, so the box names the check that failed.
  Type_UIGameString message = Type_UIGameString::Character_PopUp_IDInputRule;
  GWordFilter* filter = GWordFilter::Get();
  // Without the filter nothing can be checked, so the name is refused, and no box appears.
  if (!filter) return false;
  if (GWordFilter::IsAvaliableLength(text, 2, 8) && filter->IsAvailabletText(text)) {
    if (filter->IsExceptText(text, FilterType::ID)) return true;
    message = Type_UIGameString::Character_PopUp_WrongName;
  }
  ShowConfirmBox(UIText(message));
  return false;
}

Type_ScenarioField GetScenarioTypeByFieldId(int32_t fieldId) {
  const DBC_Field* field = DBC_Field::GetById(fieldId);
  if (!field) return Type_ScenarioField::None;
  // The match compares display texts, so it depends on both tables giving the same wording; the
  // first matching row wins.
  const std::string title = field->StageTitle();
  for (const DBC_Type_ScenarioField* row : DBC_Type_ScenarioField::Select())
    if (row->Name() == title) return static_cast<Type_ScenarioField>(row->ID);
  return Type_ScenarioField::None;
}

std::string GetItemRealOption(int32_t optionName, int32_t value1) {
  // value1 is read by option kind: a monster id for the two monster options, an ability id for
  // StatMod, and unused otherwise. StatMod needs no option row, which is why the null check sits
  // inside the other cases instead of here.
  const DBC_Type_ItemOption* option = DBC_Type_ItemOption::GetById(optionName);
  switch (static_cast<Type_ItemOption>(optionName)) {
    case Type_ItemOption::ModDamageTakenByMonster:
    case Type_ItemOption::ModIncreaseDamageByMonster: {
      const DBC_Type_Monster* monster = DBC_Type_Monster::GetById(value1);
      if (!monster || !option) return {};
      return GFormat::Format(ContentText(option->OptionName), monster->Name());
    }
    case Type_ItemOption::StatMod: {
      const DBC_Type_Ability* ability = DBC_Type_Ability::GetById(value1);
      return ability ? ability->Name() : std::string();
    }
    default:
      return option ? ContentText(option->OptionName) : std::string();
  }
}

Type_UIGameString GetOptionTypeUnit(int32_t option) {
  const DBC_Type_ItemOption* row = DBC_Type_ItemOption::GetById(option);
  // OptionType holds the number of an interface string; the cast does not check its range.
  return row ? static_cast<Type_UIGameString>(row->OptionType) : Type_UIGameString::None;
}

std::string SetUIStringByAbility(Type_Ability ability) {
  const DBC_Type_Ability* row = DBC_Type_Ability::GetById(ability);
  return row ? row->Name() : std::string();
}

int32_t GetOpenSocketCount(const GItemData* itemData) {
  if (!itemData) return 0;
  int32_t n = 0;
  // Each flag counts on its own, so slots 1 and 3 open without slot 2 give 2.
  for (ItemFlags slot : {ItemFlags::OpenSlot1, ItemFlags::OpenSlot2, ItemFlags::OpenSlot3})
    if (gflags::HasAll(itemData->Flags, slot)) ++n;
  return n;
}

int32_t GetMyItemCount(int32_t tableId) {
  GItemMgr* items = GItemMgr::Get();
  std::shared_ptr<GItem> item = items ? items->GetItemByTableId(tableId) : nullptr;
  return item && item->ItemData ? item->ItemData->StackCount : 0;
}

// One shared bit is enough: 6 and 3 share the bit of value 2, so the result is true. A flag of 0
// gives false.
bool HasAnyFlag(CardFlag flags, CardFlag flag) { return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) != 0; }

int32_t GetFinalVPCount(int32_t origCount) {
  const GPlayerData* player = GAvatar::FindPlayerData();
  if (!player) {
    GLog::LogWarning("Avatar is Empty... What...???");
    return std::numeric_limits<int32_t>::max();
  }
  // VPReduce is the percentage still to be paid, not the part taken off: 50 at 90 gives 4500 / 100
  // = 45. Values below 1 mean no reduction.
  if (player->VPReduce < 1) return origCount;
  // Widened before multiplying, since 30,000,000 × 90 = 2,700,000,000 would not fit in int32_t.
  const int64_t product = static_cast<int64_t>(origCount) * player->VPReduce;
  // A cost of 25 at 90 gives 22.5, which rounds to 22, while 15 at 90 gives 13.5, which rounds to
  // 14.
  const float share = static_cast<float>(product) / 100.0f;
  // The default rounding mode sends halves to the even neighbour.
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(share)));
}

int32_t GetPlayerAtk() {
  const GPlayerData* p = LocalPlayerData();
  // The sum is taken before the cast, so fractions add up: 10.4 + 20.4 + 2 × 5.2 = 41.2 gives 41,
  // where cutting each value first would give 40.
  return p ? static_cast<int32_t>(p->PhysicAp + p->MagicAp + 2 * p->SoulAp) : 0;
}

int32_t GetPlayerDef() {
  const GPlayerData* p = LocalPlayerData();
  return p ? static_cast<int32_t>(p->PhysicDp + p->MagicDp + 2 * p->SoulDp) : 0;
}

std::string PlayerAtkText() { return FormatUIText(Type_UIGameString::CharMenu_UserInfo_ApValue, GetPlayerAtk()); }

std::string PlayerDefText() { return FormatUIText(Type_UIGameString::CharMenu_UserInfo_DpValue, GetPlayerDef()); }

uint32_t ObjectIdToPlayerId(uint64_t objectId) { return ObjectGuid(objectId).LowRaw(); }

}  // namespace GUtil
