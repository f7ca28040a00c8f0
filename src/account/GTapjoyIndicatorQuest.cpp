/*
 * Sends the quest id and state with the player's level, phrase and numbers, once the result code
 * is 0.
 */
#include "account/GTapjoyIndicatorQuest.h"

#include "account/GTapjoyIndicator.h"

using TI = GTapjoyIndicator;

void GTapjoyIndicatorQuest::Indicate(int32_t questID, const std::string& state, int32_t resCode) {
  if (resCode != 0) return;
  TI::TrackEvent("Play", "Quest", TI::Level(), TI::Param_Str({TI::EMPTY_ONLY, TI::PlayerPhrase(), questID, state}),
                 TI::GetAvatarNUM(-1), 0);
}
