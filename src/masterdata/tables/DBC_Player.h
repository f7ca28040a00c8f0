#pragma once
// Character classes: table "Player", one row per job; `ID` and `Job` both hold
// the job's number. Lengths are world units, speeds world units per second.
// The combat constants serve only the battle tutorial's simulated server
// (DBC_FormulaConstants).

#include <string>
#include <vector>

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_Monster_FormulaConstant.h"
#include "masterdata/types/Type_AvatarEquipPosition.h"
#include "masterdata/types/Type_Job.h"

class DBC_Item;

#define DBC_Player_COLUMNS(COL, LANG)   \
  COL(int32_t, ID)                       \
  COL(int32_t, Job)                      \
  COL(float, BattleReach)                \
  COL(float, BodyRadius)                 \
  COL(int32_t, BasicHP)                  \
  COL(int32_t, HPPoint)                  \
  DBC_FORMULA_CONSTANT_COLUMNS_(COL, LANG)  \
  COL(float, WalkSpeed)                  \
  COL(float, BattleRunSpeed)             \
  COL(float, OpenRunSpeed)               \
  COL(int32_t, NAttack01)                \
  COL(int32_t, NAttack02)                \
  COL(int32_t, NAttack03)                \
  COL(int32_t, NAttack04)                \
  COL(int32_t, NAttack05)                \
  COL(int32_t, NAttack06)                \
  COL(int32_t, NAttack07)                \
  COL(int32_t, NAttack08)                \
  COL(int32_t, AttackInterval)           \
  COL(int32_t, BasicInvenCount)          \
  COL(int32_t, BasicCardInvenCount)      \
  COL(std::string, BasicBody)            \
  COL(std::string, BasicWeaponRight)     \
  COL(std::string, BasicWeaponLeft)      \
  COL(std::string, BasicCharIconCircle)  \
  COL(std::string, BasicCharIconSquare)  \
  COL(int32_t, BasicFieldID)             \
  COL(float, BasicPositionX)             \
  COL(float, BasicPositionY)             \
  COL(float, BasicPositionZ)             \
  COL(float, BasicDirection)             \
  LANG(JobScript)                        \
  COL(int32_t, BasicArmor)               \
  COL(int32_t, BasicWeapon)

class DBC_Player : public DBC_Row<DBC_Player> {
  DBC_TABLE(DBC_Player)

  // The first row in table order whose `Job` is the job.
  static const DBC_Player* OfJob(Type_Job job);

  // The default move speed: `OpenRunSpeed` in the open field, `BattleRunSpeed`
  // in every other mode.
  float DefaultMoveSpeed(bool inOpenField) const { return inOpenField ? OpenRunSpeed : BattleRunSpeed; }
  // The normal attacks NAttack01..08, each id once, without 0.
  std::vector<int32_t> NormalAttacks() const;
  // The model at an avatar position: the equipped item's model, else the
  // class's basic model (the booster has none).
  std::string AvatarModel(Type_AvatarEquipPosition position, const DBC_Item* equipped) const;
  // The portrait of a player: the avatar item's circular or square portrait,
  // else (no item, or an empty name) the class's basic one.
  std::string Portrait(const DBC_Item* avatarItem, bool circle) const;
};
