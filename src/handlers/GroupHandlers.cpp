/*
 * Feeds party messages to GPartyMgr behind a common gate. The gate checks the return code first,
 * then the record where one is expected, and calls the manager only when both are good; failures
 * go to GPartyExceptionHandler, whose answer becomes the handler's. The member information reply
 * stays outside this gate and reaches the manager in any case.
 */
#include "handlers/GroupHandlers.h"

#include <memory>

#include "masterdata/tables/GUtil_Server.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/social/GPartyExceptionHandler.h"
#include "player/social/GPartyMgr.h"

namespace {

GPartyMgr& Party() { return *GPartyMgr::Get(); }

// The group pattern: a failure is picked, a missing record logged, and
// otherwise the record applied.
template <class Record, class Apply>
bool WithGroupRecord(const KavraResponse& response, Apply&& apply) {
  // The code is tested before the body is parsed, so a failed reply with an empty body is reported
  // by its code and not as a missing record.
  if (response.ReturnCode != 0) return GPartyExceptionHandler::Get()->PickException(response.ReturnCode);
  auto data = response.Parsing<Record>();
  if (!data) return GPartyExceptionHandler::Get()->NullException(response.Opcode);
  // The record is passed as a non-const local, which lets a callback move out of it; it is not
  // read again afterwards.
  apply(*data);
  return true;
}

// The same for a message without a record.
template <class Apply>
bool WithoutRecord(const KavraResponse& response, Apply&& apply) {
  if (response.ReturnCode != 0) return GPartyExceptionHandler::Get()->PickException(response.ReturnCode);
  // There is no body to test here, so a zero code is enough to run the action.
  apply();
  return true;
}

}  // namespace

bool Handler_GroupInvite::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithGroupRecord<NDGroupInvite>(response, [](const NDGroupInvite& r) { Party().Recv_GroupInvite(r); });
}

bool Handler_GroupInviteAccept::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithGroupRecord<NDGroupInviteAccept>(response,
                                              [](const NDGroupInviteAccept& r) { Party().Recv_GroupInviteAccept(r); });
}

bool Handler_GroupInviteDecline::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithGroupRecord<NDGroupInviteDecline>(
      response, [](const NDGroupInviteDecline& r) { Party().Recv_GroupInviteDecline(r); });
}

bool Handler_GroupInviteCancel::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithGroupRecord<NDGroupInviteCancel>(response,
                                              [](const NDGroupInviteCancel& r) { Party().Recv_GroupInviteCancel(r); });
}

bool Handler_GroupUpdate::OnHandle(KavraClient*, const KavraResponse& response) {
  // This lambda takes a non-const reference because it moves the record into a shared object. The
  // manager can then keep the update after the handler returns, without copying its contents.
  return WithGroupRecord<NDGroupUpdate>(
      response, [](NDGroupUpdate& r) { Party().Recv_GroupUpdate(std::make_shared<NDGroupUpdate>(std::move(r))); });
}

bool Handler_GroupDestroy::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithoutRecord(response, [] { Party().Recv_GroupDestroy(); });
}

bool Handler_GroupKick::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithoutRecord(response, [] { Party().Recv_GroupKick(); });
}

// The members' figures are accepted and not applied.
bool Handler_GroupMemberStat::OnHandle(KavraClient*, const KavraResponse& response) {
  // The empty callback still leaves the gate in force: a failed code or a missing record is
  // reported as for the other messages.
  return WithGroupRecord<NDGroupMemberStats>(response, [](const NDGroupMemberStats&) {});
}

bool Handler_GroupMemberFullStats::OnHandle(KavraClient*, const KavraResponse& response) {
  return WithGroupRecord<NDGroupMemberStats>(response, [](const NDGroupMemberStats&) {});
}

bool Handler_GroupMemberInfo::OnHandle(KavraClient*, const KavraResponse& response) {
  // The code is handed over whatever its value, and it does not stop the steps below.
  GUtil::ShowServerMsgBox(response.ReturnCode);
  auto data = response.Parsing<NDGroupMemberInfoUpdate>();
  // A null pointer tells the manager that no record came; otherwise the pointer is valid only
  // during this call.
  Party().Recv_InfoData(data ? &*data : nullptr);
  return true;
}
