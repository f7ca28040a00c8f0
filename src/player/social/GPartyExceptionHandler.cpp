/*
 * Splits failed group replies into those the player is told about in a box and those that only
 * reach the log; neither function edits the party record itself.
 */
#include "player/social/GPartyExceptionHandler.h"

#include "core/GLog.h"
#include "masterdata/tables/GUtil_Server.h"
#include "player/GDataWindows.h"
#include "player/social/GPartyMgr.h"

bool GPartyExceptionHandler::PickException(int32_t code) {
  GDataWindows::Get().ClosePartyPopup();
  GUtil::ShowServerMsgBox(code);
  return false;
}

bool GPartyExceptionHandler::NullException(OperationCode opCode) {
  switch (opCode) {
    case OperationCode::GROUP_INVITE:
    case OperationCode::GROUP_INVITE_ACCEPT:
    case OperationCode::GROUP_INVITE_DECLINE:
    case OperationCode::GROUP_INVITE_CANCEL:
    case OperationCode::GROUP_LEAVE:
    case OperationCode::GROUP_LEADER:
    case OperationCode::GROUP_UPDATE:
    case OperationCode::GROUP_DESTROY:
    case OperationCode::GROUP_MEMBER_STAT:
    case OperationCode::GROUP_MEMBER_FULL_STATS:
      GLog::LogWarning("PartyRecv Data is Null : {0}", ToString(opCode));
      break;
    // Other op codes pass without a log line, and the answer is false all the same.
    default: break;
  }
  return false;
}
