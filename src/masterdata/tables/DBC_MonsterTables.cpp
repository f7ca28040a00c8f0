// The monster tables.
#include <algorithm>
#include <cmath>

#include "masterdata/store/DBC_TableImpl.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/tables/DBC_Monster_AI.h"
#include "masterdata/tables/DBC_Monster_FormulaConstant.h"
#include "masterdata/tables/DBC_Monster_ImmuneConstant.h"
#include "masterdata/tables/DBC_Player.h"

// Defines the four monster tables, collects a monster's spell ids and turns a formula row into the
// constants that the combat formulas read. Both Of overloads go through one template, and
// OfMonsterType finds the row by id before doing the same. The formulas then work on the copied
// floats and no longer touch the row.
DBC_DEFINE_TABLE(DBC_Monster)
DBC_DEFINE_TABLE(DBC_Monster_FormulaConstant)
DBC_DEFINE_TABLE(DBC_Monster_AI)
DBC_DEFINE_TABLE(DBC_Monster_ImmuneConstant)

std::vector<int32_t> DBC_Monster::SpellIds() const {
  std::vector<int32_t> out;
  for (int32_t id : {NSpell01, NSpell02, NSpell03, Spell01, Spell02, Spell03, Spell04, Spell05})
    if (id != 0) out.push_back(id);
  return out;
}

namespace {

// Row can be either table's class because the members are matched by name; renaming a shared
// column in just one table stops this from compiling. Integer columns become float here, so the
// formulas divide without truncating.
template <class Row>
DBC_FormulaConstants ConstantsOf(const Row* row) {
  DBC_FormulaConstants c;
  // An id without a row ends up here as null and keeps the zero defaults.
  if (!row) return c;
  c.AggroConstant = static_cast<float>(row->AggroConstant);
  c.AccuracyMin = row->AccuracyMin;
  c.AccuracyMax = static_cast<float>(row->AccuracyMax);
  c.AccuracyBasic = row->AccuracyBasic;
  c.AvoMin = row->AvoMin;
  c.AccuracyConstant = row->AccuracyConstant;
  c.CriticalMax = row->CriticalMax;
  c.CriticalDamageMax = static_cast<float>(row->CriticalDamageMax);
  c.SoulDamageMax = row->SoulDamageMax;
  c.ProtectConstant = static_cast<float>(row->ProtectConstant);
  c.DamageConstant = static_cast<float>(row->DamageConstant);
  return c;
}

}  // namespace

DBC_FormulaConstants DBC_FormulaConstants::Of(const DBC_Monster_FormulaConstant* row) { return ConstantsOf(row); }

DBC_FormulaConstants DBC_FormulaConstants::Of(const DBC_Player* row) { return ConstantsOf(row); }

DBC_FormulaConstants DBC_FormulaConstants::OfMonsterType(int32_t monsterType) {
  return Of(DBC_Monster_FormulaConstant::GetById(monsterType));
}

float DBC_FormulaConstants::CriticalChancePercent(float criticalStat) const {
  // A stat of 500 with CriticalMax 40 gives 500 * 40 / 1000 + 2 = 22. The result is not capped,
  // and the 2 remains even when the constants are all 0.
  return criticalStat * CriticalMax / 1000.0f + 2.0f;
}

float DBC_FormulaConstants::SoulShare(float soulAttack) const { return soulAttack * SoulDamageMax / 1000.0f; }

float DBC_FormulaConstants::DefenceRate(float defence, int32_t attackerLevel) const {
  // Defence 100, ProtectConstant 500, level 10 and DamageConstant 30 give 200 / (500 + 200 + 300)
  // = 0.2. With defence 1000 it is 2000 / 2800, about 0.71, which the clamp lowers to 0.7.
  const float rate =
      2.0f * defence / (ProtectConstant + 2.0f * defence + static_cast<float>(attackerLevel) * DamageConstant);
  // 0 / 0 has no rate; a clamp would pass the NaN on into the damage.
  if (std::isnan(rate)) return 0.0f;
  return std::clamp(rate, 0.0f, 0.7f);
}
