// The event-script, word-list, loading-screen, job-faction and holy-stone tables.

#include "masterdata/tables/DBC_Event_Script.h"
#include "masterdata/tables/DBC_Banned_ChatWord.h"
#include "masterdata/tables/DBC_Banned_IDWord.h"
#include "masterdata/tables/DBC_Loading.h"
#include "masterdata/tables/DBC_Loading_Card.h"
#include "masterdata/tables/DBC_Loading_Resources.h"
#include "masterdata/tables/DBC_JobFaction_Info.h"
#include "masterdata/tables/DBC_Item_HolyStone.h"
#include "masterdata/store/DBC_TableImpl.h"

// Supplies the DBC_DEFINE_TABLE definitions for eight row classes that add no hand-written methods
// here. DBC_TableImpl.h is included in this source file, whereas the table headers above pull in
// just DBC_Base.h, so a new table needs a line here too.
DBC_DEFINE_TABLE(DBC_Event_Script)
DBC_DEFINE_TABLE(DBC_Banned_ChatWord)
DBC_DEFINE_TABLE(DBC_Banned_IDWord)
DBC_DEFINE_TABLE(DBC_Loading)
DBC_DEFINE_TABLE(DBC_Loading_Card)
DBC_DEFINE_TABLE(DBC_Loading_Resources)
DBC_DEFINE_TABLE(DBC_JobFaction_Info)
DBC_DEFINE_TABLE(DBC_Item_HolyStone)
