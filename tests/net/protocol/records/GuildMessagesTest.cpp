// Bodies of GuildMessages.h: every record round trips; golden bodies.

#include <gtest/gtest.h>

#include "net/protocol/records/GuildMessages.h"
#include "net/protocol/records/RecordRoundTrip.h"

// Besides surviving the trip, the body of each record must have as many keys as the record has
// members, so a member that is not written is noticed.
TEST(GuildMessages, EveryRecordRoundTripsDefaultAndFilled) { G_GUILD_MESSAGE_RECORDS(RECORDTEST_ROUND_TRIP) }

namespace {

using recordtest::ExpectGolden;
using recordtest::ReadBody;

TEST(GuildMessages, DuelRequestsFillTheTargetAlone) {
  NDPvp accept;            // accepting a challenge sends back its SenderId
  accept.TargetId = 1234;  // a player character: the character id with a zero high part
  // The same record serves request and notice, so the members that a request does not fill travel
  // as null or 0.
  ExpectGolden(accept, R"({"Sender":null,"SenderId":0,"TargetId":1234,"ATK":0,"DEF":0,"Win":0,"Lose":0,"PvPScore":0,)"
                       R"("Level":0,"Job":0,"AvatarArmor":0})");

  const auto challenge = ReadBody<NDPvp>(R"({"Sender":"도전자","SenderId":17509995351216488449,"ATK":120,"Win":3})");
  EXPECT_EQ(challenge.Sender, "도전자");
  // The decimal id is 0xF3 * 2^56 + 1, above the signed 64-bit range, and must keep its lowest
  // bit.
  EXPECT_EQ(challenge.SenderId, 0xF300000000000001ull);
}

TEST(GuildMessages, SuggestionsAndSearchesCarryTheSessionMembers) {
  const auto suggest = ReadBody<NDPvpSuggest>(
      R"({"Users":[{"CombatScore":900,"PlayerId":5,"Name":"Abc","LogoutTime":0,"FieldId":101}]})");
  ASSERT_EQ(suggest.Users.size(), 1u);
  EXPECT_EQ(suggest.Users[0].CombatScore, 900);
  EXPECT_EQ(suggest.Users[0].Name, "Abc");

  NDGuildFind find;  // suggestions: the empty text, not a missing member
  // Keyword is written as "" by default, while Datas, which was never set, is null.
  ExpectGolden(find, R"({"Keyword":"","Datas":null})");
}

TEST(GuildMessages, GuildInfoWithAndWithoutData) {
  // A missing Data and an explicit null both read as no guild, so callers test has_value() before
  // using it.
  EXPECT_FALSE(ReadBody<NDGuildInfo>("{}").Data.has_value());
  EXPECT_FALSE(ReadBody<NDGuildInfo>(R"({"Data":null})").Data.has_value());
  const auto info = ReadBody<NDGuildInfo>(
      R"({"Data":{"Members":[{"Grade":1,"PlayerId":9,"Name":"길마"}],"Spells":[3001],"GuildId":77,"Name":"기사단"}})");
  // Data is dereferenced below, so the test has to stop here if it is empty.
  ASSERT_TRUE(info.Data.has_value());
  EXPECT_EQ(info.Data->GuildId, 77u);
  ASSERT_EQ(info.Data->Members.size(), 1u);
  EXPECT_EQ(info.Data->Members[0].Grade, 1);

  NDGuildCreate create;
  create.Name = "기사단";
  create.Emblem = 3;
  create.FreeJoin = true;
  create.Explain = "";
  ExpectGolden(create, R"({"Name":"기사단","Emblem":3,"FreeJoin":true,"Explain":""})");

  EXPECT_EQ(ReadBody<NDGuildJoin>(R"({"GuildId":0})").GuildId, 0u);
}

}  // namespace
