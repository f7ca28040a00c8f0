#include "startup/GTask_StageName.h"

#include "core/GLog.h"
#include "masterdata/tables/DBC_Field.h"
#include "startup/GStageName.h"

engine::Routine GTask_StageName::_DoTask() {
  const DBC_Field* field = DBC_Field::GetById(m_FieldId);
  if (!field) GLog::LogWarning("cannot found field data");
  // The texts come from the user's current field; the step names that field.
  GStageName::Get()->Show(field ? field->FieldType : 0);
  co_await engine::NextFrame{};
}
