/*
 * Turns a mission's id and category into a readable label and sends it with the player phrase.
 * MissionText picks a format by category, and Indicate wraps the result in the event.
 */
#include "account/GTapjoyIndicatorMission.h"

#include "account/GTapjoyIndicator.h"
#include "core/GFormat.h"
#include "masterdata/tables/DBC_Mission_Period.h"
#include "masterdata/types/Type_MissionDetail.h"

using TI = GTapjoyIndicator;

std::string GTapjoyIndicatorMission::MissionText(int32_t id, Type_MissionCategory category) {
  // Stays null for an unknown category, a period mission without a table row, or a detail outside
  // the three below; the error text is then returned.
  const char* form = nullptr;
  switch (category) {
    case Type_MissionCategory::PeriodMission:
      if (const DBC_Mission_Period* row = DBC_Mission_Period::GetById(id)) {
        switch (static_cast<Type_MissionDetail>(row->MissionDetail)) {
          case Type_MissionDetail::MonthlyTimeMission: form = "월간미션_{0}"; break;
          case Type_MissionDetail::WeaklyTimeMission: form = "주간미션_{0}"; break;
          case Type_MissionDetail::DailyTimeMission: form = "일일미션_{0}"; break;
          default: break;
        }
      }
      break;
    case Type_MissionCategory::GeneralMission: form = "일반미션_{0}"; break;
    case Type_MissionCategory::SequentialMission: form = "순차임무_{0}"; break;
    case Type_MissionCategory::MonthlySequentialMission: form = "이달의미션_{0}"; break;
    default: break;
  }
  // Id 12 in the GeneralMission category gives "일반미션_12".
  return form ? GFormat::Format(form, id) : std::string("미션 카테고리 오류");
}

void GTapjoyIndicatorMission::Indicate(int32_t id, Type_MissionCategory category) {
  TI::TrackEvent("Play", "Mission", TI::Level(), TI::Param_Str({MissionText(id, category), TI::PlayerPhrase()}),
                 TI::GetAvatarNUM(-1), 0);
}
