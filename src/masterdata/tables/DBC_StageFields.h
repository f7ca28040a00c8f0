#pragma once
// Rows that name a stage by its three difficulty variants, the field ids in
// `FieldNormal`, `FieldHard` and `FieldHell` (NPCs, portals, weekday dungeons).

#include <cstdint>
#include <optional>

#include "masterdata/types/Type_DifficultyBattle.h"

// The field id of the difficulty; 0 for any other value.
template <class Row>
int32_t DBC_FieldOfDifficulty(const Row& row, Type_DifficultyBattle difficulty) {
  switch (difficulty) {
    case Type_DifficultyBattle::Normal: return row.FieldNormal;
    case Type_DifficultyBattle::Hard: return row.FieldHard;
    case Type_DifficultyBattle::Hell: return row.FieldHell;
    default: return 0;
  }
}

// The difficulty whose field is `fieldId`: Normal, else Hard, else Hell; none
// when no column holds it.
template <class Row>
std::optional<Type_DifficultyBattle> DBC_DifficultyOfField(const Row& row, int32_t fieldId) {
  for (Type_DifficultyBattle d : {Type_DifficultyBattle::Normal, Type_DifficultyBattle::Hard, Type_DifficultyBattle::Hell})
    if (DBC_FieldOfDifficulty(row, d) == fieldId) return d;
  return std::nullopt;
}
