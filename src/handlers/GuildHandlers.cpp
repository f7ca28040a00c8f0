/*
 * Applies the guild replies to the guild manager and tells the player about refusals. Where a
 * reply carries guild data, its handler moves the data out of the parsed record into the manager
 * and then has the windows refreshed, so they draw the new state. Replies that matter only as a
 * result share ShowErrorAndRefresh. Membership is held twice, as the manager's guild and as the
 * avatar's GuildId, and leaving or disbanding clears both.
 */
#include "handlers/GuildHandlers.h"

#include <memory>
#include <vector>

#include "engine/DateTime.h"
#include "handlers/GHandlerWindows.h"
#include "handlers/HandlerSupport.h"
#include "net/GContentErrorMessage.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/records/GuildMessages.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/social/GGuildMarkInfo.h"
#include "player/social/GGuildMgr.h"

namespace {

GGuildMgr& Guild() { return *GGuildMgr::Get(); }

// The content error message of a code; nothing for 0 or a code it does not know.
void ShowError(int32_t code) {
  // The test for 0 lets callers such as Handler_GuildFind pass the code on without checking for
  // success first.
  if (code != 0) GContentErrorMessage::Get()->Show(static_cast<ErrorCode>(code));
}

// A failure's message, then the guild windows reload whatever the code.
bool ShowErrorAndRefresh(const KavraResponse& response) {
  ShowError(response.ReturnCode);
  Guild().RefreshUI();
  return true;
}

void OpenGuildWindow() { GHandlerWindows::Get().ShowGuild(); }

}  // namespace

bool Handler_Guild::OnHandle(KavraClient*, const KavraResponse& response) {
  // The stored guild goes before the code is looked at, so a refusal or a reply without data
  // leaves no guild rather than the previous one.
  Guild().SetMyGuild(nullptr);
  if (response.ReturnCode != 0) {
    ShowError(response.ReturnCode);
    return true;
  }
  auto data = response.Parsing<NDGuildInfo>();
  if (!data || !data->Data) return false;
  // The guild is moved out of the record into shared ownership, so data->Data must not be read
  // after this line.
  Guild().SetMyGuild(std::make_shared<GGuildData>(std::move(*data->Data)));
  Guild().RefreshUI();
  return true;
}

bool Handler_GuildFind::OnHandle(KavraClient*, const KavraResponse& response) {
  // Stored before the code is considered. A record with a list replaces the suggestions, a record
  // without one clears them, and a missing record leaves them as they were.
  if (auto data = response.Parsing<NDGuildFind>())
    Guild().SetSuggestGuild(data->Datas ? std::make_shared<std::vector<GGuildSummary>>(std::move(*data->Datas))
                                        : nullptr);
  ShowError(response.ReturnCode);
  Guild().RefreshUI();
  return true;
}

bool Handler_GuildQuery::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDGuildInfo>();
  if (!data) return false;
  if (response.ReturnCode != 0) {
    ShowError(response.ReturnCode);
    return true;
  }
  if (!data->Data) return false;
  // The queried guild goes straight to the windows and SetMyGuild is not called, so looking at
  // another guild leaves the player's own in place.
  Guild().RefreshDataUI(*data->Data);
  return true;
}

bool Handler_GuildDisband::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) {
    ShowError(response.ReturnCode);
    return true;
  }
  Guild().SetMyGuild(nullptr);
  handlers::SetAvatarValue("GuildId", 0);
  handlers::ShowOkBox("확인", "길드가 해체되었습니다");
  GHandlerWindows::Get().CloseGuild();
  return true;
}

// The nesting in Handler_GuildQuery affects the name alone: this is a handler object of its own,
// with its own op code and no link to an outer instance.
bool Handler_GuildQuery::Handler_GuildModInfo::OnHandle(KavraClient*, const KavraResponse& response) {
  // Unlike ShowErrorAndRefresh, a refusal leaves the windows as they are.
  if (response.ReturnCode != 0)
    ShowError(response.ReturnCode);
  else
    Guild().RefreshUI();
  return true;
}

bool Handler_GuildQuery::Handler_GuildJoinAccept::OnHandle(KavraClient*, const KavraResponse& response) {
  return ShowErrorAndRefresh(response);
}

bool Handler_GuildQuery::Handler_GuildJoinReject::OnHandle(KavraClient*, const KavraResponse& response) {
  return ShowErrorAndRefresh(response);
}

bool Handler_GuildQuery::Handler_GuildJoin::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) return true;
  auto data = response.Parsing<NDGuildJoin>();
  if (!data) return false;
  // A guild id means the player is in, and 0 that the application was only filed. GuildId 42 is
  // written to the avatar without a box; 0 shows the box and leaves the avatar's value alone.
  if (data->GuildId != 0)
    handlers::SetAvatarValue("GuildId", data->GuildId);
  else
    handlers::ShowOkBox("[T]알림",
                        handlers::UIText(Type_UIGameString::Guild_NonParticipationInfo_JoinApplyCompletePopUp_Text));
  OpenGuildWindow();
  return true;
}

bool Handler_GuildQuery::Handler_GuildJoinList::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) {
    ShowError(response.ReturnCode);
    Guild().ResetGuildUI();
    // The one handler here that answers false to a failure code; the others count a refusal as
    // handled.
    return false;
  }
  // A reply without a list keeps the stored one.
  if (auto data = response.Parsing<NDGuildJoinList>(); data && data->JoinList)
    Guild().SetMemberList(std::make_shared<std::vector<GGuildMemberInfo>>(std::move(*data->JoinList)));
  Guild().RefreshUI();
  return true;
}

bool Handler_GuildQuery::Handler_GuildLeave::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) {
    ShowError(response.ReturnCode);
  } else {
    GNewMarkMgr::Get()->ClearInfo(NewMarkType::Guild);
    handlers::SetAvatarValue("GuildId", 0);
    Guild().SetMyGuild(nullptr);
    handlers::ShowOkBox("확인", "[T]길드 탈퇴 완료");
  }
  // Opened after a refusal as well. On success the guild has been cleared by now, so the window
  // opens on the new state.
  OpenGuildWindow();
  return true;
}

bool Handler_GuildQuery::Handler_GuildRemove::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) {
    ShowError(response.ReturnCode);
    return true;
  }
  GNewMarkMgr::Get()->ClearInfo(NewMarkType::Guild);
  Guild().RefreshUI();
  return true;
}

bool Handler_GuildQuery::Handler_GuildLeaderChange::OnHandle(KavraClient*, const KavraResponse& response) {
  return ShowErrorAndRefresh(response);
}

bool Handler_GuildQuery::Handler_GuildLevelUp::OnHandle(KavraClient*, const KavraResponse& response) {
  return ShowErrorAndRefresh(response);
}

bool Handler_GuildQuery::Handler_GuildAssignManager::OnHandle(KavraClient*, const KavraResponse& response) {
  return ShowErrorAndRefresh(response);
}

bool Handler_GuildQuery::Handler_GuildReleaseManager::OnHandle(KavraClient*, const KavraResponse& response) {
  return ShowErrorAndRefresh(response);
}

bool Handler_GuildQuery::Handler_GuildAttendanceReward::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) {
    ShowError(response.ReturnCode);
    return true;
  }
  // No record is parsed: the mark is built here, its time taken at the moment of handling, and
  // stored before the windows are reset.
  GGuildMarkInfo mark;
  mark.AttendenceTime = engine::DateTime::Now();
  mark.isGetReward = true;
  GNewMarkMgr::Get()->OnAddNewData(NewMarkType::Guild, mark);
  Guild().ResetGuildUI();
  handlers::ShowOkBox("확인", handlers::UIText(Type_UIGameString::Guild_JoinGuildInfo_RewardReceivePopUp_Text));
  return true;
}

bool Handler_GuildQuery::Handler_GuildAttendance::OnHandle(KavraClient*, const KavraResponse&) {
  // The code is not read, so a refusal resets the windows too and shows no message.
  Guild().ResetGuildUI();
  return true;
}

bool Handler_GuildQuery::Handler_GuildSkillUp::OnHandle(KavraClient*, const KavraResponse& response) {
  return ShowErrorAndRefresh(response);
}
