// The interface and system enumeration tables.

#include "masterdata/enumtables/DBC_Type_UIWindow.h"
#include "masterdata/enumtables/DBC_Type_OneShotString.h"
#include "masterdata/enumtables/DBC_Type_ErrorWindow.h"
#include "masterdata/enumtables/DBC_Type_OS.h"
#include "masterdata/enumtables/DBC_Type_Loading.h"
#include "masterdata/store/DBC_TableImpl.h"

DBC_DEFINE_TABLE(DBC_Type_UIWindow)
DBC_DEFINE_TABLE(DBC_Type_OneShotString)
DBC_DEFINE_TABLE(DBC_Type_ErrorWindow)
DBC_DEFINE_TABLE(DBC_Type_OS)
DBC_DEFINE_TABLE(DBC_Type_Loading)
