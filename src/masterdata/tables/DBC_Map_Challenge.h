#pragma once
// Icons of the world map's challenge screen: table "Map_Challenge". A challenge
// of `Type` OpenField leads to `OpenFieldID`, one of `Type` Mode opens the
// content of `ModeType` (a Type_Field value), from `MinLevel` on.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Field.h"

class DBC_Field;

#define DBC_Map_Challenge_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                           \
  COL(std::string, DevName)                  \
  LANG(ChallengeName)                        \
  COL(int32_t, Type)                         \
  COL(int32_t, OpenFieldID)                  \
  COL(int32_t, ModeType)                     \
  COL(int32_t, MinLevel)

class DBC_Map_Challenge : public DBC_Row<DBC_Map_Challenge> {
  DBC_TABLE(DBC_Map_Challenge)

  // The level from which new open challenges get a badge.
  static constexpr int32_t kNewBadgeLevel = 7;

  // Open at `level`: a `MinLevel` of 0 keeps it closed at every level.
  bool IsOpenAt(int32_t level) const { return MinLevel != 0 && level >= MinLevel; }
  // New for a player of `level` who has not `entered` it yet (the open field
  // ever, the mode today).
  bool IsNewAt(int32_t level, bool entered) const { return level >= kNewBadgeLevel && IsOpenAt(level) && !entered; }

  // The first challenge in table order that leads to the open field.
  static const DBC_Map_Challenge* FindByOpenField(int32_t fieldId);
  // The first Mode challenge of a content (the ranking windows' level gate).
  static const DBC_Map_Challenge* FindMode(Type_Field modeType);
  // The challenge a loaded field counts as entered: by `OpenFieldID` for a
  // WorldField, else by `ModeType` equal to the field's kind.
  static const DBC_Map_Challenge* FindOfLoadedField(const DBC_Field& field);
};
