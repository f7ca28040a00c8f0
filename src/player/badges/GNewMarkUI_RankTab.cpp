/*
 * Asks the rank info about one ranking's group; another info class is logged and leaves the image
 * unchanged.
 */
#include "player/badges/GNewMarkUI_RankTab.h"

#include "core/GLog.h"
#include "player/badges/GNewMarkInfo_Rank.h"

bool GNewMarkUI_RankTab::Answer(GNewMarkInfo& info, bool& show) {
  auto* rank = dynamic_cast<GNewMarkInfo_Rank*>(&info);
  if (!rank) {
    GLog::LogWarning("GNewMarkUI_RankTab - OnUpdateData : rank is null");
    return false;
  }
  show = rank->IsNewRankGroup(m_eRankType);
  return true;
}
