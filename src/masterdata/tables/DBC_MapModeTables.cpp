// The map and mode tables.
#include "core/GLog.h"
#include "masterdata/store/DBC_TableImpl.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Map_Area.h"
#include "masterdata/tables/DBC_Map_Challenge.h"
#include "masterdata/tables/DBC_Map_Field.h"
#include "masterdata/tables/DBC_Map_Stage.h"
#include "masterdata/tables/DBC_Mode_Raid.h"
#include "masterdata/tables/DBC_Mode_WeekDayDungeon.h"
#include "masterdata/types/Type_Challenge.h"

// Finds the areas, stages, challenges and raids that belong to a field and answers questions about
// single rows. Lists come back in table order and may be empty; single lookups return the first
// match or null. Difficulty checks all go through Allows, and the quest marker check relies on the
// stage number worked out from a check-stage id.
DBC_DEFINE_TABLE(DBC_Map_Field)
DBC_DEFINE_TABLE(DBC_Map_Area)
DBC_DEFINE_TABLE(DBC_Map_Stage)
DBC_DEFINE_TABLE(DBC_Map_Challenge)
DBC_DEFINE_TABLE(DBC_Mode_Raid)
DBC_DEFINE_TABLE(DBC_Mode_WeekDayDungeon)

std::vector<const DBC_Map_Area*> DBC_Map_Area::OfField(int32_t fieldId) {
  return Select([&](const DBC_Map_Area& r) { return r.FieldID == fieldId; });
}

const DBC_Map_Area* DBC_Map_Area::FirstOfField(int32_t fieldId) {
  return First([&](const DBC_Map_Area& r) { return r.FieldID == fieldId; });
}

bool DBC_Map_Area::Allows(Type_DifficultyBattle difficulty) const {
  switch (difficulty) {
    case Type_DifficultyBattle::Normal: return Normal;
    case Type_DifficultyBattle::Hard: return Hard;
    case Type_DifficultyBattle::Hell: return Hell;
    // Any value other than the three difficulties counts as not allowed.
    default: return false;
  }
}

std::vector<Type_DifficultyBattle> DBC_Map_Area::AllowedDifficulties() const {
  std::vector<Type_DifficultyBattle> out;
  // This order fixes the result's order and so what FirstAllowedDifficulty returns: Normal before
  // Hard before Hell, whichever the area permits.
  for (Type_DifficultyBattle d : {Type_DifficultyBattle::Normal, Type_DifficultyBattle::Hard, Type_DifficultyBattle::Hell})
    if (Allows(d)) out.push_back(d);
  return out;
}

std::optional<Type_DifficultyBattle> DBC_Map_Area::FirstAllowedDifficulty() const {
  const auto allowed = AllowedDifficulties();
  if (allowed.empty()) return std::nullopt;
  return allowed.front();
}

std::vector<const DBC_Map_Stage*> DBC_Map_Stage::OfField(int32_t fieldId) {
  return Select([&](const DBC_Map_Stage& r) { return r.FieldID == fieldId; });
}

std::vector<const DBC_Map_Stage*> DBC_Map_Stage::OfArea(int32_t areaId) {
  return Select([&](const DBC_Map_Stage& r) { return r.MapArea == areaId; });
}

int64_t DBC_Map_Stage::StageNumberOfCheckStage(int32_t checkStage, int32_t questOpenFieldId) {
  // The last two digits of what remains after removing the field part are the stage number: check
  // stage 30512 of field 3 leaves 512, which gives 12. Widening to 64 bits first keeps the
  // multiplication from overflowing for large field ids.
  return (int64_t{checkStage} - int64_t{questOpenFieldId} * 10000) % 100;
}

bool DBC_Map_Stage::CarriesQuestMarker(int32_t checkStage, int32_t questOpenFieldId) const {
  // The id match alone is not enough: the row must also lie in the quest's field and carry the
  // stage number encoded in the check-stage id. For check stage 30512 and field 3, that is the row
  // with ID 30512, FieldID 3 and StageNumber 12.
  return FieldID == questOpenFieldId && ID == checkStage &&
         StageNumber == StageNumberOfCheckStage(checkStage, questOpenFieldId);
}

const DBC_Map_Challenge* DBC_Map_Challenge::FindByOpenField(int32_t fieldId) {
  return First([&](const DBC_Map_Challenge& r) { return r.OpenFieldID == fieldId; });
}

const DBC_Map_Challenge* DBC_Map_Challenge::FindMode(Type_Field modeType) {
  return First([&](const DBC_Map_Challenge& r) {
    return r.Type == static_cast<int32_t>(Type_Challenge::Mode) && r.ModeType == static_cast<int32_t>(modeType);
  });
}

const DBC_Map_Challenge* DBC_Map_Challenge::FindOfLoadedField(const DBC_Field& field) {
  // World fields share one field type, so they are told apart by their own id through OpenFieldID.
  // Every other field is matched by its type against ModeType, without the Type condition that
  // FindMode adds.
  if (field.FieldType == static_cast<int32_t>(Type_Field::WorldField)) return FindByOpenField(field.ID);
  return First([&](const DBC_Map_Challenge& r) { return r.ModeType == field.FieldType; });
}

std::pair<std::string, std::string> DBC_Mode_Raid::PhaseTexts(int32_t phase) const {
  switch (phase) {
    case 1: return {PhaseScript01(), PhaseSummery01()};
    case 2: return {PhaseScript02(), PhaseSummery02()};
    case 3: return {PhaseScript03(), PhaseSummery03()};
    default:
      // A phase outside 1 to 3 is logged and yields two empty texts, so callers always get a
      // usable pair.
      GLog::LogWarning("Phase Index is wrong. {0}", phase);
      return {};
  }
}

const DBC_Mode_Raid* DBC_Mode_Raid::FindByField(int32_t fieldId) {
  return First([&](const DBC_Mode_Raid& r) { return r.FieldID == fieldId; });
}
