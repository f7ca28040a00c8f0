#pragma once
// Rows of the table "Item_HolyStone": one per holy-stone group and level (each
// pair once). UnequipDena is the price of taking the stone out of its socket,
// RequireGold the gold per material stone of an upgrade, ReqEXP the experience
// to the next level; a stone with SpellGroupID (a spell id) is a spell stone.
// The columns from Dmg01 to SummonTime add to the spell columns of the same
// names. Descriptions stored in the database read any property of a row by its
// name (GetValueByName), so every column keeps exactly its name.

#include <optional>
#include <string_view>

#include "masterdata/store/DBC_Base.h"

#define DBC_Item_HolyStone_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                            \
  COL(std::string, HolyStonename)             \
  LANG(HolyStoneName)                         \
  COL(int32_t, HolyStoneGroupID)              \
  COL(int32_t, Level)                         \
  COL(int32_t, UnequipDena)                   \
  COL(int32_t, RequireGold)                   \
  COL(int32_t, ItemOption)                    \
  COL(int32_t, OptionValue01)                 \
  COL(float, OptionValue02)                   \
  COL(int32_t, ReqEXP)                        \
  COL(int32_t, SpellGroupID)                  \
  COL(int32_t, Dmg01)                         \
  COL(float, Dmg02)                           \
  COL(float, AreaWidth)                       \
  COL(float, AreaHeight)                      \
  COL(float, Radius)                          \
  COL(float, MoveDistance)                    \
  COL(float, MoveSpeed)                       \
  COL(float, AttackRange)                     \
  COL(int32_t, AuraChance01)                  \
  COL(int32_t, AuraTime01)                    \
  COL(int32_t, AuraCount01)                   \
  COL(int32_t, AuraValue01)                   \
  COL(int32_t, AuraDistance01)                \
  COL(int32_t, AuraSpeed01)                   \
  COL(int32_t, AuraArea01)                    \
  COL(int32_t, AuraSchoolValue01)             \
  COL(int32_t, DotDmg01)                      \
  COL(int32_t, AuraChance02)                  \
  COL(int32_t, AuraTime02)                    \
  COL(int32_t, AuraCount02)                   \
  COL(int32_t, AuraValue02)                   \
  COL(int32_t, AuraDistance02)                \
  COL(int32_t, AuraSpeed02)                   \
  COL(int32_t, AuraArea02)                    \
  COL(int32_t, AuraSchoolValue02)             \
  COL(int32_t, DotDmg02)                      \
  COL(int32_t, AuraChance03)                  \
  COL(int32_t, AuraTime03)                    \
  COL(int32_t, AuraCount03)                   \
  COL(int32_t, AuraValue03)                   \
  COL(int32_t, AuraDistance03)                \
  COL(int32_t, AuraSpeed03)                   \
  COL(int32_t, AuraArea03)                    \
  COL(int32_t, AuraSchoolValue03)             \
  COL(int32_t, DotDmg03)                      \
  COL(int32_t, SchoolValue)                   \
  COL(int32_t, MissileCount)                  \
  COL(int32_t, SummonCount)                   \
  COL(int32_t, SummonTime)                    \
  LANG(Script)

class DBC_Item_HolyStone : public DBC_Row<DBC_Item_HolyStone> {
  DBC_TABLE(DBC_Item_HolyStone)

  // The property of exactly that name: a numeric column as a number, a text
  // column or the computed HolyStoneName and Script as a text; nothing for a
  // name the row does not have (readers then log "Property is wrong").
  std::optional<DBC_PropertyValue> GetValueByName(std::string_view name) const {
    return DBC_PropertyByName(Schema(), this, name);
  }
};
