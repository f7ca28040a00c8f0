/*
 * Prepares the raid entry's cost display: Initialize registers the field with the stage-entry
 * manager, restarts the timer and writes the cost.
 */
#include "ui/stage/raid/GUIRaidInfo.h"

#include <string>

#include "core/GLog.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "ui/widgets/GCUtil.h"

void GUIRaidInfo::Initialize(int32_t fieldId) {
  FieldID = fieldId;
  if (GEntryCommonStageMgr* lobby = GEntryCommonStageMgr::Get()) {
    lobby->SetDifficulty(Type_DifficultyBattle::Normal);
    lobby->SetFieldID(fieldId);
  }
  m_Timmer.Restart();
  GUIKavraFont* cost = m_RaidCost.Get();
  // Only the cost text depends on the label; the lobby and the timer are already set.
  if (!cost) return;
  if (const DBC_Field* field = DBC_Field::GetById(fieldId))
    cost->SetText(std::to_string(GCUtil::GetFinalVPCount(field->VitalPowerCount)));
  else
    GLog::LogWarning("DBC_Field does not exist Id :{0}", fieldId);
}
