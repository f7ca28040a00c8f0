/*
 * Extends the field start's arrival step by switching on the avatar's shadow.
 */
#include "startup/modes/GTask_OpenFieldStart.h"

#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectResProxy.h"

void GTask_OpenFieldStart::OnCreated() {
  GTask_FieldStart::OnCreated();
  if (GAvatar::IsCreated()) GAvatar::Get()->GetObjectRes()->ShowShadow(true);
}
