#pragma once
// Raids: table "Mode_Raid", listed in table order (not by `RaidOrder`). The
// raid's stage is `FieldID`, whose VitalPowerCount and EnterCount are its cost
// and daily limit. `PhaseSummery0x` is the schema's spelling.

#include <string>
#include <utility>

#include "masterdata/store/DBC_Base.h"

#define DBC_Mode_Raid_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                       \
  COL(int32_t, RaidOrder)                \
  COL(std::string, RaidDevName)          \
  LANG(RaidName)                         \
  COL(int32_t, ReqLevel)                 \
  COL(int32_t, FieldID)                  \
  COL(int32_t, RewardItem_Warrior01)     \
  COL(int32_t, RewardItem_Warrior02)     \
  COL(int32_t, RewardItem_Magician01)    \
  COL(int32_t, RewardItem_Magician02)    \
  COL(int32_t, RewardItem_Assassin01)    \
  COL(int32_t, RewardItem_Assassin02)    \
  LANG(Script)                           \
  COL(std::string, Icon)                 \
  COL(std::string, SlotBG)               \
  COL(int32_t, RewardEXP)                \
  COL(int32_t, EnterCount)               \
  COL(int32_t, RaidNPCID)                \
  LANG(PhaseScript01)                    \
  LANG(PhaseSummery01)                   \
  LANG(PhaseScript02)                    \
  LANG(PhaseSummery02)                   \
  LANG(PhaseScript03)                    \
  LANG(PhaseSummery03)

class DBC_Mode_Raid : public DBC_Row<DBC_Mode_Raid> {
  DBC_TABLE(DBC_Mode_Raid)

  // Title and summary of raid phase 1 to 3; any other phase logs "Phase Index
  // is wrong. {0}" and gives empty texts.
  std::pair<std::string, std::string> PhaseTexts(int32_t phase) const;
  // The first raid in table order whose stage is `fieldId`.
  static const DBC_Mode_Raid* FindByField(int32_t fieldId);
};
