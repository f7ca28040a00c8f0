#pragma once
// Rows of the enumeration table "Type_Attendance"; its ids are the values of Type_Attendance.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Attendance.h"

#define DBC_Type_Attendance_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                             \
  COL(std::string, DevName)                    \
  LANG(Name)                                   \
  COL(std::string, Name_Ref)                   \
  COL(std::string, Color)

class DBC_Type_Attendance : public DBC_TypeRow<DBC_Type_Attendance> {
  DBC_TABLE(DBC_Type_Attendance)
};
