// Bodies of SocialMessages.h: every record round trips; golden bodies.

#include <gtest/gtest.h>

#include "net/protocol/records/RecordRoundTrip.h"
#include "net/protocol/records/SocialMessages.h"

// Checks the JSON bodies of chat, mail, group and friend records in both directions. The record
// list macro applies the round-trip macro to the records it names, and the later tests pin exact
// texts. ExpectGolden compares a filled record with the body expected for it, while ReadBody turns
// a body into a record whose members are then checked. The tests share no state, so their order
// does not matter.
TEST(SocialMessages, EveryRecordRoundTripsDefaultAndFilled) { G_SOCIAL_MESSAGE_RECORDS(RECORDTEST_ROUND_TRIP) }

namespace {

using recordtest::ExpectGolden;
using recordtest::ReadBody;

TEST(SocialMessages, AWhisperCarriesTheChatMembersAfterItsOwn) {
  NDChatReponse whisper{};
  // Set first but written third: the record's member order decides the body, not the order of
  // assignment.
  whisper.ChatType = 2;
  whisper.Chatter = "Abc";
  whisper.Message = std::string("hi");
  ExpectGolden(whisper, R"({"Chatter":"Abc","ChattterId":0,"ChatType":2,"Message":"hi"})");

  NDChat chat;
  chat.ChatType = 1;
  chat.Message = "안녕 \"모두\"";
  ExpectGolden(chat, R"({"ChatType":1,"Message":"안녕 \"모두\""})");
}

TEST(SocialMessages, MailRequests) {
  NDMailSendToGuildMember guild;  // the plain field entityId first, empty, not missing
  guild.body = "공지";
  ExpectGolden(guild, R"({"entityId":[],"body":"공지","FreeGuildSendCount":0})");

  NDMailSend mail;
  mail.RecvPlayerId = "Abc";
  mail.body = "hi";
  ExpectGolden(mail, R"({"RecvPlayerId":"Abc","body":"hi","entityId":0,"FreeSendCount":0})");

  // 9007199254740993 is 2^53 + 1, which a double cannot hold: a reader going through double would
  // lose the last digit.
  const auto sent = ReadBody<NDMailSendToGuildMember>(R"({"entityId":[9007199254740993,-1],"FreeGuildSendCount":2})");
  EXPECT_EQ(sent.entityId, (std::vector<int64_t>{9007199254740993, -1}));
}

TEST(SocialMessages, MailboxEntries) {
  // The second entry has a null ExpireTime and omits several members. Null must read as an empty
  // optional, not as the epoch.
  const auto box = ReadBody<NDMailList>(
      R"({"Mails":[{"ExpireTime":"\/Date(1420070400000)\/","MailType":11,"ItemId":0,"Gold":300,"Body":"선물",)"
      R"("SenderName":"Abc","IsRead":false,"EntityId":42},{"ExpireTime":null,"MailType":3,"EntityId":43}],)"
      R"("FreeSendMailCount":5,"FreeGuildSendMailCount":1})");
  ASSERT_EQ(box.Mails.size(), 2u);
  EXPECT_EQ(box.Mails[0].ExpireTime->UnixMs(), 1420070400000);
  EXPECT_EQ(box.Mails[0].Body, "선물");
  EXPECT_FALSE(box.Mails[1].ExpireTime.has_value());
  EXPECT_EQ(box.Mails[1].EntityId, 43);
}

TEST(SocialMessages, PartyBodies) {
  NDGroupInviteCancel cancel;  // the request leaves the leader's name unset
  cancel.Leader = 1;
  cancel.Target = 2;
  ExpectGolden(cancel, R"({"Leader":1,"Target":2,"LeaderName":null})");

  NDGroupMemberInfoUpdate ask;
  ask.PlayerId = 7;
  ExpectGolden(ask, R"({"PlayerId":7,"Stats":null})");

  // JSON object keys are strings, so the map key is parsed from text. 4294967295 is the largest
  // uint32_t and must not turn into -1.
  const auto info = ReadBody<NDGroupMemberInfoUpdate>(
      R"({"PlayerId":7,"Stats":{"4294967295":{"Name":"파티원","PlayerId":4294967295,"IsOnline":true}}})");
  ASSERT_TRUE(info.Stats.has_value());
  ASSERT_EQ(info.Stats->size(), 1u);
  EXPECT_EQ(info.Stats->begin()->first, 4294967295u);
  EXPECT_TRUE(info.Stats->begin()->second.IsOnline);
}

TEST(SocialMessages, FriendEntriesCarryTheSessionMembersAfterTheirOwn) {
  GFriendInfo friendInfo;
  friendInfo.IsSent = true;
  friendInfo.PlayerId = 1234;
  friendInfo.Name = "Abc";
  friendInfo.FieldId = 101;
  friendInfo.ChannelId = 2;
  ExpectGolden(friendInfo, R"({"IsSent":true,"Medal":false,"PlayerId":1234,"Level":0,"Name":"Abc","GuildName":"",)"
                           R"("Avatar":0,"FieldId":101,"ChannelId":2,"Job":0,"LogoutTime":0})");
}

}  // namespace
