#pragma once
// Rows of the enumeration table "Type_Socket"; its ids are the values of Type_Socket.
// Type, Name_Bone: not read.

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_Socket.h"

#define DBC_Type_Socket_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                         \
  COL(std::string, DevName)                \
  LANG(Name)                               \
  COL(std::string, Name_Ref)               \
  COL(std::string, Type)                   \
  COL(std::string, Name_Bone)              \
  COL(std::string, Color)

class DBC_Type_Socket : public DBC_TypeRow<DBC_Type_Socket> {
  DBC_TABLE(DBC_Type_Socket)
};
