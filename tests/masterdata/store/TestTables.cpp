/*
 * Defines the tables behind the test row classes and gives Test_Kind its names.
 */
#include "TestTables.h"

#include "masterdata/store/DBC_TableImpl.h"

DBC_DEFINE_TABLE(DBC_Test_Sample)
DBC_DEFINE_TABLE(DBC_Test_Empty)
DBC_DEFINE_TABLE(DBC_Test_NoKey)
DBC_DEFINE_TABLE(DBC_Test_Late)
DBC_DEFINE_TABLE(DBC_Test_Kind)

std::string ToString(Test_Kind kind) {
  switch (kind) {
    case Test_Kind::None: return "None";
    case Test_Kind::Fire: return "Fire";
    case Test_Kind::Ice: return "Ice";
    case Test_Kind::Wind: return "Wind";
    case Test_Kind::Max: return "Max";
  }
  // A value outside the enumeration, such as 7, prints as its number, "7".
  return std::to_string(static_cast<int32_t>(kind));
}
