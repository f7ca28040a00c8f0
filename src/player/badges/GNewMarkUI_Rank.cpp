/*
 * Answers for one ranking and reward, and lets an optional button follow the image.
 */
#include "player/badges/GNewMarkUI_Rank.h"

#include "core/GLog.h"
#include "player/GDataWindows.h"
#include "player/badges/GNewMarkInfo_Rank.h"

bool GNewMarkUI_Rank::Answer(GNewMarkInfo& info, bool& show) {
  auto* rank = dynamic_cast<GNewMarkInfo_Rank*>(&info);
  if (!rank) {
    GLog::LogWarning("GNewMarkUI_Rank - OnUpdateData : rank is null");
    return false;
  }
  show = rank->IsNewRank(m_eRankType, m_eRewardType);
  // Reached only with a rank info, so a failed cast changes neither button nor image.
  if (engine::Component* button = m_Button.Get()) GDataWindows::Get().SetRankRewardButton(button, show);
  return true;
}
