#include "startup/modes/GTask_OpenFieldStart.h"

#include "core/GSeams.h"

void GTask_OpenFieldStart::OnCreated() {
  GTask_FieldStart::OnCreated();
  GSeams::LocalPlayer().ShowShadow(true);
}
