/*
 * Opens the leaderboard screen and passes itself as the listener, though the answer is ignored.
 */
#include "account/GDP_GoogleGame_ShowAllLeaderBoard.h"

#include "account/DPAccount.h"

void GDP_GoogleGame_ShowAllLeaderBoard::OnBegin(const std::any& arg1, const std::any& arg2) {
  GDPClassType::OnBegin(arg1, arg2);
  if (m_Account) m_Account->showAllLeaderBoard(Listener<IDPListener>());
}
