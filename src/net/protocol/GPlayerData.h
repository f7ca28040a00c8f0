/*
 * Adds a character's identity, appearance, currencies, scores and ranks to the unit fields, as
 * plain values that property bags overwrite by name through the class's field table.
 */
#pragma once
// The model of a player character.

#include <cstdint>
#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "core/codec/GDateTime.h"
#include "net/protocol/GUnitData.h"

struct GPlayerData : GUnitData {
  std::string Name;
  int32_t Job = 0;
  int32_t Vp = 0;
  int32_t DeckTime = 0;
  int32_t AvatarWeapon = 0;
  int32_t AvatarArmor = 0;
  int32_t AvatarBooster = 0;
  int32_t Title = 0;
  int32_t GuildId = 0;
  int32_t GuildGrade = 0;
  int32_t Exp = 0;
  int32_t FamePoint = 0;
  int32_t CardPoint = 0;
  int32_t EquipSet = 0;
  int32_t RaidScore = 0;
  int32_t RaidCount = 0;
  // Empty until a date is stored, so test it before reading.
  std::optional<GDateTime> RaidExpire;
  int32_t Crystal = 0;
  int32_t Gold = 0;
  int32_t Dena = 0;
  int32_t Medal = 0;
  int32_t Mileage = 0;
  int32_t CombatPoint = 0;
  int32_t MilGrade = 0;
  int32_t MilPoint = 0;
  int32_t MilStrength = 0;
  int32_t MilIntelligence = 0;
  int32_t MilVitality = 0;
  int32_t MilWisdom = 0;
  int32_t MilConcentration = 0;
  int32_t MemberShipExp = 0;
  int32_t MemberShipGrade = 0;
  // A raw bit set: 5 is StatPlus 1 with OneCardPlus 4.
  int32_t MemberShipBenefit = 0;
  // Inside this class the name means this field, not the enumeration; 3 is GuildMark 1 with
  // MailMark 2.
  int32_t NewMarkFlags = 0;
  int32_t VPReduce = 0;
  int32_t PvPScoreMaxPerDay = 0;
  int32_t PvPScore = 0;

  const protojson::RecordType& GetFieldTable() const override;
};
// Unit fields arrive through the listed base and must not be repeated here.
BOOST_DESCRIBE_STRUCT(GPlayerData, (GUnitData), (Name, Job, Vp, DeckTime, AvatarWeapon, AvatarArmor, AvatarBooster, Title, GuildId, GuildGrade, Exp, FamePoint, CardPoint, EquipSet, RaidScore, RaidCount, RaidExpire, Crystal, Gold, Dena, Medal, Mileage, CombatPoint, MilGrade, MilPoint, MilStrength, MilIntelligence, MilVitality, MilWisdom, MilConcentration, MemberShipExp, MemberShipGrade, MemberShipBenefit, NewMarkFlags, VPReduce, PvPScoreMaxPerDay, PvPScore))
