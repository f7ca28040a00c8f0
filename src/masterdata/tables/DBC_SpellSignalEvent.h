#pragma once
// Rows of the table "SpellSignalEvent": signal times of animations, with the
// columns of TutorialSignal; nothing in the client reads them.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/tables/DBC_SharedColumns.h"

#define DBC_SpellSignalEvent_COLUMNS(COL, LANG) \
  DBC_SIGNAL_COLUMNS_(COL, LANG)

class DBC_SpellSignalEvent : public DBC_Row<DBC_SpellSignalEvent> {
  DBC_TABLE(DBC_SpellSignalEvent)
};
