#pragma once
// Rows of the table "SpellSignalEvent": signal times of animations, with the
// columns of TutorialSignal; nothing in the client reads them.

#include "masterdata/store/DBC_Base.h"

#define DBC_SpellSignalEvent_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                              \
  COL(std::string, Name)                        \
  COL(std::string, AnimationName)               \
  COL(int32_t, AniLength)                       \
  COL(int32_t, SignalType)

class DBC_SpellSignalEvent : public DBC_Row<DBC_SpellSignalEvent> {
  DBC_TABLE(DBC_SpellSignalEvent)
};
