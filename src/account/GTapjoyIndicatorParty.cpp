/*
 * Sends the caller's party state with the player's level, phrase and avatar numbers.
 */
#include "account/GTapjoyIndicatorParty.h"

#include "account/GTapjoyIndicator.h"

using TI = GTapjoyIndicator;

void GTapjoyIndicatorParty::Indicate(const std::string& state) {
  TI::TrackEvent("Play", "Party", TI::Level(), TI::Param_Str({state, TI::PlayerPhrase()}), TI::GetAvatarNUM(-1), 0);
}
