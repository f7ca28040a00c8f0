/*
 * Answers for a single challenge or for all of them together, from the challenge info.
 */
#include "player/badges/GNewMarkUI_Challenge.h"

#include "masterdata/tables/DBC_Map_Challenge.h"
#include "player/badges/GNewMarkInfo_Challenge.h"

bool GNewMarkUI_Challenge::Answer(GNewMarkInfo& info, bool& show) {
  auto* challenges = dynamic_cast<GNewMarkInfo_Challenge*>(&info);
  if (!challenges) return false;
  // Id 0 skips the table, so it never counts as a missing row.
  if (m_ChallengeID == 0) {
    show = challenges->IsNew();
  } else {
    const DBC_Map_Challenge* row = DBC_Map_Challenge::GetById(m_ChallengeID);
    show = row && challenges->IsNewChallenge(*row);
  }
  return true;
}
