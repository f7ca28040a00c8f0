#pragma once
// Rows of the table "System_ErrorMessage": the message of each server error
// code (the ID). StringID is the Type_UIGameString id of the text, 0 for none;
// GUtil::FindErrorMsg (GUtil_ErrorMessage.h) reads it. Loaded at start-up.

#include "masterdata/store/DBC_Base.h"

#define DBC_System_ErrorMessage_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                                 \
  COL(std::string, ErrorCode)                      \
  COL(int32_t, StringID)                           \
  COL(int32_t, WindowType)

class DBC_System_ErrorMessage : public DBC_Row<DBC_System_ErrorMessage> {
  DBC_TABLE(DBC_System_ErrorMessage)
};
