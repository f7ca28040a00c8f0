/*
 * Applies the server's mail and friend replies to their managers and starts the follow-up
 * requests. The receive-all run of the mailbox is a chain across two handlers: a take reply either
 * asks for the mail's deletion, whose reply takes the next step, or takes that step itself. Friend
 * lists arrive through one shared helper that swaps in a complete new list, while actions on
 * friends mostly ask for such a list again instead of editing the old one. The return code decides
 * on notices and analytics, and in several handlers the follow-up runs whatever the code is.
 */
#include "handlers/MailFriendHandlers.h"

#include <memory>
#include <string>

#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "handlers/HandlerSupport.h"
#include "masterdata/tables/GUtil_ErrorMessage.h"
#include "net/GTCPSender.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/social/GMailMgr.h"
#include "player/social/GMsnMgr.h"

namespace {

// These two accessors dereference the manager without a test, so it has to exist before a reply is
// handled.
GMailMgr& Mail() { return *GMailMgr::Get(); }
GMsnMgr& Msn() { return *GMsnMgr::Get(); }

// Return codes arrive as plain integers; the cast to compare them with an ErrorCode is kept in
// this one place.
bool Is(int32_t code, ErrorCode error) { return code == static_cast<int32_t>(error); }

void MailEvent(const std::string& action, int64_t id) {
  handlers::TrackEvent("Play", "Mail", action, {std::to_string(id)});
}

// Without an amount, as for a request or an acceptance, the event goes out with -1; a sent medal
// passes its real amount.
void FriendEvent(const std::string& action, int32_t number = -1) {
  handlers::TrackEvent("Play", "Friend", action, {}, number);
}

void FriendNotice(Type_UIGameString text) { handlers::Notice(handlers::UIText(text)); }

void MailSentBox() { handlers::ShowOkBox("확인", handlers::UIText(Type_UIGameString::Mail_PopUp_SendMail)); }

// A friend list of the server replaces the manager's list whole.
bool MsnList(const KavraResponse& response, void (GMsnMgr::*set)(std::shared_ptr<GMsnMgr::List>)) {
  // Only the record counts here: the return code is not looked at, and without a record the
  // manager keeps its present list.
  auto data = response.Parsing<NDMsnList>();
  if (!data) {
    GLog::LogWarning("[MSN]NetworkData is null");
    return false;
  }
  // Filled completely before it is handed over, so the manager does not see half a list. A reply
  // with no entries yields an empty list, not a null one.
  auto list = std::make_shared<GMsnMgr::List>();
  list->reserve(data->Infos.size());
  for (GFriendInfo& info : data->Infos) list->push_back(std::make_shared<GFriendInfo>(std::move(info)));
  (Msn().*set)(std::move(list));
  return true;
}

// A medal given or taken: the full box's notice, the windows refreshed, the
// friend list asked again and the give-or-take run told the code.
void MedalAnswered(int32_t code, Type_UIGameString fullNotice) {
  if (Is(code, ErrorCode::Msn_MedalIsFull)) FriendNotice(fullNotice);
}

// Called for refusals as well as successes, so the run learns of a failure through the code and
// the list is asked for again either way.
void MedalDone(int32_t code) {
  Msn().RefreshUIAction();
  GTCPSender::GetMsnList_Normal();
  Msn().RefreshRecursionAction(static_cast<ErrorCode>(code));
}

}  // namespace

bool Handler_Mail::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDMailList>();
  if (!data) return false;
  // The mails and both free-send counts come from one reply and are replaced together.
  Mail().SetMails(data->Mails, data->FreeSendMailCount, data->FreeGuildSendMailCount);
  return true;
}

bool Handler_MailDelete::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDMailDelete>();
  if (!data) return false;
  Mail().SetDelete(data->MailId);
  // The next step of a receive-all waits for this reply. For example, mail 7 is taken,
  // Handler_MailTakeItem asks for its deletion, and only when that reply has removed 7 from the
  // box does the run move on. A deletion outside a run stops after SetDelete.
  if (Mail().IsTakeAction()) Mail().TakeAction();
  return true;
}

bool Handler_MailTakeItem::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDMailTakeItem>();
  // Taken (its gold or item comes with the server's updates), but the answer
  // names no mail of the box: the player is told what could not be read.
  if (response.ReturnCode == 0 && (!data || !Mail().GetMailByMailId(data->MailId))) {
    GLog::LogWarning("MAIL_TAKE_ITEM answer names no mail (MailId {0})", data ? data->MailId : 0);
    handlers::ShowOkBox("확인", "받은 첨부를 읽을 수 없습니다. 우편함을 확인해 주세요.");
  }
  // Needs both the id and a success; a refused mail stays untaken.
  if (data && response.ReturnCode == 0) Mail().SetTakeItem(data->MailId);
  // Runs for refusals and unreadable replies too, before the receive-all logic below.
  Mail().OnInfoWindowAct();
  if (!Mail().IsTakeAction()) return data.has_value();
  // A refusal without the mail's id: the take-all's next step, which moves past
  // the mail it asked for (still untaken), instead of a walk that waits for
  // an answer that has come.
  if (!data) {
    if (response.ReturnCode != 0) Mail().TakeAction();
    return response.ReturnCode != 0;
  }
  // Just one of the two branches continues the run: a deletable mail hands the next step to
  // Handler_MailDelete, and another mail takes it here. Calling TakeAction in both would advance
  // twice for one mail.
  if (Mail().IsCanDelete(data->MailId)) {
    if (const GMailMessage* mail = Mail().GetMailByMailId(data->MailId)) {
      Mail().TakeActionList(mail);
      // Sent before the deletion, while there is still a mail to mark; one already read needs no
      // request.
      if (!mail->IsRead) GTCPSender::MailMarkRead(data->MailId);
      GTCPSender::MailDelete(data->MailId);
    }
  } else {
    Mail().TakeAction();
  }
  return true;
}

bool Handler_MailMarkRead::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDMailMarkRead>();
  if (!data) return false;
  Mail().SetRead(data->MailId);
  // The event follows the read mark, so unread mails marked during a receive-all are counted as
  // well.
  MailEvent("수락하기", data->MailId);
  return true;
}

bool Handler_MailSend::OnHandle(KavraClient*, const KavraResponse& response) {
  const int32_t code = response.ReturnCode;
  // The one refusal with a choice: OK opens the gold shop. Other refusals leave at the next test
  // with nothing shown here.
  if (Is(code, ErrorCode::NotEnoughGold)) {
    if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
      box->Show(MessageBoxType::OK_Cancel, "확인", handlers::UIText(Type_UIGameString::Mail_PopUp_ShortageGold),
                [] { GUtil::OpenGoldShop(); });
    return true;
  }
  if (code != 0) return true;
  auto data = response.Parsing<NDMailSend>();
  if (!data) return false;
  // Updated only after a success, unlike the guild count in Handler_MailSendGuildMember.
  Mail().SetFreeSendMailCount(data->FreeSendCount);
  MailSentBox();
  MailEvent("전송하기", data->entityId);
  return true;
}

bool Handler_MailSendGuildMember::OnHandle(KavraClient*, const KavraResponse& response) {
  auto data = response.Parsing<NDMailSendToGuildMember>();
  if (!data) return false;
  // Stored before the return code is tested, so a refusal that carries a record still refreshes
  // the count.
  Mail().SetFreeGuildSendMailCount(data->FreeGuildSendCount);
  if (response.ReturnCode != 0) return true;
  MailSentBox();
  // A guild send yields one box but one event per mail: three ids give three events.
  for (int64_t id : data->entityId) MailEvent("전송하기", id);
  return true;
}

// A refused check confirms no one: the form stops waiting for it (a send that
// waits for it is told there is no such player).
bool Handler_MailExistPlayer::OnHandle(KavraClient*, const KavraResponse& response) {
  if (response.ReturnCode != 0) {
    Mail().OnCheckPlayerRefused();
    return true;
  }
  auto data = response.Parsing<NDMailExistPlayer>();
  if (!data) return false;
  // A false isExist is a normal answer and goes to the form like a true one; only a refused check
  // takes the branch above.
  Mail().OnChechPlayer(data->isExist);
  return true;
}

bool Handler_Msn::OnHandle(KavraClient*, const KavraResponse& response) {
  return MsnList(response, &GMsnMgr::SetFriendList);
}

bool Handler_MsnDeleteFriend::OnHandle(KavraClient*, const KavraResponse&) {
  // Asked for whatever the result, so the friend list follows the server even after a refused
  // deletion.
  GTCPSender::GetMsnList_Normal();
  return true;
}

bool Handler_MsnFind::OnHandle(KavraClient*, const KavraResponse& response) {
  if (Is(response.ReturnCode, ErrorCode::Msn_IsMyAccountChar)) {
    FriendNotice(Type_UIGameString::Party_Social_NoSearch_PopUp);
    return true;
  }
  auto data = response.Parsing<GFriendInfo>();
  // No record means that no such player was found, which is a valid answer: a notice is shown and
  // the message counts as handled.
  if (!data) {
    FriendNotice(Type_UIGameString::Party_Social_NoUser_PopUp);
    return true;
  }
  Msn().SetMsnListAddElement(std::make_shared<GFriendInfo>(std::move(*data)));
  return true;
}

bool Handler_MsnReadyToAccept::OnHandle(KavraClient*, const KavraResponse& response) {
  // The lists to accept, to request and of suggestions share SetMsnList, so the latest reply
  // replaces whichever of them was there. The friend list of Handler_Msn has its own setter.
  return MsnList(response, &GMsnMgr::SetMsnList);
}

bool Handler_MsnReadyToRequest::OnHandle(KavraClient*, const KavraResponse& response) {
  return MsnList(response, &GMsnMgr::SetMsnList);
}

bool Handler_MsnSuggest::OnHandle(KavraClient*, const KavraResponse& response) {
  return MsnList(response, &GMsnMgr::SetMsnList);
}

bool Handler_MsnSendMedal::OnHandle(KavraClient*, const KavraResponse& response) {
  const int32_t code = response.ReturnCode;
  MedalAnswered(code, Type_UIGameString::Party_Social_MedalSendMax_PopUp);
  // The record serves only the event's amount; if it is missing, the event is lost but MedalDone
  // still runs.
  if (code == 0)
    if (auto data = response.Parsing<NDMsnGiveMedal>())
      FriendEvent("소셜포인트 송신", data->MedalGiveAmount);
  MedalDone(code);
  return true;
}

bool Handler_MsnRecvMedal::OnHandle(KavraClient*, const KavraResponse& response) {
  // Unlike a sent medal, a received one sends no event, so its record is not read.
  MedalAnswered(response.ReturnCode, Type_UIGameString::Party_Social_MedalReceiveMax_PopUp);
  MedalDone(response.ReturnCode);
  return true;
}

bool Handler_MsnRequestFriend::OnHandle(KavraClient*, const KavraResponse& response) {
  const int32_t code = response.ReturnCode;
  if (code == 0) {
    FriendNotice(Type_UIGameString::Party_Social_FriendRequest_PopUp);
    FriendEvent("친구요청");
  } else if (Is(code, ErrorCode::Msn_AlreadyFriend)) {
    handlers::Notice(GUtil::FindErrorMsg(code));
  } else if (Is(code, ErrorCode::Msn_MaxFriendCount)) {
    FriendNotice(Type_UIGameString::Party_Social_FriendLimit_PopUp);
  } else if (Is(code, ErrorCode::Msn_AlreadyRequest)) {
    FriendNotice(Type_UIGameString::Party_Social_AlreadyRequested_PopUp);
  }
  // Codes without a branch above end here with no notice, and no list is asked for again.
  return true;
}

bool Handler_MsnAcceptAddFriend::OnHandle(KavraClient*, const KavraResponse& response) {
  // Sent before the result is looked at, so a refused acceptance also brings a fresh list.
  GTCPSender::GetMsnList_Accept();
  if (response.ReturnCode == 0) {
    FriendNotice(Type_UIGameString::Party_Social_AcceptFriend_PopUp);
    FriendEvent("친구수락");
  }
  return true;
}

bool Handler_MsnRejectAddFriend::OnHandle(KavraClient*, const KavraResponse&) {
  // The same list as after an acceptance, since both answers act on the requests waiting there.
  GTCPSender::GetMsnList_Accept();
  return true;
}

bool Handler_MsnCancelRequestFriend::OnHandle(KavraClient*, const KavraResponse&) {
  // Cancelling concerns the player's own requests, hence the request list and not the accept list.
  GTCPSender::GetMsnList_Request();
  return true;
}
