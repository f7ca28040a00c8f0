// The quest, mission, tutorial, attendance and reward enumeration tables.

#include "masterdata/enumtables/DBC_Type_QuestStep.h"
#include "masterdata/enumtables/DBC_Type_MissionCategory.h"
#include "masterdata/enumtables/DBC_Type_MissionCondition.h"
#include "masterdata/enumtables/DBC_Type_MissionDetail.h"
#include "masterdata/enumtables/DBC_Type_Tutorial.h"
#include "masterdata/enumtables/DBC_Type_TutorialCondition.h"
#include "masterdata/enumtables/DBC_Type_Attendance.h"
#include "masterdata/enumtables/DBC_Type_ProvideRoute.h"
#include "masterdata/enumtables/DBC_Type_RewardFrame.h"
#include "masterdata/store/DBC_TableImpl.h"

DBC_DEFINE_TABLE(DBC_Type_QuestStep)
DBC_DEFINE_TABLE(DBC_Type_MissionCategory)
DBC_DEFINE_TABLE(DBC_Type_MissionCondition)
DBC_DEFINE_TABLE(DBC_Type_MissionDetail)
DBC_DEFINE_TABLE(DBC_Type_Tutorial)
DBC_DEFINE_TABLE(DBC_Type_TutorialCondition)
DBC_DEFINE_TABLE(DBC_Type_Attendance)
DBC_DEFINE_TABLE(DBC_Type_ProvideRoute)
DBC_DEFINE_TABLE(DBC_Type_RewardFrame)
