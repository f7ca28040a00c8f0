// The progress reward tables and their step numbering.

#include "masterdata/tables/DBC_Reward_StageStar.h"
#include "masterdata/tables/DBC_Reward_StageVenture.h"
#include "masterdata/tables/DBC_Reward_TrainStar.h"
#include "masterdata/tables/DBC_Reward_ArenaEntry.h"
#include "masterdata/store/DBC_TableImpl.h"

// Defines the four progress reward tables and turns a received count into the step to show. A
// StepCount result can serve as the `stepCount` of DBC_NextRewardStep, whose `number` then selects
// the row through FindStep. Stage stars and stage entries do this per open field through shared
// templates, while arena entries use one sequence for the whole table.
DBC_DEFINE_TABLE(DBC_Reward_StageStar)
DBC_DEFINE_TABLE(DBC_Reward_StageVenture)
DBC_DEFINE_TABLE(DBC_Reward_TrainStar)
DBC_DEFINE_TABLE(DBC_Reward_ArenaEntry)

DBC_RewardStep DBC_NextRewardStep(int64_t received, int64_t stepCount) {
  // Leaves before the comparison below, which would report zero steps as finished; the result is
  // number 0, not finished.
  if (stepCount <= 0) return {};
  // A negative count is treated as nothing received. Of 5 steps, 2 received shows step 3, and 5
  // received stays on step 5, finished.
  const int64_t next = received < 0 ? 1 : received + 1;
  return {static_cast<int32_t>(next < stepCount ? next : stepCount), received >= stepCount};
}

namespace {

// The steps of one open field in a field table (stage stars, stage entries).
template <class T>
int64_t FieldStepCount(int32_t openFieldID) {
  return T::RawCount([&](const T& r) { return r.OpenFieldID == openFieldID; });
}

template <class T>
const T* FindFieldStep(int32_t openFieldID, int32_t orderValue) {
  // Steps are counted per field, so OrderValue alone could pick another field's row.
  return T::First([&](const T& r) { return r.OpenFieldID == openFieldID && r.OrderValue == orderValue; });
}

}  // namespace

int64_t DBC_Reward_StageStar::StepCount(int32_t openFieldID) { return FieldStepCount<DBC_Reward_StageStar>(openFieldID); }

const DBC_Reward_StageStar* DBC_Reward_StageStar::FindStep(int32_t openFieldID, int32_t orderValue) {
  return FindFieldStep<DBC_Reward_StageStar>(openFieldID, orderValue);
}

int64_t DBC_Reward_StageVenture::StepCount(int32_t openFieldID) {
  return FieldStepCount<DBC_Reward_StageVenture>(openFieldID);
}

const DBC_Reward_StageVenture* DBC_Reward_StageVenture::FindStep(int32_t openFieldID, int32_t orderValue) {
  return FindFieldStep<DBC_Reward_StageVenture>(openFieldID, orderValue);
}

int64_t DBC_Reward_ArenaEntry::StepCount() {
  return RawCount([](const DBC_Reward_ArenaEntry& r) { return r.ID > 0; });
}

const DBC_Reward_ArenaEntry* DBC_Reward_ArenaEntry::FindStep(int32_t entryOrder) {
  return First([&](const DBC_Reward_ArenaEntry& r) { return r.EntryOrder == entryOrder; });
}
