/*
 * Selects the displayed character on the server and reports the begin straight away, without a
 * loading group.
 */
#include "startup/modes/GModeServerSelect.h"

#include "net/GTCPSender.h"
#include "net/protocol/records/LoginMessages.h"
#include "player/GUserDataMgr.h"

void GModeServerSelect::OnBegin(const std::any& customData) {
  GModeGameBase::OnBegin(customData);
  GUserDataMgr* user = GUserDataMgr::Get();
  std::shared_ptr<PlayerDispData> shown = user ? user->GetPlayerDispData() : nullptr;
  // Id 0 goes out when there is no user data or no displayed character.
  GTCPSender::PlayerSelect(shown ? shown->PlayerId : 0);
  ReportBegin();
}

void GModeServerSelect::OnEnd() {
  GModeGameBase::OnEnd();
  ReportEnd();
}
