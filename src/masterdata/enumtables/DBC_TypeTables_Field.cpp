// The field, mode and stage enumeration tables.

#include "masterdata/enumtables/DBC_Type_Field.h"
#include "masterdata/enumtables/DBC_Type_Mode.h"
#include "masterdata/enumtables/DBC_Type_ModeStage.h"
#include "masterdata/enumtables/DBC_Type_OpenField.h"
#include "masterdata/enumtables/DBC_Type_ScenarioField.h"
#include "masterdata/enumtables/DBC_Type_DifficultyBattle.h"
#include "masterdata/enumtables/DBC_Type_DifficultyParty.h"
#include "masterdata/enumtables/DBC_Type_EntryMember.h"
#include "masterdata/enumtables/DBC_Type_EntryMemberStatus.h"
#include "masterdata/enumtables/DBC_Type_StageMission.h"
#include "masterdata/enumtables/DBC_Type_Weekday.h"
#include "masterdata/enumtables/DBC_Type_Challenge.h"
#include "masterdata/store/DBC_TableImpl.h"

DBC_DEFINE_TABLE(DBC_Type_Field)
DBC_DEFINE_TABLE(DBC_Type_Mode)
DBC_DEFINE_TABLE(DBC_Type_ModeStage)
DBC_DEFINE_TABLE(DBC_Type_OpenField)
DBC_DEFINE_TABLE(DBC_Type_ScenarioField)
DBC_DEFINE_TABLE(DBC_Type_DifficultyBattle)
DBC_DEFINE_TABLE(DBC_Type_DifficultyParty)
DBC_DEFINE_TABLE(DBC_Type_EntryMember)
DBC_DEFINE_TABLE(DBC_Type_EntryMemberStatus)
DBC_DEFINE_TABLE(DBC_Type_StageMission)
DBC_DEFINE_TABLE(DBC_Type_Weekday)
DBC_DEFINE_TABLE(DBC_Type_Challenge)

Type_ScenarioField DBC_Type_ScenarioField::FindByName(std::string_view name) {
  if (name.empty()) return Type_ScenarioField::None;
  const DBC_Type_ScenarioField* row = First([&](const DBC_Type_ScenarioField& r) { return r.Name() == name; });
  return row ? static_cast<Type_ScenarioField>(row->ID) : Type_ScenarioField::None;
}
