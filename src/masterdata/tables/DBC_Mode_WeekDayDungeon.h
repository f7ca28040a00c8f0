#pragma once
// Weekday dungeons: table "Mode_WeekDayDungeon"; `ID` is the day, Monday 1 to
// Sunday 7, with the day's stage per difficulty (see DBC_StageFields.h).

#include "masterdata/store/DBC_Base.h"

#define DBC_Mode_WeekDayDungeon_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                 \
  COL(std::string, WeekDayDevName)                 \
  LANG(WeekDayName)                                \
  COL(int32_t, WeekDayType)                        \
  COL(int32_t, FieldNormal)                        \
  COL(int32_t, FieldHard)                          \
  COL(int32_t, FieldHell)                          \
  COL(int32_t, EnterCount)                         \
  COL(std::string, DungeonBG)                      \
  COL(std::string, DungeonImageNormal)             \
  COL(std::string, DungeonImageHard)               \
  COL(std::string, DungeonImageHell)

class DBC_Mode_WeekDayDungeon : public DBC_Row<DBC_Mode_WeekDayDungeon> {
  DBC_TABLE(DBC_Mode_WeekDayDungeon)
};
