#pragma once
// Combat-formula constants per monster kind: table "Monster_FormulaConstant";
// the row whose `ID` is a monster's `MonsterType`. Only the battle tutorial's
// simulated server computes with them (DBC_FormulaConstants).

#include "masterdata/store/DBC_Base.h"

class DBC_Player;

// The combat-formula constants, in the order both this table and "Player"
// store them (the three accuracy maxima and the divisors are integers).
#define DBC_FORMULA_CONSTANT_COLUMNS_(COL, LANG) \
  COL(float, AccuracyMin)                        \
  COL(int32_t, AccuracyMax)                      \
  COL(float, AccuracyBasic)                      \
  COL(float, AvoMin)                             \
  COL(float, AccuracyConstant)                   \
  COL(float, CriticalMax)                        \
  COL(int32_t, CriticalDamageMax)                \
  COL(float, SoulDamageMax)                      \
  COL(int32_t, DamageConstant)                   \
  COL(int32_t, ProtectConstant)                  \
  COL(int32_t, AggroConstant)

#define DBC_Monster_FormulaConstant_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                     \
  COL(int32_t, Monster)                                \
  DBC_FORMULA_CONSTANT_COLUMNS_(COL, LANG)             \
  COL(float, NAttackDmgDecrease)

class DBC_Monster_FormulaConstant : public DBC_Row<DBC_Monster_FormulaConstant> {
  DBC_TABLE(DBC_Monster_FormulaConstant)
};

// The eleven formula constants a simulated unit takes from its kind's row (a
// monster) or its class's row (a player), and the formulas that use four of
// them. Without a row every constant is 0.
struct DBC_FormulaConstants {
  float AggroConstant = 0;
  float AccuracyMin = 0;
  float AccuracyMax = 0;
  float AccuracyBasic = 0;
  float AvoMin = 0;
  float AccuracyConstant = 0;
  float CriticalMax = 0;
  float CriticalDamageMax = 0;
  float SoulDamageMax = 0;
  float ProtectConstant = 0;
  float DamageConstant = 0;

  static DBC_FormulaConstants Of(const DBC_Monster_FormulaConstant* row);
  static DBC_FormulaConstants Of(const DBC_Player* row);
  // The constants of a monster kind (`MonsterType`).
  static DBC_FormulaConstants OfMonsterType(int32_t monsterType);

  // An attacker's critical chance in per cent: stat × CriticalMax / 1000 + 2.
  float CriticalChancePercent(float criticalStat) const;
  // The share of a hit's base damage an attacker deals as soul damage:
  // soul attack × SoulDamageMax / 1000.
  float SoulShare(float soulAttack) const;
  // A victim's defence rate against an attacker of `attackerLevel`:
  // 2·D / (ProtectConstant + 2·D + level·DamageConstant), within 0 to 0.7.
  // A divisor of 0 (no defence and no constants) gives 0.
  float DefenceRate(float defence, int32_t attackerLevel) const;
};
