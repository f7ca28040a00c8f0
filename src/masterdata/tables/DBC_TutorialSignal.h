#pragma once
// Rows of the table "TutorialSignal": when the signals of a fire animation
// come, for the battle tutorial's simulated spells. AnimationName is the full
// clip name, AniLength the milliseconds from its start, SignalType a
// Type_SignalEvent value.

#include "masterdata/store/DBC_Base.h"

#define DBC_TutorialSignal_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                            \
  COL(std::string, Name)                      \
  COL(std::string, AnimationName)             \
  COL(int32_t, AniLength)                     \
  COL(int32_t, SignalType)

class DBC_TutorialSignal : public DBC_Row<DBC_TutorialSignal> {
  DBC_TABLE(DBC_TutorialSignal)
};
