/*
 * Turns a touched emoticon into its bracketed name and passes it to the chat manager.
 */
#include "ui/social/chat/GChat_EmoticonGroup.h"

#include "masterdata/enumtables/DBC_Type_ChatEmoticon.h"
#include "player/social/GChatMgr.h"

void GChat_EmoticonGroup::OnEmotionClick(Type_ChatEmoticon emoticon) {
  // Flipped, not set: the result depends on the state before the click.
  IsFoldOut = !IsFoldOut;
  FoldOut();
  GChatMgr::Get()->OnSend(EmoticonTypeToString(emoticon));
}

std::string GChat_EmoticonGroup::EmoticonTypeToString(Type_ChatEmoticon emoticon) {
  const DBC_Type_ChatEmoticon* row = DBC_Type_ChatEmoticon::GetById(emoticon);
  return row ? "<" + row->Name() + ">" : std::string();
}
