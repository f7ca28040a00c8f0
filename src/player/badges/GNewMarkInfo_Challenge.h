#pragma once
// The challenge badge of the world map: which open fields the character has
// entered, and on which day it last entered each challenge mode. An open-field
// challenge is new until its field is first entered; a mode challenge is new
// on every day (of the server-adjusted clock) until a field of its kind is
// entered that day. Nothing is new below level 7 or for a closed challenge.
//
// The record lives in a file per character ("<player id>_MarkInfo_Challenge"),
// written after every add. It is read when first needed and read again
// whenever the selected character differs from the one it was read for; a
// missing or broken file gives an empty record.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/codec/GDateTime.h"
#include "player/badges/GNewMarkInfo.h"

class DBC_Map_Challenge;

class GNewMarkInfo_Challenge : public GNewMarkInfo {
 public:
  static constexpr const char* kFileName = "MarkInfo_Challenge";

  // The persisted record: the entered open fields, and per field kind (its
  // Type_Field name, "BattleField") the local midnight of the day last entered.
  struct GChallengeMarkInfo {
    std::vector<int32_t> m_hashVisitField;
    std::map<std::string, GDateTime> m_mapChallengeInfo;
    BOOST_DESCRIBE_CLASS(GChallengeMarkInfo, (), (m_hashVisitField, m_mapChallengeInfo), (), ())
  };

  void Create() override { Reload(); }
  // A DBC_Map_Challenge row (pointer).
  void OnAddNewData(const std::any& customData) override;
  // Some challenge of the table is new.
  bool IsNew() override;
  bool IsNewChallenge(const DBC_Map_Challenge& tblData);
  const GChallengeMarkInfo& Record();

 private:
  void Reload();
  void LoadIfOtherCharacter();

  GChallengeMarkInfo localData;
  uint64_t m_LoadedFor = 0;
};
