/*
 * Delivers chat lines to GChatMgr and passes quest and mission messages on with their return
 * codes. Chat is the one case with logic of its own: it either parses the server's line or builds
 * a local one from an error code, then sends both down the same path. The quest and mission
 * handlers differ only in record type and receiving method.
 */
#include "handlers/ChatQuestHandlers.h"

#include "core/GLog.h"
#include "handlers/HandlerSupport.h"
#include "masterdata/tables/GUtil_ErrorMessage.h"
#include "masterdata/types/Type_Chat.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/social/GChatMgr.h"
#include "stage/missions/GMissionMgr.h"
#include "stage/missions/GQuestMgr.h"

bool Handler_Chat::OnHandle(KavraClient*, const KavraResponse& response) {
  const int32_t code = response.ReturnCode;
  const bool missingPlayer = code == static_cast<int32_t>(ErrorCode::Chat_NoExistPlayer) ||
                             code == static_cast<int32_t>(ErrorCode::Chat_NotConnectPlayer);
  // Other failures are dropped without a line or a badge, but still count as handled.
  if (code != 0 && !missingPlayer) return true;
  std::optional<NDChatReponse> line;
  if (missingPlayer) {
    // The optional is empty until this call, and the fields below may be written only once it
    // holds a line.
    line.emplace();
    line->ChatType = static_cast<int32_t>(Type_Chat::System);
    line->Message = GUtil::FindErrorMsg(code);
  } else {
    // Reached only with code 0, so a line is expected, and its absence is logged and answered with
    // false.
    line = response.Parsing<NDChatReponse>();
    if (!line) {
      GLog::LogWarning("Handler_Chat : no chat line in {0}", response.Opcode);
      return false;
    }
  }
  // Both branches leave a line in the optional by this point, so it can be dereferenced.
  GChatMgr::Get()->OnChatMessage(*line);
  GNewMarkMgr::Get()->OnAddNewData(NewMarkType::Chat);
  return true;
}

bool Handler_ChatContent::OnHandle(KavraClient*, const KavraResponse&) { return true; }

bool Handler_QuestListRecv::OnHandle(KavraClient*, const KavraResponse& response) {
  // The call names no manager object; the method pointer's class is what tells the helper which
  // manager is meant.
  return handlers::PassOnTo<NDQuestList>(response, &GQuestMgr::Recv_Initialize);
}

bool Handler_QuestAccept::OnHandle(KavraClient*, const KavraResponse& response) {
  return handlers::PassOnTo<NDQuestAccept>(response, &GQuestMgr::Recv_Accept);
}

bool Handler_QuestReward::OnHandle(KavraClient*, const KavraResponse& response) {
  return handlers::PassOnTo<NDQuestReward>(response, &GQuestMgr::Recv_Reward);
}

bool Handler_QuestUpdate::OnHandle(KavraClient*, const KavraResponse& response) {
  return handlers::PassOnTo<NDQuestUpdate>(response, &GQuestMgr::Recv_Update);
}

bool Handler_QuestRemove::OnHandle(KavraClient*, const KavraResponse& response) {
  return handlers::PassOnTo<NDQuestRemove>(response, &GQuestMgr::Recv_Remove);
}

bool Handler_MissionList::OnHandle(KavraClient*, const KavraResponse& response) {
  return handlers::PassOnTo<NDMissionList>(response, &GMissionMgr::Recv_FullList);
}

bool Handler_MissionReward::OnHandle(KavraClient*, const KavraResponse& response) {
  // The reward's reply has its own record type and goes to the completion method, not to the
  // update one.
  return handlers::PassOnTo<NDMissionRewardUpdate>(response, &GMissionMgr::Recv_Completed);
}

bool Handler_MissionUpdate::OnHandle(KavraClient*, const KavraResponse& response) {
  return handlers::PassOnTo<NDMissionUpdate>(response, &GMissionMgr::Recv_Update);
}
