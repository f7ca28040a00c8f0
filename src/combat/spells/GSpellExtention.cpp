/*
 * Computes a spell's area measures and turns them into an effect scale. All the getters go through
 * WithBonus, which reads one column from the row and, for the avatar, the same column from the
 * holystone totals.
 */
#include "combat/spells/GSpellExtention.h"

#include "masterdata/tables/DBC_Spell.h"
#include "player/items/GItemMgr.h"

namespace {
// The row's value of a measure, plus the avatar's holystone bonus of it.
float WithBonus(const DBC_Spell* spellTable, bool isAvatar, float DBC_Spell::*column) {
  // A missing row gives 0 without any bonus.
  if (!spellTable) return 0;
  float value = spellTable->*column;
  if (isAvatar)
    if (GItemMgr* items = GItemMgr::Get()) value += items->GetTotalAbilityByHolystone().*column;
  return value;
}
}  // namespace

float GSpellExtention::GetSpellRadius(const DBC_Spell* spellTable, bool isAvatar) {
  return WithBonus(spellTable, isAvatar, &DBC_Spell::Radius);
}
float GSpellExtention::GetSpellAreaWidth(const DBC_Spell* spellTable, bool isAvatar) {
  return WithBonus(spellTable, isAvatar, &DBC_Spell::AreaWidth);
}
float GSpellExtention::GetSpellAreaVertical(const DBC_Spell* spellTable, bool isAvatar) {
  return WithBonus(spellTable, isAvatar, &DBC_Spell::AreaVertical);
}
float GSpellExtention::GetSpellAreaHeight(const DBC_Spell* spellTable, bool isAvatar) {
  return WithBonus(spellTable, isAvatar, &DBC_Spell::AreaHeight);
}

engine::Vector3 GSpellExtention::GetActiveSpellScale(const DBC_Spell* spellTable, bool isAvatar) {
  if (!spellTable) return engine::Vector3::one();
  // The row's own radius decides, not the total: radius 3 with a bonus of 0.5 scales each axis by
  // 3.5, but radius 0 with that bonus falls through to the area.
  if (spellTable->Radius != 0) return engine::Vector3::one() * GetSpellRadius(spellTable, isAvatar);
  // Width alone selects this case; a row with width 0 and height 4 keeps scale one.
  if (spellTable->AreaWidth != 0)
    return {GetSpellAreaWidth(spellTable, isAvatar), GetSpellAreaVertical(spellTable, isAvatar),
            GetSpellAreaHeight(spellTable, isAvatar)};
  return engine::Vector3::one();
}
