#pragma once
// Handlers of the guild replies: the player's own guild, the guild search,
// another guild's details, disbanding, and the guild's sub-commands, whose
// handlers are declared inside Handler_GuildQuery and bound like any other.
// The guild state lives in the guild manager (GGuildMgr); a failure shows the
// content error message of its code (nothing for a code it does not know).
// All but GUILD_QUERY end the wait of the request of their own op code.

#include "handlers/KavraHandlerDecl.h"

G_KAVRA_HANDLER(Handler_Guild, OperationCode::GUILD_INFO, true)
G_KAVRA_HANDLER(Handler_GuildFind, OperationCode::GUILD_FIND, true)
G_KAVRA_HANDLER(Handler_GuildDisband, OperationCode::GUILD_DISBAND, true)

class Handler_GuildQuery : public KavraHandler {
  TCP_COMMAND_ATTRIBUTE(OperationCode::GUILD_QUERY, false)
 public:
  // The guild's sub-commands.
  G_KAVRA_HANDLER(Handler_GuildModInfo, OperationCode::GUILD_MOD_INFO, true)
  G_KAVRA_HANDLER(Handler_GuildJoinAccept, OperationCode::GUILD_ACCEPT, true)
  G_KAVRA_HANDLER(Handler_GuildJoinReject, OperationCode::GUILD_REJECT, true)
  G_KAVRA_HANDLER(Handler_GuildJoin, OperationCode::GUILD_JOIN, true)
  G_KAVRA_HANDLER(Handler_GuildJoinList, OperationCode::GUILD_JOIN_LIST, true)
  G_KAVRA_HANDLER(Handler_GuildLeave, OperationCode::GUILD_LEAVE, true)
  G_KAVRA_HANDLER(Handler_GuildRemove, OperationCode::GUILD_REMOVE, true)
  G_KAVRA_HANDLER(Handler_GuildLeaderChange, OperationCode::GUILD_LEADER, true)
  G_KAVRA_HANDLER(Handler_GuildLevelUp, OperationCode::GUILD_LEVELUP, true)
  G_KAVRA_HANDLER(Handler_GuildAssignManager, OperationCode::GUILD_ASSIGN_MANAGER, true)
  G_KAVRA_HANDLER(Handler_GuildReleaseManager, OperationCode::GUILD_RELEASE_MANAGER, true)
  G_KAVRA_HANDLER(Handler_GuildAttendanceReward, OperationCode::GUILD_REWARD, true)
  G_KAVRA_HANDLER(Handler_GuildAttendance, OperationCode::GUILD_ATTENDANCE, true)
  G_KAVRA_HANDLER(Handler_GuildSkillUp, OperationCode::GUILD_SKILL_UP, true)

 protected:
  bool OnHandle(KavraClient* peer, const KavraResponse& response) override;
};
