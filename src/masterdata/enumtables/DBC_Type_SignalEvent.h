#pragma once
// Rows of the enumeration table "Type_SignalEvent"; its ids are the values of Type_SignalEvent.
// Server: not read.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_SignalEvent.h"

#define DBC_Type_SignalEvent_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                              \
  COL(std::string, DevName)                     \
  LANG(Name)                                    \
  COL(std::string, Name_Ref)                    \
  COL(bool, Server)                             \
  COL(std::string, Color)

class DBC_Type_SignalEvent : public DBC_TypeRow<DBC_Type_SignalEvent> {
  DBC_TABLE(DBC_Type_SignalEvent)
};
