/*
 * Sends the detail request and the party invitation for the picked character; the invitation
 * converts the object id to a player id.
 */
#include "ui/social/GUIPlayerSelect.h"

#include "player/GUtil_Content.h"
#include "net/GTCPSender.h"
#include "player/social/GPartyMgr.h"
#include "world/objects/GCharacter.h"

void GUIPlayerSelect::OnCharInfo() {
  if (m_Owner) GTCPSender::GetPlayerDetailInfo(m_Owner->GetObjectID());
}

void GUIPlayerSelect::OnParty() {
  if (!m_Owner) return;
  if (GPartyMgr* party = GPartyMgr::Get())
    party->Send_GroupInvite(GUtil::ObjectIdToPlayerId(m_Owner->GetObjectID()), m_Owner->GetName());
}
