/*
 * Answers afresh on every call; a missing player or chat manager means dark.
 */
#include "player/badges/GNewMarkInfo_Chat.h"

#include "player/badges/GNewMarkLocalPlayer.h"
#include "player/social/GChatMgr.h"

bool GNewMarkInfo_Chat::IsNew() {
  if (!GNewMarkLocalPlayer::Data()) return false;
  GChatMgr* chat = GChatMgr::Get();
  return chat && chat->GetHudNewMark();
}
