#pragma once
// Rows of the table "TutorialSignal": when the signals of a fire animation
// come, for the battle tutorial's simulated spells. AnimationName is the full
// clip name, AniLength the milliseconds from its start, SignalType a
// Type_SignalEvent value.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_TutorialSignal_COLUMNS(COL, LANG) \
  DBC_SIGNAL_COLUMNS_(COL, LANG)

class DBC_TutorialSignal : public DBC_Row<DBC_TutorialSignal> {
  DBC_TABLE(DBC_TutorialSignal)
};
