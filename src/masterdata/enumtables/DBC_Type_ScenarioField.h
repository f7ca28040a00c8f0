#pragma once
// Rows of the enumeration table "Type_ScenarioField"; its ids are the values of Type_ScenarioField.
// OpenFieldID: the field id of the region's walkable open field.

#include <string_view>

#include "masterdata/store/DBC_Base.h"
#include "masterdata/types/Type_ScenarioField.h"

#define DBC_Type_ScenarioField_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                                \
  COL(std::string, DevName)                       \
  LANG(Name)                                      \
  COL(std::string, Name_Ref)                      \
  COL(std::string, Color)                         \
  COL(int32_t, OpenFieldID)

class DBC_Type_ScenarioField : public DBC_TypeRow<DBC_Type_ScenarioField> {
  DBC_TABLE(DBC_Type_ScenarioField)

  // The region whose Name equals `name` (the first in table order); None when
  // no row has it. An empty name matches no region.
  static Type_ScenarioField FindByName(std::string_view name);
};
