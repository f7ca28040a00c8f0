/*
 * Works out the badge on each add and stores the result, so a changed grade or benefit shows only
 * after another add.
 */
#include "player/badges/GNewMarkInfo_Membership.h"

#include "player/badges/GNewMarkLocalPlayer.h"

void GNewMarkInfo_Membership::OnAddNewData(const std::any&) {
  const GPlayerData* player = GNewMarkLocalPlayer::Data();
  // With grade 3, one marked benefit lights it (1 < 2) and two turn it dark (2 < 2 fails).
  m_bActive = player && GetCntInFlag(player->MemberShipBenefit) < player->MemberShipGrade - 1;
}

int32_t GNewMarkInfo_Membership::GetCntInFlag(int32_t flag) {
  int32_t n = 0;
  for (int bit = 0; bit < 5; ++bit) n += (flag >> bit) & 1;
  return n;
}
