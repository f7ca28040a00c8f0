/*
 * Flattens the account's character list and currency balances into one lobby event, with a literal
 * "NONE" where other events pass the level.
 */
#include "account/GTapjoyIndicatorLogin.h"

#include "account/GTapjoyIndicator.h"
#include "core/GFormat.h"
#include "player/GUserDataMgr.h"
#include "net/protocol/records/LoginMessages.h"

using TI = GTapjoyIndicator;

void GTapjoyIndicatorLogin::CharacterLobby(const std::vector<PlayerDispData>& characters) {
  TI::Items fields;
  // A character with id 7, job 2 and level 30 becomes "7_2_30".
  for (const PlayerDispData& c : characters) fields.emplace_back(GFormat::Format("{0}_{1}_{2}", c.PlayerId, c.Job, c.Level));
  const GUserDataMgr* user = GUserDataMgr::Get();
  // Without user data the five balances are sent as 0; the character count stays last.
  TI::Items numbers = {0,
                       user ? user->VP : 0,
                       user ? user->Gold : 0,
                       user ? user->Crystal : 0,
                       user ? user->Dena : 0,
                       user ? user->Medal : 0,
                       0,
                       static_cast<int32_t>(characters.size())};
  TI::TrackEvent("Login", "CharacterLobby", "NONE", TI::Param_Str(fields), TI::Param_Num(numbers), 0);
}
