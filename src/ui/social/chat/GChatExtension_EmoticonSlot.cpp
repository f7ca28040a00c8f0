/*
 * Passes the slot's emoticon up to the enclosing panel; without one the click does nothing.
 */
#include "ui/social/chat/GChatExtension_EmoticonSlot.h"

#include "engine/GameObject.h"
#include "ui/social/chat/GChat_EmoticonGroup.h"

void GChatExtension_EmoticonSlot::OnClick() {
  if (auto* group = GetComponentInParent<GChat_EmoticonGroup>()) group->OnEmotionClick(emoticon);
}
