#pragma once
// Bodies of the party (GROUP_ codes), chat, mail and friend (MSN_ codes)
// messages. Player ids are 32-bit character ids (NDSessionInfo::PlayerId)
// unless the type says otherwise.
//
// Members that a request leaves unset travel as null: they are optional here.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/codec/GDateTime.h"
#include "core/codec/GOrderedMap.h"
#include "core/codec/GPropertyBag.h"
#include "net/protocol/ModelEnums.h"
#include "net/protocol/NDSessionInfo.h"
#include "core/codec/ProtoJson.h"

// GROUP_INVITE (both ways): the leader invites Target; from the server, the
// invitation of this player.
struct NDGroupInvite {
  uint32_t Leader = 0;
  uint32_t Target = 0;
  std::string LeaderName;
};
BOOST_DESCRIBE_STRUCT(NDGroupInvite, (), (Leader, Target, LeaderName))

// GROUP_INVITE_ACCEPT (both ways): Sender, the invited player, accepts.
struct NDGroupInviteAccept {
  uint32_t Leader = 0;
  uint32_t Sender = 0;
  std::string LeaderName;
  std::string SenderName;
};
BOOST_DESCRIBE_STRUCT(NDGroupInviteAccept, (), (Leader, Sender, LeaderName, SenderName))

// GROUP_INVITE_DECLINE (both ways): Sender, the invited player, declines.
struct NDGroupInviteDecline {
  uint32_t Leader = 0;
  uint32_t Sender = 0;
  std::string LeaderName;
  std::string SenderName;
};
BOOST_DESCRIBE_STRUCT(NDGroupInviteDecline, (), (Leader, Sender, LeaderName, SenderName))

// GROUP_INVITE_CANCEL (both ways): the leader withdraws an invitation; the
// client's request leaves LeaderName unset.
struct NDGroupInviteCancel {
  uint32_t Leader = 0;
  uint32_t Target = 0;
  std::optional<std::string> LeaderName;
};
BOOST_DESCRIBE_STRUCT(NDGroupInviteCancel, (), (Leader, Target, LeaderName))

// One party member. Job is a Type_Job value; FieldId the field it is in.
struct NDGroupMemberInfo {
  std::string Name;
  uint32_t PlayerId = 0;
  int32_t Level = 0;
  int32_t Job = 0;
  int32_t AvatarArmor = 0;
  int32_t FieldId = 0;
  int32_t CombatPoint = 0;
  bool IsOnline = false;
};
BOOST_DESCRIBE_STRUCT(NDGroupMemberInfo, (), (Name, PlayerId, Level, Job, AvatarArmor, FieldId, CombatPoint, IsOnline))

// GROUP_UPDATE: the whole party, the leader among the members.
struct NDGroupUpdate {
  uint32_t LeaderId = 0;
  std::string LeaderName;
  std::vector<NDGroupMemberInfo> Members;
};
BOOST_DESCRIBE_STRUCT(NDGroupUpdate, (), (LeaderId, LeaderName, Members))

// GROUP_LEADER_CHANGE request.
struct NDGroupLeaderChange {
  uint32_t NewLeader = 0;
};
BOOST_DESCRIBE_STRUCT(NDGroupLeaderChange, (), (NewLeader))

// GROUP_MEMBER_KICK request.
struct NDGroupKick {
  uint32_t Target = 0;
};
BOOST_DESCRIBE_STRUCT(NDGroupKick, (), (Target))

// GROUP_MEMBER_STAT and GROUP_MEMBER_FULL_STATS (both ways): a member's
// statistics as a property bag; the request names the member alone.
struct NDGroupMemberStats {
  uint32_t PlayerId = 0;
  std::optional<GPropertyBag> Stats;
};
BOOST_DESCRIBE_STRUCT(NDGroupMemberStats, (), (PlayerId, Stats))

// GROUP_MEMBER_INFO (both ways): the request names the player asked about; the
// reply brings the members' information keyed by member id.
struct NDGroupMemberInfoUpdate {
  uint32_t PlayerId = 0;
  std::optional<GOrderedMap<uint32_t, NDGroupMemberInfo>> Stats;
};
BOOST_DESCRIBE_STRUCT(NDGroupMemberInfoUpdate, (), (PlayerId, Stats))

// CHAT_MESSAGE request; ChatType is a Type_Chat value.
struct NDChat {
  int32_t ChatType = 0;
  std::string Message;
};
BOOST_DESCRIBE_STRUCT(NDChat, (), (ChatType, Message))

// CHAT_MESSAGE reply, one chat line: the speaker's name and object id. Also the
// request of a whisper (ChatType 2, Chatter the addressee's name).
struct NDChatReponse : NDChat {
  std::string Chatter;
  uint64_t ChattterId = 0;
};
BOOST_DESCRIBE_STRUCT(NDChatReponse, (NDChat), (Chatter, ChattterId))

// The form of a CHAT_MESSAGE_CONTENT body (not read by the client): a player
// (ChatterId, a name) obtained or reinforced a card or item (Id).
struct NDChatContent {
  ChatContentType Type{};
  std::string ChatterId;
  int32_t TypeContents = 0;
  int32_t Id = 0;
  int32_t Arg1 = 0;  // reinforcement level
  int32_t Arg2 = 0;
};
BOOST_DESCRIBE_STRUCT(NDChatContent, (), (Type, ChatterId, TypeContents, Id, Arg1, Arg2))

// One mail. MailType 11 is a player's mail (sender and Body shown); any other
// type is a system mail described by its mail-form row. ItemId below 1: the
// attachment is Gold. EntityId is the key of every mail request.
struct GMailMessage {
  std::optional<GDateTime> ExpireTime;
  int32_t MailType = 0;
  int32_t ItemId = 0;
  int32_t ItemCount = 0;
  bool IsTaken = false;
  int32_t Gold = 0;
  std::string Body;
  std::string SenderName;
  int32_t SenderAvatar = 0;  // below 1: the icon of SenderJob
  int32_t SenderJob = 0;
  bool IsRead = false;
  int64_t EntityId = 0;
};
BOOST_DESCRIBE_STRUCT(GMailMessage, (), (ExpireTime, MailType, ItemId, ItemCount, IsTaken, Gold, Body, SenderName,
                                         SenderAvatar, SenderJob, IsRead, EntityId))

// MAIL_LIST reply: the mailbox and the free sends left.
struct NDMailList {
  std::vector<GMailMessage> Mails;
  int32_t FreeSendMailCount = 0;
  int32_t FreeGuildSendMailCount = 0;
};
BOOST_DESCRIBE_STRUCT(NDMailList, (), (Mails, FreeSendMailCount, FreeGuildSendMailCount))

// MAIL_DELETE (both ways).
struct NDMailDelete {
  int64_t MailId = 0;
};
BOOST_DESCRIBE_STRUCT(NDMailDelete, (), (MailId))

// MAIL_TAKE_ITEM (both ways).
struct NDMailTakeItem {
  int64_t MailId = 0;
};
BOOST_DESCRIBE_STRUCT(NDMailTakeItem, (), (MailId))

// MAIL_MARK_READ (both ways).
struct NDMailMarkRead {
  int64_t MailId = 0;
};
BOOST_DESCRIBE_STRUCT(NDMailMarkRead, (), (MailId))

// MAIL_SEND (both ways). Request: the addressee's character name and the text;
// reply: the sent mail's id and the free sends left.
struct NDMailSend {
  std::string RecvPlayerId;
  std::string body;
  int64_t entityId = 0;
  int32_t FreeSendCount = 0;
};
BOOST_DESCRIBE_STRUCT(NDMailSend, (), (RecvPlayerId, body, entityId, FreeSendCount))

// MAIL_SEND_GUILDMEMEBER (both ways): a mail to the whole guild. entityId, the
// ids of the sent mails, is a plain field (written first); a request carries
// it empty.
struct NDMailSendToGuildMember {
  std::string body;
  std::vector<int64_t> entityId;
  int32_t FreeGuildSendCount = 0;
};
BOOST_DESCRIBE_STRUCT(NDMailSendToGuildMember, (), (body, entityId, FreeGuildSendCount))
PROTO_PLAIN_FIELDS(NDMailSendToGuildMember, entityId)

// MAIL_EXIST_PLAYER (both ways): does the character named PlayerId exist?
struct NDMailExistPlayer {
  std::string PlayerId;
  bool isExist = false;
};
BOOST_DESCRIBE_STRUCT(NDMailExistPlayer, (), (PlayerId, isExist))

// One player of a friend list; also the reply body of MSN_FIND. IsSent: a medal
// was already given to this friend; Medal: a medal from this friend waits.
struct GFriendInfo : NDSessionInfo {
  bool IsSent = false;
  bool Medal = false;
};
BOOST_DESCRIBE_STRUCT(GFriendInfo, (NDSessionInfo), (IsSent, Medal))

// Reply of MSN_LIST, MSN_READY_TO_ACCEPT, MSN_READY_TO_REQUEST and MSN_SUGGEST.
struct NDMsnList {
  std::vector<GFriendInfo> Infos;
};
BOOST_DESCRIBE_STRUCT(NDMsnList, (), (Infos))

// MSN_DELETE request: the friend removed.
struct NDMsnDelete {
  uint32_t PlayerId = 0;
};
BOOST_DESCRIBE_STRUCT(NDMsnDelete, (), (PlayerId))

// MSN_FIND request: the name searched for.
struct NDMsnFind {
  std::string Keyword;
};
BOOST_DESCRIBE_STRUCT(NDMsnFind, (), (Keyword))

// MSN_GIVE_MEDAL (both ways): request FriendId; reply MedalGiveAmount.
struct NDMsnGiveMedal {
  uint32_t FriendId = 0;
  int32_t MedalGiveAmount = 0;
};
BOOST_DESCRIBE_STRUCT(NDMsnGiveMedal, (), (FriendId, MedalGiveAmount))

// MSN_TAKE_MEDAL request.
struct NDMsnTakeMedal {
  uint32_t FriendId = 0;
};
BOOST_DESCRIBE_STRUCT(NDMsnTakeMedal, (), (FriendId))

// MSN_REQUEST request: the player asked to become a friend.
struct NDMsnRequest {
  uint32_t PlayerId = 0;
};
BOOST_DESCRIBE_STRUCT(NDMsnRequest, (), (PlayerId))

// MSN_ACCEPT request.
struct NDMsnAccept {
  uint32_t PlayerId = 0;
};
BOOST_DESCRIBE_STRUCT(NDMsnAccept, (), (PlayerId))

// MSN_DECLINE request, and MSN_CANCEL (withdrawing one's own request).
struct NDMsnDecline {
  uint32_t PlayerId = 0;
};
BOOST_DESCRIBE_STRUCT(NDMsnDecline, (), (PlayerId))

// Declared in the protocol; no message of the client carries them.
struct NDMailId {
  int64_t MailId = 0;
};
BOOST_DESCRIBE_STRUCT(NDMailId, (), (MailId))

struct NDMsn {};
BOOST_DESCRIBE_STRUCT(NDMsn, (), ())

struct NDMsnCancel {
  uint32_t PlayerId = 0;
};
BOOST_DESCRIBE_STRUCT(NDMsnCancel, (), (PlayerId))

struct NDMsnSuggest {
  std::vector<GFriendInfo> Infos;
};
BOOST_DESCRIBE_STRUCT(NDMsnSuggest, (), (Infos))

// Every record of this header, for code that walks them all: X(record).
#define G_SOCIAL_MESSAGE_RECORDS(X) \
  X(NDGroupInvite) X(NDGroupInviteAccept) X(NDGroupInviteDecline) X(NDGroupInviteCancel) X(NDGroupMemberInfo) \
  X(NDGroupUpdate) X(NDGroupLeaderChange) X(NDGroupKick) X(NDGroupMemberStats) X(NDGroupMemberInfoUpdate) X(NDChat) \
  X(NDChatReponse) X(NDChatContent) X(GMailMessage) X(NDMailList) X(NDMailDelete) X(NDMailTakeItem) \
  X(NDMailMarkRead) X(NDMailSend) X(NDMailSendToGuildMember) X(NDMailExistPlayer) X(GFriendInfo) X(NDMsnList) \
  X(NDMsnDelete) X(NDMsnFind) X(NDMsnGiveMedal) X(NDMsnTakeMedal) X(NDMsnRequest) X(NDMsnAccept) X(NDMsnDecline) \
  X(NDMailId) X(NDMsn) X(NDMsnCancel) X(NDMsnSuggest)
