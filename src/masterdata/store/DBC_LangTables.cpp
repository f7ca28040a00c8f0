// The four text tables.
#include "masterdata/store/DBC_Lang_ContentString_Eng.h"
#include "masterdata/store/DBC_Lang_ContentString_Kor.h"
#include "masterdata/store/DBC_Lang_UIString_Eng.h"
#include "masterdata/store/DBC_Lang_UIString_Kor.h"
#include "masterdata/store/DBC_TableImpl.h"

// Each line emits a non-inline Schema() and instantiates the row operations, so a table must be
// defined in one .cpp alone.
DBC_DEFINE_TABLE(DBC_Lang_ContentString_Kor)
DBC_DEFINE_TABLE(DBC_Lang_ContentString_Eng)
DBC_DEFINE_TABLE(DBC_Lang_UIString_Kor)
DBC_DEFINE_TABLE(DBC_Lang_UIString_Eng)
