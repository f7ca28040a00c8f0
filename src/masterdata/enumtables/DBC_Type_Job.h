#pragma once
// Rows of the enumeration table "Type_Job"; its ids are the values of Type_Job.
// CardJob: sprite name of the job's mark.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Job.h"

#define DBC_Type_Job_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                      \
  COL(std::string, DevName)             \
  LANG(Name)                            \
  COL(std::string, Name_Ref)            \
  COL(std::string, CardJob)             \
  COL(std::string, Color)

class DBC_Type_Job : public DBC_TypeRow<DBC_Type_Job> {
  DBC_TABLE(DBC_Type_Job)
};
