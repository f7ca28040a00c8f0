// The mission tables.

#include "masterdata/tables/DBC_Mission_Period.h"
#include "masterdata/tables/DBC_Mission_General.h"
#include "masterdata/tables/DBC_Mission_Sequential.h"
#include "masterdata/tables/DBC_Mission_MonthlySequential.h"
#include "masterdata/tables/DBC_Mission_Event.h"
#include "masterdata/store/DBC_TableImpl.h"

// Gives the five mission row classes their DBC_DEFINE_TABLE definitions; they share column runs
// through macros, yet each is a separate class and so needs its own line.
DBC_DEFINE_TABLE(DBC_Mission_Period)
DBC_DEFINE_TABLE(DBC_Mission_General)
DBC_DEFINE_TABLE(DBC_Mission_Sequential)
DBC_DEFINE_TABLE(DBC_Mission_MonthlySequential)
DBC_DEFINE_TABLE(DBC_Mission_Event)
