// The tutorial tables.

#include "masterdata/tables/DBC_Tutorial.h"
#include "masterdata/tables/DBC_TutorialScript.h"
#include "masterdata/tables/DBC_TutorialSignal.h"
#include "masterdata/store/DBC_TableImpl.h"

// Each line expands the shared table macro for one of the three tutorial row classes.
DBC_DEFINE_TABLE(DBC_Tutorial)
DBC_DEFINE_TABLE(DBC_TutorialScript)
DBC_DEFINE_TABLE(DBC_TutorialSignal)
