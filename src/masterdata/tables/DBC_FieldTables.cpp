// The field tables.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/enumtables/DBC_Type_ScenarioField.h"
#include "masterdata/store/DBC_TableImpl.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Field_Difficulty.h"
#include "masterdata/types/Type_Field.h"
#include "masterdata/types/Type_OpenField.h"

// Works out what a field costs, gives and shows from the columns of its row, and picks fields out
// of the table for lists and for auto battle. The row methods only read their own columns, while
// the static ones search the table. Missing data comes back as nullopt, null or a shorter list, so
// callers have to handle each of these.
DBC_DEFINE_TABLE(DBC_Field)
DBC_DEFINE_TABLE(DBC_Field_Difficulty)

int32_t DBC_Field::FinalVitalPowerCount(int32_t vpReduce) const {
  // vpReduce is the percentage still to be paid, not the part taken off: 80 turns a cost of 10
  // into 8.
  if (vpReduce < 1) return VitalPowerCount;
  // The product in single precision, divided, then rounded in double precision
  // (nearbyint rounds halves to even in the default rounding mode, which the
  // client never changes).
  const float reduced = static_cast<float>(int64_t{VitalPowerCount} * vpReduce) / 100.0f;
  // Halves go to the even neighbour: 5 at 50 percent is 2.5 and costs 2, while 7 at 50 percent is
  // 3.5 and costs 4.
  const double rounded = std::nearbyint(static_cast<double>(reduced));
  // The clamp must come before the cast, because converting a double outside the int32_t range is
  // undefined behaviour.
  return static_cast<int32_t>(std::clamp<double>(rounded, std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max()));
}

std::optional<DBC_Price> DBC_Field::RevivePrice(int32_t revivesSoFar) const {
  // The count starts at 0 while the columns start at 01, so the first revive reads
  // RevivePriceType01. A negative count gets no price either.
  switch (revivesSoFar) {
    case 0: return DBC_Price{static_cast<Type_Price>(RevivePriceType01), RevivePriceCount01};
    case 1: return DBC_Price{static_cast<Type_Price>(RevivePriceType02), RevivePriceCount02};
    case 2: return DBC_Price{static_cast<Type_Price>(RevivePriceType03), RevivePriceCount03};
    default: return std::nullopt;
  }
}

std::vector<int32_t> DBC_Field::GuideMonsters() const {
  std::vector<int32_t> out;
  // Empty columns are skipped and the rest close up: 0, 205, 0, 310, 0 gives {205, 310}, so an
  // index in the result does not tell the column.
  for (int32_t id : {GuideMonster01, GuideMonster02, GuideMonster03, GuideMonster04, GuideMonster05})
    if (id >= 1) out.push_back(id);
  return out;
}

std::vector<int32_t> DBC_Field::GuideRewardItems() const {
  std::vector<int32_t> out;
  for (int32_t id : {GuideRewardItem01, GuideRewardItem02, GuideRewardItem03, GuideRewardItem04, GuideRewardItem05,
                     GuideRewardItem06})
    if (id > 0) out.push_back(id);
  return out;
}

std::optional<std::pair<int32_t, int32_t>> DBC_Field::OnceReward(Type_Job job) const {
  // The pair is returned as the row has it, even with an item id of 0; only an unlisted class
  // gives nullopt.
  switch (job) {
    case Type_Job::Warrior: return std::pair{OnceReward_Warrior, OnceRewardCount_Warrior};
    case Type_Job::Magician: return std::pair{OnceReward_Magician, OnceRewardCount_Magician};
    case Type_Job::Assassin: return std::pair{OnceReward_Assassin, OnceRewardCount_Assassin};
    default:
      GLog::LogWarning("Job Failed");
      return std::nullopt;
  }
}

std::optional<std::string> DBC_Field::FunnelEventText() const {
  if (FunnelNumber < 1 || FunnelNumber > 50) return std::nullopt;
  // D2 pads to two digits: step 1 gives "09_Dungeon01" and step 50 gives "58_Dungeon50".
  return GFormat::Format("{0:D2}_Dungeon{1:D2}", FunnelNumber + 8, FunnelNumber);
}

std::optional<std::string> DBC_Field::FunnelAdEvent() const {
  // The number in the event is the step plus 8, the same as the leading number of FunnelEventText.
  if (FunnelNumber == 2) return "DUNGEON10";
  if (FunnelNumber == 12) return "DUNGEON20";
  return std::nullopt;
}

std::vector<const DBC_Field*> DBC_Field::TrainFloors() {
  // Floor k sits at index k - 1, so reordering the table's rows renumbers the floors.
  return Select([](const DBC_Field& r) { return r.FieldType == static_cast<int32_t>(Type_Field::TrainField); });
}

std::vector<const DBC_Field*> DBC_Field::ScenarioFields() {
  return Select([](const DBC_Field& r) { return r.OpenFieldType == static_cast<int32_t>(Type_OpenField::Scenario); });
}

const DBC_Field* DBC_Field::RecommendedOpenField(int32_t level) {
  // The level must match exactly: with rows at 10 and 15, level 12 finds nothing. The matching row
  // may be any kind of field, as it only serves to name the region.
  const DBC_Field* atLevel = First([&](const DBC_Field& r) { return r.MinLevel == level; });
  if (!atLevel) return nullptr;
  const DBC_Type_ScenarioField* region = DBC_Type_ScenarioField::GetById(atLevel->ScenarioField);
  if (!region) return nullptr;
  return First([&](const DBC_Field& r) { return r.ID == region->OpenFieldID; });
}
