#pragma once
// Handlers of the party (group) messages: invitations and their answers, the
// party's member list, its end, a kick and the members' figures. They arrive
// as replies and unasked alike, so none ends a wait. Each hands its record to
// the party manager (GPartyMgr); a failure closes the party popup and shows
// the server's error (GPartyExceptionHandler.PickException), a missing record
// is logged (NullException). GROUP_MEMBER_INFO is the exception: its member
// infos are applied and the social window opened whatever the code.

#include "handlers/KavraHandlerDecl.h"

G_KAVRA_HANDLER(Handler_GroupInvite, OperationCode::GROUP_INVITE, false)
G_KAVRA_HANDLER(Handler_GroupInviteAccept, OperationCode::GROUP_INVITE_ACCEPT, false)
G_KAVRA_HANDLER(Handler_GroupInviteDecline, OperationCode::GROUP_INVITE_DECLINE, false)
G_KAVRA_HANDLER(Handler_GroupInviteCancel, OperationCode::GROUP_INVITE_CANCEL, false)
G_KAVRA_HANDLER(Handler_GroupUpdate, OperationCode::GROUP_UPDATE, false)
G_KAVRA_HANDLER(Handler_GroupDestroy, OperationCode::GROUP_DESTROY, false)
G_KAVRA_HANDLER(Handler_GroupKick, OperationCode::GROUP_MEMBER_KICK, false)
G_KAVRA_HANDLER(Handler_GroupMemberStat, OperationCode::GROUP_MEMBER_STAT, false)
G_KAVRA_HANDLER(Handler_GroupMemberFullStats, OperationCode::GROUP_MEMBER_FULL_STATS, false)
G_KAVRA_HANDLER(Handler_GroupMemberInfo, OperationCode::GROUP_MEMBER_INFO, false)
