/*
 * Takes the adventure badge's answer from the monster-book info.
 */
#include "player/badges/GNewMarkUI_Adventure.h"

#include "net/protocol/ModelEnums.h"
#include "player/badges/GNewMarkInfo_MonsterBook.h"
#include "player/badges/GNewMarkLocalPlayer.h"

bool GNewMarkUI_Adventure::Answer(GNewMarkInfo& info, bool& show) {
  auto* book = dynamic_cast<GNewMarkInfo_MonsterBook*>(&info);
  const GPlayerData* player = GNewMarkLocalPlayer::Data();
  // Missing player data also leaves the image alone; level 4 stops here, level 5 goes on.
  if (!book || !player || player->Level < MIN_LEVEL) return false;
  show = book->IsNew(RewardCategoryType::StageStar);
  return true;
}
