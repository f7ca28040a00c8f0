#pragma once
// Rows of the table "System_ChatMessage": the automatic chat messages; ChatType
// (Type_ChatMessage) 1 are tips, 2 event messages.

#include "masterdata/store/DBC_Base.h"

#define DBC_System_ChatMessage_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                \
  COL(int32_t, ChatType)                          \
  LANG(Script)

class DBC_System_ChatMessage : public DBC_Row<DBC_System_ChatMessage> {
  DBC_TABLE(DBC_System_ChatMessage)
};
