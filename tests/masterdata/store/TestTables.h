/*
 * Declares small tables that each cover a different case of the store. A table's columns sit in a
 * macro named after its class with _COLUMNS added, which takes COL and LANG as parameters, so the
 * list is written once. Keep the columns in table order, because the schema check compares them by
 * position.
 */
#pragma once
// Row classes of the store's own tests, declared the way every table is.

#include <string>

#include "masterdata/store/DBC_Base.h"

// Lists seven columns while the fixture's table has eight; the schema test relies on that
// difference.
#define DBC_Test_Sample_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                         \
  COL(std::string, Title)                  \
  LANG(Name)                               \
  COL(bool, Flag)                          \
  COL(uint8_t, Grade)                      \
  COL(int16_t, Small)                      \
  COL(float, Rate)

class DBC_Test_Sample : public DBC_Row<DBC_Test_Sample> {
  DBC_TABLE(DBC_Test_Sample)
};

#define DBC_Test_Empty_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                        \
  COL(int32_t, Value)

class DBC_Test_Empty : public DBC_Row<DBC_Test_Empty> {
  DBC_TABLE(DBC_Test_Empty)
};

#define DBC_Test_NoKey_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                        \
  COL(int32_t, Value)

// Has the same columns as DBC_Test_Empty and differs in having no primary key.
class DBC_Test_NoKey : public DBC_Row<DBC_Test_NoKey> {
  DBC_TABLE(DBC_Test_NoKey)
  static constexpr bool HasPrimaryKey = false;
};

// Not in the fixture until a test adds it.
#define DBC_Test_Late_COLUMNS(COL, LANG) \
  COL(int32_t, ID)                       \
  COL(std::string, Text)

class DBC_Test_Late : public DBC_Row<DBC_Test_Late> {
  DBC_TABLE(DBC_Test_Late)
};

enum class Test_Kind : int32_t { None = 0, Fire = 1, Ice = 2, Wind = 3, Max = 4 };
std::string ToString(Test_Kind kind);

// The ID is a single byte here, although Test_Kind itself is 32 bits wide.
#define DBC_Test_Kind_COLUMNS(COL, LANG) \
  COL(uint8_t, ID)                       \
  COL(std::string, DevName)              \
  LANG(Name)                             \
  COL(std::string, Name_Ref)             \
  COL(std::string, Color)

class DBC_Test_Kind : public DBC_TypeRow<DBC_Test_Kind> {
  DBC_TABLE(DBC_Test_Kind)
};
