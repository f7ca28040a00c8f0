// Bodies of LoginMessages.h: every record round trips; golden bodies.

#include <gtest/gtest.h>

#include "net/protocol/records/LoginMessages.h"
#include "net/protocol/records/RecordRoundTrip.h"

// NDSessionInfo is named separately, next to the list macro. RECORDTEST_ROUND_TRIP ends in its own
// semicolon, so neither line needs one.
TEST(LoginMessages, EveryRecordRoundTripsDefaultAndFilled) {
  G_LOGIN_MESSAGE_RECORDS(RECORDTEST_ROUND_TRIP)
  RECORDTEST_ROUND_TRIP(NDSessionInfo)
}

namespace {

using recordtest::ExpectGolden;
using recordtest::ReadBody;

// Midnight UTC at the start of year 1, in milliseconds from the Unix epoch: the value of a date
// that was never set. In this raw string the backslashes are part of the expected text.
constexpr const char* kUnsetDate = R"("\/Date(-62135596800000)\/")";

// Unset texts are written as null, but an unset date is written as kUnsetDate and unset numbers as
// 0.
TEST(LoginMessages, LoginRequestsLeaveTheirUnsetMembersNull) {
  NDLogin auth;  // LOGIN_AUTH
  auth.Language = 9;
  auth.Country = 7;
  auth.OsInfo = "Android OS 13 / API-33";
  auth.Id = "player@example";
  auth.SessionKey = "s3ss10n";
  // The first piece is wrapped in std::string because two character pointers cannot be added; from
  // there on each + appends to a string.
  ExpectGolden(auth, std::string(R"({"OsInfo":"Android OS 13 / API-33","Id":"player@example","Provider":0,)") +
                         R"("Crystal":0,"JoinDate":)" + kUnsetDate + R"(,"FirstLogin":false,"ServerTime":)" +
                         kUnsetDate + R"(,"Country":7,"Version":null,"Language":9,"TutorialLog":null,)" +
                         R"("SessionKey":"s3ss10n"})");

  NDLogin login;  // LOGIN with the user id alone
  login.Id = "u1";
  ExpectGolden(login, std::string(R"({"OsInfo":null,"Id":"u1","Provider":0,"Crystal":0,"JoinDate":)") + kUnsetDate +
                          R"(,"FirstLogin":false,"ServerTime":)" + kUnsetDate +
                          R"(,"Country":0,"Version":null,"Language":0,"TutorialLog":null,"SessionKey":null})");
}

// Both texts name the same instant: 1420070400000 ms is 2015-01-01 00:00 UTC, and 09:00 at +09:00
// is that moment too.
TEST(LoginMessages, LoginResultDatesReadInEitherForm) {
  const auto result = ReadBody<NDLogin>(
      R"({"Id":"acc-1","JoinDate":"\/Date(1420070400000)\/","ServerTime":"2015-01-01T09:00:00+09:00","FirstLogin":true})");
  EXPECT_EQ(result.Id, "acc-1");
  EXPECT_EQ(result.JoinDate.UnixMs(), 1420070400000);
  // A date without an offset reads as not local and one with an offset as local, so equal instants
  // can still differ in kind.
  EXPECT_FALSE(result.JoinDate.IsLocal());
  EXPECT_EQ(result.ServerTime.UnixMs(), 1420070400000);
  EXPECT_TRUE(result.ServerTime.IsLocal());
}

// Dates that may be missing are optional: null leaves them empty and does not turn into the unset
// date.
TEST(LoginMessages, CharactersWithAndWithoutAScheduledDeletion) {
  const auto list = ReadBody<NDPlayerList>(
      R"({"PlayerLists":[{"PlayerId":11,"Job":2,"Name":"마법사","Level":30,"DeletedTime":null,)"
      R"("LastLogout":"\/Date(1420070400000+0900)\/"},{"PlayerId":12,"Job":1,"Name":"전사",)"
      R"("DeletedTime":"\/Date(1420156800000)\/","LastLogout":null}],"OpenedSlot":3,"Crystal":50,"Vip":2,"Dena":9})");
  ASSERT_EQ(list.PlayerLists.size(), 2u);
  EXPECT_FALSE(list.PlayerLists[0].DeletedTime.has_value());
  ASSERT_TRUE(list.PlayerLists[0].LastLogout.has_value());
  EXPECT_TRUE(list.PlayerLists[0].LastLogout->IsLocal());
  // The +0900 suffix only marks the date as local. The milliseconds already count from the epoch
  // in UTC, so no nine hours are added or taken away.
  EXPECT_EQ(list.PlayerLists[0].LastLogout->UnixMs(), 1420070400000);
  ASSERT_TRUE(list.PlayerLists[1].DeletedTime.has_value());
  EXPECT_EQ(list.PlayerLists[1].DeletedTime->UnixMs(), 1420156800000);
  EXPECT_EQ(list.OpenedSlot, 3);

  // The reply of PLAYER_CREATE is the new character itself.
  const auto created = ReadBody<PlayerDispData>(R"({"PlayerId":13,"Job":3,"Name":"도적","Level":1})");
  EXPECT_EQ(created.Name, "도적");
  EXPECT_FALSE(created.DeletedTime.has_value());
}

TEST(LoginMessages, WarehouseSwapBodies) {
  NDStoreItemSwap swap;
  swap.InvenSlots = {1, 2};
  swap.StoreSlots = {};
  // StoreSlots is a plain list and is written as [] when empty; InvenMoveSlots was never set and
  // is null.
  ExpectGolden(swap, R"({"InvenSlots":[1,2],"StoreSlots":[],"InvenMoveSlots":null})");

  NDStoreItemSwapAmount amount;
  amount.InvenSlot = 4;
  amount.StoreSlot = 9;
  amount.ItemAmount = 20;
  ExpectGolden(amount, R"({"InvenSlot":4,"StoreSlot":9,"ItemAmount":20,"InvenMoveSlots":null})");

  // The amount reply is read as a swap; an absent list marks no slot.
  EXPECT_FALSE(ReadBody<NDStoreItemSwap>(R"({"InvenSlots":null,"StoreSlots":null})").InvenMoveSlots.has_value());
  // The optional is compared directly with a list, which is false if it is empty.
  EXPECT_EQ(ReadBody<NDStoreItemSwap>(R"({"InvenMoveSlots":[4]})").InvenMoveSlots, std::vector<int32_t>{4});
}

TEST(LoginMessages, SessionInfoAndPlayerDetail) {
  NDPlayerDetail detail;
  detail.ObjectId = 1234;
  detail.Name = "Abc";
  // The bag's numbers are given as int64_t because that is the type the reader returns.
  // ExpectGolden compares the stored types as well as the values, so another integer type would be
  // reported as a difference. The keys are written in the order they are listed here.
  detail.EquipItems = {GPropertyBag{{"TableId", int64_t{5001}}, {"Slot", int64_t{2}}}};
  detail.CardTypes = {0, 3, 1};
  detail.ATK = 0.1f;
  ExpectGolden(detail, R"({"ObjectId":1234,"Job":0,"Level":0,"Name":"Abc","EquipItems":[{"TableId":5001,"Slot":2}],)"
                       R"("CombatScore":0,"CardTypes":[0,3,1],"PKWin":0,"PKLose":0,"PKScore":0,"HornorScore":0,)"
                       R"("ATK":0.1,"DEF":0.0,"PlayerId":0,"AvatarWeapon":0,"AvatarArmor":0,"AvatarBooster":0,)"
                       R"("MilitaryRank":0})");

  // ReadBody fails the test itself if the text does not read, so only the values need checking
  // here.
  NDSwitchServerReady ready = ReadBody<NDSwitchServerReady>(R"({"NodeIp":"10.0.0.2","Port":7001,"AuthCode":"A1"})");
  EXPECT_EQ(ready.Port, 7001);
  EXPECT_EQ(ready.AuthCode, "A1");
}

// Routes 1 to 31 have their own labels. 0 and the numbers outside that range, here 32, -1 and
// 1000, share the label for unknown content, so a route that is not in the table still gets a
// text.
TEST(LoginMessages, EveryCurrencyRouteHasItsLabel) {
  const std::pair<int32_t, std::string_view> labels[] = {
      {0, "미확인 컨텐츠"},   {1, "기본 상품 구매"},    {2, "던전 클리어"},         {3, "랭킹 보상"},
      {4, "로그인 보상"},     {5, "마석 추출"},         {6, "메달 주기"},           {7, "메달 획득"},
      {8, "신석 강화"},       {9, "신석 추출"},         {10, "아이템 판매"},        {11, "미션 보상"},
      {12, "퀘스트 보상"},    {13, "오픈필드 보상"},    {14, "이벤트 보상"},        {15, "이이하기"},
      {16, "카드 인벤 확장"}, {17, "인벤 확장"},        {18, "창고 확장"},          {19, "캐릭터 슬롯 확장"},
      {20, "아이템 강화"},    {21, "아이템 뽑기"},      {22, "아이템 승급"},        {23, "아이템 분해"},
      {24, "출석 보상"},      {25, "카드 각성"},        {26, "카드 강화"},          {27, "카드 뽑기"},
      {28, "카드 합성"},      {29, "패키지 상품 구매"}, {30, "활력제 아이템 사용"}, {31, "접속시간 보상"},
      {32, "미확인 컨텐츠"},  {-1, "미확인 컨텐츠"},    {1000, "미확인 컨텐츠"},
  };
  // The route number is printed on failure, since the labels alone do not say which entry was
  // looked up.
  for (const auto& [route, label] : labels) EXPECT_EQ(GetCurrencyRouteLabel(route), label) << route;
  // The enum form must agree with the integer form: this is the label of route 28 above.
  EXPECT_EQ(GetCurrencyRouteLabel(CurrencyRoute::CardSynthesis), "카드 합성");
}

}  // namespace
