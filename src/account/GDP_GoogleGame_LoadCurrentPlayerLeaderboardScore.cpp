/*
 * Takes the leaderboard id from the first argument and asks the SDK for the player's score with a
 * fixed time span and collection; the answer is ignored.
 */
#include "account/GDP_GoogleGame_LoadCurrentPlayerLeaderboardScore.h"

#include "account/DPAccount.h"

namespace {
constexpr const char* kName = "GDP_GoogleGame_LoadCurrentPlayerLeaderboardScore";
}

void GDP_GoogleGame_LoadCurrentPlayerLeaderboardScore::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  std::string id;
  if (!ArgRequiredText(kName, 1, arg1, id)) return;
  if (m_Account)
    m_Account->loadCurrentPlayerLeaderboardScore(id, kTimeSpanAllTime, kCollectionSocial, Listener<IDPListener>());
}
