// Senders of the social requests: party, chat, mail, friends, duel and guild.
// A record built here names the members it sets; every other keeps its default.

#include "net/GTCPSender.h"
#include "net/GTCPSenderImpl.h"
#include "net/protocol/records/GuildMessages.h"
#include "net/protocol/records/SocialMessages.h"

using gtcpsender::Send;

// Party.

void GTCPSender::GroupInvite(uint32_t leader, uint32_t target, const std::string& senderName) {
  // The leader invites: the sender's name is the leader's.
  Send(OperationCode::GROUP_INVITE, NDGroupInvite{.Leader = leader, .Target = target, .LeaderName = senderName});
}

// Leader and sender are two ids followed by two names in the same order; neighbours share a type,
// so a swapped pair compiles without a warning.
void GTCPSender::GroupInviteAccept(uint32_t leader, uint32_t sender, const std::string& leaderName,
                                   const std::string& senderName) {
  Send(OperationCode::GROUP_INVITE_ACCEPT,
       NDGroupInviteAccept{.Leader = leader, .Sender = sender, .LeaderName = leaderName, .SenderName = senderName});
}

// Takes the same four values in the same order as GroupInviteAccept, but has its own record type
// and op code.
void GTCPSender::GroupInviteDecline(uint32_t leader, uint32_t sender, const std::string& leaderName,
                                    const std::string& senderName) {
  Send(OperationCode::GROUP_INVITE_DECLINE,
       NDGroupInviteDecline{.Leader = leader, .Sender = sender, .LeaderName = leaderName, .SenderName = senderName});
}

// Unlike the invitation itself, the cancellation names both sides by id only and carries no leader
// name.
void GTCPSender::GroupInviteCancel(uint32_t leader, uint32_t target) {
  Send(OperationCode::GROUP_INVITE_CANCEL, NDGroupInviteCancel{.Leader = leader, .Target = target});
}

void GTCPSender::GroupLeave() { Send(OperationCode::GROUP_LEAVE); }
void GTCPSender::GroupDestroy() { Send(OperationCode::GROUP_DESTROY); }

// The id is that of the member who is to lead from now on, not of the one who hands the lead over.
void GTCPSender::GroupLeaderChange(uint32_t playerId) {
  Send(OperationCode::GROUP_LEADER_CHANGE, NDGroupLeaderChange{.NewLeader = playerId});
}

void GTCPSender::GroupMemberKick(uint32_t playerId) {
  Send(OperationCode::GROUP_MEMBER_KICK, NDGroupKick{.Target = playerId});
}

// Asks with GROUP_MEMBER_FULL_STATS, while GroupInfo below takes the same id but goes out under
// GROUP_MEMBER_INFO with a different record.
void GTCPSender::GroupMemberFullStats(uint32_t playerId) {
  Send(OperationCode::GROUP_MEMBER_FULL_STATS, NDGroupMemberStats{.PlayerId = playerId});
}

void GTCPSender::GroupInfo(uint32_t playerId) {
  Send(OperationCode::GROUP_MEMBER_INFO, NDGroupMemberInfoUpdate{.PlayerId = playerId});
}

// Chat.

void GTCPSender::ChatSend(Type_Chat type, const std::string& msgText) {
  // The enum travels as its number, so renumbering Type_Chat changes what is sent.
  Send(OperationCode::CHAT_MESSAGE, NDChat{.ChatType = static_cast<int32_t>(type), .Message = msgText});
}

void GTCPSender::ChatWhisper(const std::string& targetPlayer, const std::string& msgText) {
  // A whisper is a chat line of its own record, which adds the addressee.
  NDChatReponse rec;
  // Whispers and ordinary lines share the op code CHAT_MESSAGE, so the type has to be set here;
  // the caller has no parameter for it.
  rec.ChatType = static_cast<int32_t>(Type_Chat::Whisper);
  // In this request Chatter holds the player the whisper is addressed to, not the one who writes
  // it.
  rec.Chatter = targetPlayer;
  rec.Message = msgText;
  Send(OperationCode::CHAT_MESSAGE, rec);
}

// Mail.

void GTCPSender::GetMaiList() { Send(OperationCode::MAIL_LIST); }
// Mail ids are signed 64-bit numbers, unlike the 32-bit player and guild ids elsewhere in these
// senders; keeping one in a 32-bit variable on the way here would cut it off.
void GTCPSender::MailDelete(int64_t mailId) { Send(OperationCode::MAIL_DELETE, NDMailDelete{.MailId = mailId}); }
void GTCPSender::MailTakeItem(int64_t mailId) { Send(OperationCode::MAIL_TAKE_ITEM, NDMailTakeItem{.MailId = mailId}); }
void GTCPSender::MailMarkRead(int64_t mailId) { Send(OperationCode::MAIL_MARK_READ, NDMailMarkRead{.MailId = mailId}); }

// The recipient is given as text, not as the numeric player id that the friend and party requests
// use. The text goes out as it is, with no check for an empty recipient or body.
void GTCPSender::MailSendPlayer(const std::string& playerId, const std::string& mainText) {
  Send(OperationCode::MAIL_SEND, NDMailSend{.RecvPlayerId = playerId, .body = mainText});
}

// Only the text is sent: there is no recipient list and no guild id in the call.
void GTCPSender::MailSendAllGuildMember(const std::string& mainText) {
  Send(OperationCode::MAIL_SEND_GUILDMEMEBER, NDMailSendToGuildMember{.body = mainText});
}

// Takes the same textual id as MailSendPlayer, but the two are independent: sending a mail does
// not run this check first.
void GTCPSender::CheckExistPlayerId(const std::string& playerId) {
  Send(OperationCode::MAIL_EXIST_PLAYER, NDMailExistPlayer{.PlayerId = playerId});
}

// Friends.

void GTCPSender::GetMsnList_Normal() { Send(OperationCode::MSN_LIST); }
// Removes by numeric id, whereas the player search below works on a text keyword.
void GTCPSender::MsnRemoveFriend(uint32_t playerId) {
  Send(OperationCode::MSN_DELETE, NDMsnDelete{.PlayerId = playerId});
}

void GTCPSender::GetMsnList_FindPlayer(const std::string& keyword) {
  Send(OperationCode::MSN_FIND, NDMsnFind{.Keyword = keyword});
}

// The three lists below are separate requests without a record, each selected by its op code
// alone.
void GTCPSender::GetMsnList_Accept() { Send(OperationCode::MSN_READY_TO_ACCEPT); }
void GTCPSender::GetMsnList_Request() { Send(OperationCode::MSN_READY_TO_REQUEST); }
void GTCPSender::GetMsnList_Suggest() { Send(OperationCode::MSN_SUGGEST); }

// Giving and taking a medal both put the other player's id in FriendId, but use separate records
// and op codes.
void GTCPSender::MsnSendMedal(uint32_t targetId) {
  Send(OperationCode::MSN_GIVE_MEDAL, NDMsnGiveMedal{.FriendId = targetId});
}

void GTCPSender::MsnRecvMedal(uint32_t targetId) {
  Send(OperationCode::MSN_TAKE_MEDAL, NDMsnTakeMedal{.FriendId = targetId});
}

void GTCPSender::MsnRequestFriend(uint32_t playerId) {
  Send(OperationCode::MSN_REQUEST, NDMsnRequest{.PlayerId = playerId});
}

// The id is that of the other player, whose request is being answered; declining takes the same id
// in a record of its own.
void GTCPSender::MsnAcceptAddFriend(uint32_t playerId) {
  Send(OperationCode::MSN_ACCEPT, NDMsnAccept{.PlayerId = playerId});
}

void GTCPSender::MsnRejectAddFriend(uint32_t playerId) {
  Send(OperationCode::MSN_DECLINE, NDMsnDecline{.PlayerId = playerId});
}

// Withdrawing one's own request travels in the record of declining one.
void GTCPSender::MsnCancelRequestFriend(uint32_t playerId) {
  // The op code is all that separates this from MsnRejectAddFriend, since the record and its
  // content are the same for a given id.
  Send(OperationCode::MSN_CANCEL, NDMsnDecline{.PlayerId = playerId});
}

// Duel.

void GTCPSender::Pvp_REQUEST(uint64_t objectId) { Send(OperationCode::PVP_REQUEST, NDPvp{.TargetId = objectId}); }

// Asking, accepting and declining all send NDPvp with the target's 64-bit object id, so only the
// op code gives the meaning. This id is not the 32-bit player id of the friend requests.
void GTCPSender::Pvp_RequestAccept(uint64_t objectId) {
  Send(OperationCode::PVP_REQUEST_ACCEPT, NDPvp{.TargetId = objectId});
}

void GTCPSender::Pvp_RequestDecline(uint64_t objectId) {
  Send(OperationCode::PVP_REQUEST_DECLINE, NDPvp{.TargetId = objectId});
}

void GTCPSender::Pvp_SocialSuggest() { Send(OperationCode::PVP_SOCIAL_SUGGEST); }
void GTCPSender::Pvp_SocialFriend() { Send(OperationCode::PVP_SOCIAL_FRIEND); }
// Searches by name; the suggested and friend lists above need no argument and send no record.
void GTCPSender::Pvp_SocialSearch(const std::string& name) {
  Send(OperationCode::PVP_SOCIAL_SEARCH, NDPvpUserFind{.Name = name});
}

// Guild.

void GTCPSender::GuildMyInfo() { Send(OperationCode::GUILD_INFO); }

// All three settings travel together: a caller that changes one passes the
// current values of the others.
void GTCPSender::GuildModInfo(const std::string& explain, int32_t emblemId, bool freeJoin) {
  // Designated initialisers must follow the order in which the record declares its members, which
  // is why FreeJoin comes before EmblemId here although the parameters are the other way round.
  Send(OperationCode::GUILD_MOD_INFO, NDGuildModInfo{.Explain = explain, .FreeJoin = freeJoin, .EmblemId = emblemId});
}

// The suggestions are a search with the empty keyword (an empty text, not null).
void GTCPSender::GuildSuggestList() { GuildFindByString(std::string()); }

// An empty keyword is valid input, because GuildSuggestList relies on it; an early return for
// empty text would silence the suggestions.
void GTCPSender::GuildFindByString(const std::string& keyword) {
  Send(OperationCode::GUILD_FIND, NDGuildFind{.Keyword = keyword});
}

// Asks about a guild by its id, while GuildMyInfo sends no id at all.
void GTCPSender::GuildOtherInfo(uint32_t guildId) {
  Send(OperationCode::GUILD_QUERY, NDGuildQuery{.GuildId = guildId});
}

void GTCPSender::GuildCreate(const std::string& guildName, const std::string& explain, int32_t markId,
                             bool isFreeJoin) {
  // The members are listed in the record's order, not the parameters': the explanation is the
  // second argument but the last member.
  Send(OperationCode::GUILD_CREATE,
       NDGuildCreate{.Name = guildName, .Emblem = markId, .FreeJoin = isFreeJoin, .Explain = explain});
}

void GTCPSender::GuildDisband() { Send(OperationCode::GUILD_DISBAND); }

// Accepting and rejecting an application share one record; its GuildId stays 0.
void GTCPSender::GuildJoinAccept(uint32_t memberId) {
  Send(OperationCode::GUILD_ACCEPT, NDGuildAccept{.MemberId = memberId});
}

// Sends the same content as GuildJoinAccept for a given member, so a wrong op code here would
// admit the applicant instead of turning them away.
void GTCPSender::GuildJoinReject(uint32_t memberId) {
  Send(OperationCode::GUILD_REJECT, NDGuildAccept{.MemberId = memberId});
}

// The applicant's side names the guild, whereas accepting and rejecting name the member.
void GTCPSender::GuildJoin(uint32_t guildId) { Send(OperationCode::GUILD_JOIN, NDGuildJoin{.GuildId = guildId}); }
void GTCPSender::GuildJoinList() { Send(OperationCode::GUILD_JOIN_LIST); }
void GTCPSender::GuildLeave() { Send(OperationCode::GUILD_LEAVE); }

// Removes another member by id; leaving the guild oneself is GuildLeave, which sends no record.
void GTCPSender::GuildMemberRemove(uint32_t memberId) {
  Send(OperationCode::GUILD_REMOVE, NDGuildRemove{.MemberId = memberId});
}

// Passing the leadership, appointing and dismissing a manager share one record.
void GTCPSender::GuildLeaderChange(uint32_t userId) {
  Send(OperationCode::GUILD_LEADER, NDGuildManagerChange{.MemberId = userId});
}

void GTCPSender::GuildLevelUp() { Send(OperationCode::GUILD_LEVELUP); }

// Differs from GuildReleaseManager and GuildLeaderChange only in its op code, so a mix-up between
// the three would still compile and send a well-formed record.
void GTCPSender::GuildAssignManager(uint32_t userId) {
  Send(OperationCode::GUILD_ASSIGN_MANAGER, NDGuildManagerChange{.MemberId = userId});
}

void GTCPSender::GuildReleaseManager(uint32_t userId) {
  Send(OperationCode::GUILD_RELEASE_MANAGER, NDGuildManagerChange{.MemberId = userId});
}

void GTCPSender::GuildAttendanceReward() { Send(OperationCode::GUILD_REWARD); }
void GTCPSender::GuildAttendance() { Send(OperationCode::GUILD_ATTENDANCE); }
// The guild skill's id travels in the member named SpellId.
void GTCPSender::GuildSkillUp(int32_t skillId) {
  Send(OperationCode::GUILD_SKILL_UP, NDGuildSkill{.SpellId = skillId});
}
