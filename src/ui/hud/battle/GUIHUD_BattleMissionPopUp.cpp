/*
 * Looks up a field's row and copies its three mission texts into the popup's labels.
 */
#include "ui/hud/battle/GUIHUD_BattleMissionPopUp.h"

#include "core/GLog.h"
#include "masterdata/tables/DBC_Field.h"
#include "ui/widgets/GUIKavraFont.h"

void GUIHUD_BattleMissionPopUp::SetField(int32_t id) {
  const DBC_Field* field = DBC_Field::GetById(id);
  if (!field) {
    GLog::LogWarning("Field is Null : {0}", id);
    return;
  }
  // Each label is optional: one missing from the template does not stop the others.
  if (GUIKavraFont* label = m_Title.Get()) label->SetText(field->StageMissionScript());
  if (GUIKavraFont* label = m_SuccessCondition.Get()) label->SetText(field->SuccessConditionScript());
  if (GUIKavraFont* label = m_FailedCondition.Get()) label->SetText(field->FailedConditionScript());
}
