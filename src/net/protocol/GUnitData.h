/*
 * Adds the combat and movement state shared by players, monsters, NPCs, pets and minions to
 * GObjectData. The fields are independent plain values; bags reach them by name through the most
 * derived class's field table.
 */
#pragma once
// The model of a living unit.

#include <cstdint>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "net/protocol/GObjectData.h"
#include "net/protocol/ModelEnums.h"

struct GUnitData : GObjectData {
  int32_t Level = 0;
  // Nothing here ties Hp to HpMax. A bag stores its entries one by one, so if Hp comes before
  // HpMax, a handler on Hp still sees the earlier maximum.
  int32_t Hp = 0;
  int32_t HpMax = 0;
  int32_t Mp = 0;
  int32_t MpMax = 0;
  int32_t Sp = 0;
  int32_t SpMax = 0;
  float RunSpeed = 0;
  float WalkSpeed = 0;
  int32_t School = 0;
  // A bit set: 257 is Stunned 1 with Silenced 256.
  UnitFlags Flags{};
  int32_t Power = 0;
  float Strength = 0;
  float Intelligence = 0;
  float Vitality = 0;
  float Wisdom = 0;
  float Concentration = 0;
  int32_t RegenMP = 0;
  float PhysicAp = 0;
  float MagicAp = 0;
  float SoulAp = 0;
  float PhysicDp = 0;
  float MagicDp = 0;
  float SoulDp = 0;
  float PhysicAccuracy = 0;
  float MagicAccuracy = 0;
  float PhysicAvo = 0;
  float MagicAvo = 0;
  float PhysicCritical = 0;
  float MagicCritical = 0;
  float PhysicCriticalDamage = 0;
  float MagicCriticalDamage = 0;
  float ResistAbnormal = 0;
  float ResistFire = 0;
  float ResistWater = 0;
  float ResistTree = 0;
  float ResistHoly = 0;
  float ResistDark = 0;
  float AmplifyFire = 0;
  float AmplifyWater = 0;
  float AmplifyTree = 0;
  float AmplifyHoly = 0;
  float AmplifyDark = 0;
  float DotAp = 0;
  float DotDp = 0;
  float StealHP = 0;
  int32_t Faction = 0;

  // Each derived model overrides this again, so a call through a GUnitData reference also finds
  // the fields the derived class adds.
  const protojson::RecordType& GetFieldTable() const override;
};
BOOST_DESCRIBE_STRUCT(GUnitData, (GObjectData), (Level, Hp, HpMax, Mp, MpMax, Sp, SpMax, RunSpeed, WalkSpeed, School, Flags, Power, Strength, Intelligence, Vitality, Wisdom, Concentration, RegenMP, PhysicAp, MagicAp, SoulAp, PhysicDp, MagicDp, SoulDp, PhysicAccuracy, MagicAccuracy, PhysicAvo, MagicAvo, PhysicCritical, MagicCritical, PhysicCriticalDamage, MagicCriticalDamage, ResistAbnormal, ResistFire, ResistWater, ResistTree, ResistHoly, ResistDark, AmplifyFire, AmplifyWater, AmplifyTree, AmplifyHoly, AmplifyDark, DotAp, DotDp, StealHP, Faction))
