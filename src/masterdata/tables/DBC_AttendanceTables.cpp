// The attendance, level-up and area reward tables.

#include "masterdata/tables/DBC_Reward_Attendance.h"
#include "masterdata/tables/DBC_Reward_AttendanceEvent.h"
#include "masterdata/tables/DBC_Reward_PlayerLevel.h"
#include "masterdata/tables/DBC_Reward_Area.h"
#include "masterdata/store/DBC_TableImpl.h"

// A table added to this group needs its header included above and one line here.
DBC_DEFINE_TABLE(DBC_Reward_Attendance)
DBC_DEFINE_TABLE(DBC_Reward_AttendanceEvent)
DBC_DEFINE_TABLE(DBC_Reward_PlayerLevel)
DBC_DEFINE_TABLE(DBC_Reward_Area)
