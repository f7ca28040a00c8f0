#include "handlers/ChatQuestHandlers.h"

#include "core/GLog.h"
#include "core/GSeams.h"
#include "masterdata/tables/GUtil_ErrorMessage.h"
#include "masterdata/types/Type_Chat.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/social/GChatMgr.h"

namespace {

// The record, or none, and the code handed to a manager; its answer is the handler's.
template <class Record>
bool ToManager(const KavraResponse& response, bool (GStageSeam::*recv)(const Record*, int32_t)) {
  auto data = response.Parsing<Record>();
  return (GSeams::Stage().*recv)(data ? &*data : nullptr, response.ReturnCode);
}

}  // namespace

bool Handler_Chat::OnHandle(KavraClient*, const KavraResponse& response) {
  const int32_t code = response.ReturnCode;
  const bool missingPlayer = code == static_cast<int32_t>(ErrorCode::Chat_NoExistPlayer) ||
                             code == static_cast<int32_t>(ErrorCode::Chat_NotConnectPlayer);
  if (code != 0 && !missingPlayer) return true;
  std::optional<NDChatReponse> line;
  if (missingPlayer) {
    line.emplace();
    line->ChatType = static_cast<int32_t>(Type_Chat::System);
    line->Message = GUtil::FindErrorMsg(code);
  } else {
    line = response.Parsing<NDChatReponse>();
    if (!line) {
      GLog::LogWarning("Handler_Chat : no chat line in {0}", response.Opcode);
      return false;
    }
  }
  GChatMgr::Get()->OnChatMessage(*line);
  GNewMarkMgr::Get()->OnAddNewData(NewMarkType::Chat);
  return true;
}

bool Handler_ChatContent::OnHandle(KavraClient*, const KavraResponse&) { return true; }

bool Handler_QuestListRecv::OnHandle(KavraClient*, const KavraResponse& response) {
  return ToManager<NDQuestList>(response, &GStageSeam::QuestRecv_Initialize);
}

bool Handler_QuestAccept::OnHandle(KavraClient*, const KavraResponse& response) {
  return ToManager<NDQuestAccept>(response, &GStageSeam::QuestRecv_Accept);
}

bool Handler_QuestReward::OnHandle(KavraClient*, const KavraResponse& response) {
  return ToManager<NDQuestReward>(response, &GStageSeam::QuestRecv_Reward);
}

bool Handler_QuestUpdate::OnHandle(KavraClient*, const KavraResponse& response) {
  return ToManager<NDQuestUpdate>(response, &GStageSeam::QuestRecv_Update);
}

bool Handler_QuestRemove::OnHandle(KavraClient*, const KavraResponse& response) {
  return ToManager<NDQuestRemove>(response, &GStageSeam::QuestRecv_Remove);
}

bool Handler_MissionList::OnHandle(KavraClient*, const KavraResponse& response) {
  return ToManager<NDMissionList>(response, &GStageSeam::MissionRecv_FullList);
}

bool Handler_MissionReward::OnHandle(KavraClient*, const KavraResponse& response) {
  return ToManager<NDMissionRewardUpdate>(response, &GStageSeam::MissionRecv_Completed);
}

bool Handler_MissionUpdate::OnHandle(KavraClient*, const KavraResponse& response) {
  return ToManager<NDMissionUpdate>(response, &GStageSeam::MissionRecv_Update);
}
