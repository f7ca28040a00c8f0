#pragma once
// Rows of the table "System_GmCharacter": the game-master characters the stage
// entry offers as computer-controlled party members; the client reads ID,
// CharacterName, Job and Level. The combat and body columns repeat those of the
// monster and player tables.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_System_GmCharacter_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                \
  COL(std::string, CharacterDevName)              \
  LANG(CharacterName)                             \
  COL(int32_t, GmCharacterType)                   \
  COL(int32_t, Job)                               \
  COL(int32_t, Level)                             \
  COL(float, BattleReach)                         \
  COL(float, BodyRadius)                          \
  COL(int32_t, NAttack01)                         \
  COL(int32_t, NAttack02)                         \
  COL(int32_t, NAttack03)                         \
  COL(int32_t, NAttack04)                         \
  COL(int32_t, NAttack05)                         \
  COL(int32_t, NAttack06)                         \
  COL(int32_t, NAttack07)                         \
  COL(int32_t, NAttack08)                         \
  COL(int32_t, CardDeckGroup)                     \
  COL(int32_t, HPMax)                             \
  COL(int32_t, MPMax)                             \
  COL(int32_t, RegenMP)                           \
  DBC_COMBAT_STAT_COLUMNS_(COL, LANG)             \
  COL(int32_t, AttackInterval)                    \
  COL(float, BattleRunSpeed)                      \
  COL(int32_t, PowerPoint)                        \
  COL(std::string, BasicBody)                     \
  COL(std::string, BasicWeaponRight)              \
  COL(std::string, BasicWeaponLeft)               \
  COL(std::string, BasicCharIconCircle)           \
  COL(std::string, BasicCharIconSquare)           \
  COL(int32_t, Daylimit)

class DBC_System_GmCharacter : public DBC_Row<DBC_System_GmCharacter> {
  DBC_TABLE(DBC_System_GmCharacter)
};
