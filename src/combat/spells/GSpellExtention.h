#pragma once
// The area geometry of a spell row for a caster that is or is not the avatar:
// the avatar adds the bonuses of its equipped holystones to each measure.

#include "engine/Math.h"

class DBC_Spell;

class GSpellExtention {
 public:
  static float GetSpellRadius(const DBC_Spell* spellTable, bool isAvatar);
  static float GetSpellAreaWidth(const DBC_Spell* spellTable, bool isAvatar);
  static float GetSpellAreaVertical(const DBC_Spell* spellTable, bool isAvatar);
  static float GetSpellAreaHeight(const DBC_Spell* spellTable, bool isAvatar);
  // The scale of effects that follow the spell's area: a uniform radius scale
  // when the row has a radius, else the area's width, vertical and height when
  // it has a width, else one. Which applies is decided by the row's own values.
  static engine::Vector3 GetActiveSpellScale(const DBC_Spell* spellTable, bool isAvatar);
};
