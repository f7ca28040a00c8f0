/*
 * Turns an item's table row into the text rows of a popup's option column, with each kind choosing
 * the fields it shows. A MakeRows run takes a pooled row with TakeRow, fills it through the row's
 * own setter and hands a measuring widget to SetOptionPosition, which moves m_PosY down for the
 * next row. The row being placed is m_sampleObj.back(), so a row has to be placed before the next
 * one is taken. m_curItemDBC says what is shown, while m_curItem adds what belongs to an owned
 * item: reinforcement, options to compare with, expiry and stack count.
 */
#include "ui/items/GUIOptionTexts.h"

#include <algorithm>
#include <array>

#include "core/GFormat.h"
#include "player/GUtil_Content.h"
#include "engine/GameObject.h"
#include "masterdata/enumtables/DBC_Type_Ability.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Item.h"
#include "masterdata/tables/DBC_Item_Reinforcement.h"
#include "masterdata/tables/DBC_Item_Set.h"
#include "net/protocol/GItemData.h"
#include "player/items/GItem.h"
#include "player/items/GItemIntensify.h"
#include "ui/items/PopupOptionRows.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

// Gives an empty string while there is no GLocalizeMgr, so callers can format or join the result
// without a test.
std::string UIText(Type_UIGameString id) {
  GLocalizeMgr* loc = GLocalizeMgr::Get();
  return loc ? loc->FindByUIString(id) : std::string();
}

// The option's unit text with {0} = value02, or "" for an option without a unit.
std::string OptionValueText(int32_t option, float value02) {
  const Type_UIGameString unit = GUtil::GetOptionTypeUnit(option);
  if (unit == Type_UIGameString::None) return {};
  return GFormat::Format(UIText(unit), static_cast<double>(value02));
}

// One candidate row of the ability list: `table` decides whether the row appears, `reinforcement`
// is only added to the number shown.
struct AbilityColumn {
  Type_Ability ability;
  float table;
  float reinforcement;
};

}  // namespace

void GUIDefaultOptionText::MakeRows(bool /*rowOnly*/) {
  // Dereferenced without a test, so m_curItemDBC has to be set before MakeRows runs; the special,
  // set and description kinds rely on the same.
  const DBC_Item& row = *m_curItemDBC;
  const Type_ItemCategory category = GItemIntensify::isItemState(static_cast<Type_EquipSlot>(row.SlotType));
  // The owned item's reinforcement adds to its own row, not to a promotion target's.
  const DBC_Item_Reinforcement* ext =
      m_curItem && m_curItem->ItemExtTable && m_curItem->GetTableId() == row.ID ? m_curItem->ItemExtTable : nullptr;
  // With no matching reinforcement row the sums below read their second term from this empty
  // record, which saves a null test for each column.
  const DBC_Item_Reinforcement none{};
  const DBC_Item_Reinforcement& r = ext ? *ext : none;
  std::vector<AbilityColumn> columns;
  if (category != Type_ItemCategory::Weapon) {
    columns.push_back({Type_Ability::PhysicAp, static_cast<float>(row.PhysicAp), static_cast<float>(r.PhysicAp)});
    columns.push_back({Type_Ability::MagicAp, static_cast<float>(row.MagicAp), static_cast<float>(r.MagicAp)});
    columns.push_back({Type_Ability::SoulAp, static_cast<float>(row.SoulAp), static_cast<float>(r.SoulAp)});
  }
  if (category != Type_ItemCategory::Protection) {
    columns.push_back({Type_Ability::PhysicDp, static_cast<float>(row.PhysicDp), static_cast<float>(r.PhysicDp)});
    columns.push_back({Type_Ability::MagicDp, static_cast<float>(row.MagicDp), static_cast<float>(r.MagicDp)});
    columns.push_back({Type_Ability::SoulDp, static_cast<float>(row.SoulDp), static_cast<float>(r.SoulDp)});
  }
  // The order here is the order of the rows, below the columns pushed above. The critical rates
  // are named differently in the two tables: PhysicCritical pairs with PhysicCriticalRate,
  // MagicCritical with MagicCriticalRate.
  const AbilityColumn always[] = {
      {Type_Ability::PhysicAccuracy, row.PhysicAccuracy, r.PhysicAccuracy},
      {Type_Ability::MagicAccuracy, row.MagicAccuracy, r.MagicAccuracy},
      {Type_Ability::PhysicAvo, row.PhysicAvo, r.PhysicAvo},
      {Type_Ability::MagicAvo, row.MagicAvo, r.MagicAvo},
      {Type_Ability::PhysicCritical, row.PhysicCritical, r.PhysicCriticalRate},
      {Type_Ability::MagicCritical, row.MagicCritical, r.MagicCriticalRate},
      {Type_Ability::PhysicCriticalDamage, row.PhysicCriticalDamage, r.PhysicCriticalDamage},
      {Type_Ability::MagicCriticalDamage, row.MagicCriticalDamage, r.MagicCriticalDamage},
      // No reinforcement column for these.
      {Type_Ability::OpenRunSpeed, static_cast<float>(row.OpenRunSpeed), 0},
      {Type_Ability::DotAp, static_cast<float>(row.DotAp), 0},
      {Type_Ability::DotDp, static_cast<float>(row.DotDp), 0},
  };
  columns.insert(columns.end(), std::begin(always), std::end(always));
  for (const AbilityColumn& c : columns) {
    // Only the table value is tested. A table value of 100 with a reinforcement of 15 gives one
    // row showing 115; a table value of 0 gives no row, whatever the reinforcement.
    if (!HasValue(c.table)) continue;
    PopupBaseInfo* info = TakeRow<PopupBaseInfo>("Popup_Text_BaseOption");
    if (!info) continue;
    m_isVisible = true;
    // An ability without a row in the type table still gets its line and number, under the name
    // "ERROR".
    const DBC_Type_Ability* ability = DBC_Type_Ability::GetById(c.ability);
    const engine::Widget* w = info->SetValue(ability ? ability->Name() : std::string("ERROR"), c.table + c.reinforcement);
    SetOptionPosition(m_sampleObj.back().Get(), w);
  }
}

void GUISpecialOptionText::MakeRows(bool /*rowOnly*/) {
  const DBC_Item& row = *m_curItemDBC;
  const DBC_Item* own = m_curItem ? m_curItem->ItemTable : nullptr;
  // Missing options are held as 0. The loop skips ids of 0, so these entries match nothing, and
  // without an owned item each listed option comes out as new.
  const std::array<int32_t, 3> ownOptions = {own ? own->FirstOption : 0, own ? own->SecondOption : 0,
                                             own ? own->ThirdOption : 0};
  struct Option {
    int32_t id;
    int32_t value01;
    float value02;
  };
  const Option options[] = {{row.FirstOption, row.FirstOptionValue01, row.FirstOptionValue02},
                            {row.SecondOption, row.SecondOptionValue01, row.SecondOptionValue02},
                            {row.ThirdOption, row.ThirdOptionValue01, row.ThirdOptionValue02}};
  for (const Option& o : options) {
    if (!HasValue(o.id)) continue;
    PopupSpecialOption* special = TakeRow<PopupSpecialOption>("Popup_Text_SpecialOption");
    if (!special) continue;
    // New means that the owned item has the id in none of its three places; place and values do
    // not matter. If the owned item has 11, 12 and 0 and the row has 12, 15 and 0, then 12 is not
    // new, 15 is, and the 0 gets no row.
    const bool isNew = std::find(ownOptions.begin(), ownOptions.end(), o.id) == ownOptions.end();
    const engine::Widget* w = special->SetValue(GUtil::GetItemRealOption(o.id, o.value01),
                                                OptionValueText(o.id, o.value02), isNew);
    SetOptionPosition(m_sampleObj.back().Get(), w);
    m_isVisible = true;
  }
}

void GUISetOptionText::MakeRows(bool /*rowOnly*/) {
  const DBC_Item& row = *m_curItemDBC;
  if (!HasValue(row.SetID)) return;
  m_isVisible = true;
  // Stays 0 when the set row or the sprite row is missing, and every step below is then shown as
  // not in effect.
  int count = 0;
  if (const DBC_Item_Set* set = DBC_Item_Set::Find(row.SetID)) {
    if (PopupSetSprite* sprite = TakeRow<PopupSetSprite>("Popup_Text_SetSprite")) {
      sprite->SetValue(&row, set->Setname, count);
      SetOptionPosition(m_sampleObj.back().Get(), sprite->GetWidget());
    }
  }
  for (int k = DBC_Item_Set::kMinPieces; k <= DBC_Item_Set::kMaxPieces; ++k) {
    const DBC_Item_Set* step = DBC_Item_Set::FindStep(row.SetID, k);
    // A set need not define a bonus for each piece count; a missing step is passed over and the
    // later ones still get their rows.
    if (!step) continue;
    PopupSetOption* option = TakeRow<PopupSetOption>("Popup_Text_SetOption");
    if (!option) continue;
    const std::string name = GUtil::GetItemRealOption(step->Setoption, step->Optionvalue01);
    const std::string value = OptionValueText(step->Setoption, step->Optionvalue02);
    // A step is in effect once `count` reaches its piece number. With a count of 3, the steps for
    // 2 and 3 pieces use the active text and those from 4 up the inactive one.
    const engine::Widget* w =
        k <= count
            ? option->SetEffectValue(
                  GFormat::Format(UIText(Type_UIGameString::Item_DetailInfo_SetOptionActive), k, name), value)
            : option->SetNoneEffect(GFormat::Format(UIText(Type_UIGameString::Item_DetailInfo_SetOption), k, name),
                                    value);
    SetOptionPosition(m_sampleObj.back().Get(), w);
  }
}

void GUIExpireOptionText::MakeRows(bool rowOnly) {
  // A bare table row has no expiry of its own, and m_curItem may still hold the owned item from
  // before, so `rowOnly` is tested first. An ExpireTime of 0 gives no row.
  if (rowOnly || !m_curItem || !m_curItem->ItemData || !m_curItem->ItemData->ExpireTime) return;
  PopupExpireTime* expire = TakeRow<PopupExpireTime>("Popup_Text_ExpireTime");
  if (!expire) return;
  const engine::Widget* w = expire->SetValue(m_curItem->ItemData->ExpireTime);
  SetOptionPosition(m_sampleObj.back().Get(), w);
  m_isVisible = true;
}

void GUIDescriptionOptionText::MakeRows(bool /*rowOnly*/) {
  // Unlike the other kinds, this one tests no field first: the row is taken even if the script
  // text is empty.
  PopupItemSroty* story = TakeRow<PopupItemSroty>("Popup_Text_ItemStory");
  if (!story) return;
  const engine::Widget* w = story->SetValue(m_curItemDBC->Script());
  SetOptionPosition(m_sampleObj.back().Get(), w);
  m_isVisible = true;
}

void GUIStakableOptionText::MakeRows(bool rowOnly) {
  // The count comes from the owned item, so a bare table row gives none. An item whose table row
  // is not stackable gets no row either.
  if (rowOnly || !m_curItem || !m_curItem->ItemTable || !m_curItem->ItemTable->Stackable) return;
  PopupStakable* stack = TakeRow<PopupStakable>("Popup_Text_Stackable");
  if (!stack) return;
  const engine::Widget* w = stack->SetValue(std::string(), std::to_string(m_curItem->GetStackCount()));
  SetOptionPosition(m_sampleObj.back().Get(), w);
  m_isVisible = true;
}
