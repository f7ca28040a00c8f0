/*
 * Asks the rank info its head-up display question; another info class is logged and leaves the
 * image unchanged.
 */
#include "player/badges/GNewMarkUI_RankHud.h"

#include "core/GLog.h"
#include "player/badges/GNewMarkInfo_Rank.h"

bool GNewMarkUI_RankHud::Answer(GNewMarkInfo& info, bool& show) {
  auto* rank = dynamic_cast<GNewMarkInfo_Rank*>(&info);
  if (!rank) {
    GLog::LogWarning("GNewMarkUI_RankTab - OnUpdateData : rank is null");
    return false;
  }
  show = rank->IsNewRankHud();
  return true;
}
