// The vocabulary shared with the account plugin: the values are a contract.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "account/DPAccount.h"
#include "account/DPCountry.h"
#include "account/DPErrorCode.h"
#include "account/DPFBAppEventName.h"
#include "account/DPFBAppEventParameterName.h"
#include "account/DPLeaderboardVariant.h"
#include "account/DPLocale.h"
#include "account/DPLoginType.h"
#include "account/DPPlateActionType.h"
#include "account/DPPushAgreementType.h"
#include "account/DPRequestTypeTag.h"
#include "account/DPSnsType.h"
#include "account/HubVersion.h"
#include "account/Permission.h"

namespace {

// Makes the cast explicit, since an enum class does not convert to int by itself. A failed check
// then prints two plain numbers.
template <class E>
int V(E e) {
  return static_cast<int>(e);
}

// Each list macro applies the macro it is given to every entry. With DP_COUNT an entry becomes +1,
// so a list of three entries would read 0 +1 +1 +1, and the compiler works out the length as 3.
#define DP_COUNT(name, value) +1
constexpr int kRequestTags = 0 DP_REQUEST_TYPE_TAGS(DP_COUNT);
// The error list takes two macros because it has two kinds of entry. Passing DP_COUNT for both
// counts them together.
constexpr int kErrorCodes = 0 DP_ERROR_CODES(DP_COUNT, DP_COUNT);
constexpr int kCountries = 0 DP_COUNTRIES(DP_COUNT);
constexpr int kLocales = 0 DP_LOCALES(DP_COUNT);
#undef DP_COUNT

TEST(DPEnumerationsTest, RequestTagsHaveTheirPluginNumbers) {
  using T = DPRequestTypeTag;
  // The table below holds only a sample of the tags. The count catches an entry that was added or
  // removed without touching a sampled one.
  EXPECT_EQ(kRequestTags, 100);
  const std::pair<T, int> values[] = {
      {T::DPRequestTypeLoginWithDL, 0},      {T::DPRequestTypeLogout, 3},
      {T::DPRequestTypeUnregisterSVC, 4},    {T::DPRequestTypeGetUserInfo, 5},
      {T::DPRequestTypeGetFriends, 13},      {T::DPRequestTypePutCouponPin, 17},
      {T::DPRequestTypeRecoverUser, 20},     {T::DPRequestTypeGameServiceScreen, 30},
      {T::DPRequestTypeGetCountry, 32},      {T::DPRequestTypeEnterHub, 38},
      {T::DPRequestTypeOnPush, 39},          {T::DPRequestTypeOffPush, 40},
      {T::DPRequestTypeGetPromotion, 49},    {T::DPRequestTypeShowPromotion, 50},
      {T::DPRequestTypeGetAdId, 53},         {T::DPRequestTypeSNSConnect, 7000},
      {T::DPRequestTypeSNSConnectWithGPlus, 7003}, {T::DPRequestTypeGetSnsConnectionStatus, 7200},
      {T::DPRequestTypeDataBackup, 7500},    {T::DPRequestTypePlateButtonClick, 7600},
      {T::LoadAchievementData, 8002},        {T::LogoutGamePlatform, 8012},
      {T::DPRequestTypeLogin, 9000},         {T::DPRequestTypeLoginWithDLNet, 9987},
      {T::DPRequestTypeLoginWithEmail, 9993}, {T::DPRequestTypeLoginWithNaverChannel, 9995},
      {T::DPRequestTypeLoginWithGuest, 9999}, {T::DPRequestTypeGetLoginType, 10000},
  };
  for (auto [tag, value] : values) EXPECT_EQ(V(tag), value) << ToString(tag);
  // Gaps: nothing between 53 and 7000, no 9990 or 9994.
  for (int gap : {54, 6999, 9990, 9994}) EXPECT_EQ(ToString(static_cast<T>(gap)), std::to_string(gap));
  // A known tag is written as its name and an unknown one as its decimal number, so a tag that
  // only a newer plugin knows can still be read in a log.
  EXPECT_EQ(ToString(T::DPRequestTypeRecoverUser), "DPRequestTypeRecoverUser");
  EXPECT_EQ(ToString(static_cast<T>(4242)), "4242");
}

TEST(DPEnumerationsTest, ErrorCodesHaveTheirPluginNumbers) {
  using E = DPErrorCode;
  EXPECT_EQ(kErrorCodes, 91);
  // Two entries share 90801 on purpose. An enum may give one value two names, but a switch with
  // both as cases would not compile.
  const std::pair<E, int> values[] = {
      {E::Success, 0},
      {E::CODE_USING_DPSN_USER_NEED_RESOLVE, 1202},
      {E::CODE_WITHDRAWAL_PROCESSING_BY_THE_USER, 1301},
      {E::CODE_NEED_AUTH, 2012},
      {E::CODE_INVALID_ARGS, 10005},
      {E::CODE_SETTLEMENT_FUND_USER_CANCELED, 10102},
      {E::CODE_SETTLEMENT_FUND_DISAGREE, 10103},
      {E::CODE_NOT_FOUND_LOGIN_INFO, 90015},
      {E::CODE_FBGRAPHAPI_FAIL, 90502},
      {E::CODE_DAUMCHN_TOKEN_EXPIRED, 90707},
      {E::CODE_GGAME_LOAD_ACHEIVE_FAIL, 90801},
      {E::CODE_TWITTER_AUTH_FAIL, 90801},
      {E::CODE_SNS_DONT_CONNECT_WITH_GUEST, 91005},
      {E::CODE_PERMISSION_DENIED, 92000},
      {E::CODE_PROMOTION_DATA_EMPTY, 95001},
      {E::CODE_SAVE_TERMS_OF_AGREE_FAIL, 99001},
      {E::CODE_SNS_POST_FAILED, 90909090},
  };
  for (auto [code, value] : values) EXPECT_EQ(V(code), value) << ToString(code);
  // The name is looked up by value, and 90801 belongs to two names. The GGAME one is the answer,
  // even when the code was written as CODE_TWITTER_AUTH_FAIL.
  EXPECT_EQ(ToString(E::CODE_TWITTER_AUTH_FAIL), "CODE_GGAME_LOAD_ACHEIVE_FAIL");
  // EnumName returns an empty text for a value without a name, whereas ToString falls back to the
  // number. Callers that need to tell known from unknown codes have to use EnumName.
  EXPECT_EQ(EnumName(static_cast<E>(5001)), "");  // an auth-crash code the plugin sends, without a name
}

TEST(DPEnumerationsTest, LoginSnsPushAndPlateValues) {
  using L = DPLoginType;
  // -1 and 0 are different states: 0 is also what GetLoginType() returns when there is no plugin
  // to ask, so it must not be read as a finished sign-in.
  const std::pair<L, int> logins[] = {
      {L::DPLoginTypeNotLogined, -1}, {L::DPLoginTypeDefault, 0},   {L::DPLoginTypeDLCom, 1},
      {L::DPLoginTypeNaverChannel, 3}, {L::DPLoginTypeEmail, 4},    {L::DPLoginTypeFaceBook, 101},
      {L::DPLoginTypeTwitter, 102},    {L::DPLoginTypeGooglePlus, 103}, {L::DPLoginTypeNaver, 104},
      {L::DPLoginTypeGuest, 9999},
  };
  for (auto [type, value] : logins) EXPECT_EQ(V(type), value) << ToString(type);
  EXPECT_EQ(ToString(static_cast<L>(2)), "2");  // no login type 2

  // These three repeat the login type numbers 101 to 103 of the same networks, so a change to one
  // enum has to be made in the other as well.
  EXPECT_EQ(V(DPSnsType::DPSnsTypeFaceBook), 101);
  EXPECT_EQ(V(DPSnsType::DPSnsTypeTwitter), 102);
  EXPECT_EQ(V(DPSnsType::DPSnsTypeGooglePlus), 103);
  EXPECT_EQ(V(DPPushAgreementType::PushDisagree), 0);
  EXPECT_EQ(V(DPPushAgreementType::PushAgree), 1);
  // 7500 and 7600 are also the request tags DPRequestTypeDataBackup and
  // DPRequestTypePlateButtonClick, so the two enums have to stay in step.
  EXPECT_EQ(V(DPPlateActionType::DPPlateActionTypeDataBackup), 7500);
  EXPECT_EQ(V(DPPlateActionType::DPPlateActionTypeDataRestore), 7501);
  EXPECT_EQ(V(DPPlateActionType::DPPlateActionTypeMeta), 7600);
  // Compared without V, as these are plain integers. Time spans and collections both start at 0,
  // so the compiler does not notice when one is passed in place of the other.
  EXPECT_EQ(DPLeaderboardVariant::TIME_SPAN_DAILY, 0);
  EXPECT_EQ(DPLeaderboardVariant::TIME_SPAN_WEEKLY, 1);
  EXPECT_EQ(DPLeaderboardVariant::TIME_SPAN_ALL_TIME, 2);
  EXPECT_EQ(DPLeaderboardVariant::COLLECTION_PUBLIC, 0);
  EXPECT_EQ(DPLeaderboardVariant::COLLECTION_SOCIAL, 1);
}

TEST(DPEnumerationsTest, CountriesAndLocalesAreNumberedFromZeroAfterETC) {
  // ETC sits at -1, so 118 entries without a gap end at 116, the number of UnitedArabEmirates
  // checked below. A country inserted in the middle would shift all the numbers after it, and
  // stored country numbers would then mean another country.
  EXPECT_EQ(kCountries, 118);
  EXPECT_EQ(V(DPCountry::ETC), -1);
  EXPECT_EQ(V(DPCountry::Australia), 0);
  EXPECT_EQ(V(DPCountry::Korea), 7);
  EXPECT_EQ(V(DPCountry::UK), 46);
  EXPECT_EQ(V(DPCountry::UnitedStates), 86);
  EXPECT_EQ(V(DPCountry::UnitedArabEmirates), 116);
  EXPECT_EQ(ToString(DPCountry::Korea), "Korea");

  // Same scheme as the countries: 154 entries starting at -1 end at 152.
  EXPECT_EQ(kLocales, 154);
  EXPECT_EQ(V(DPLocale::ETC), -1);
  EXPECT_EQ(V(DPLocale::EN_AU), 0);
  EXPECT_EQ(V(DPLocale::KO_KR), 9);
  EXPECT_EQ(V(DPLocale::EN_US), 114);
  EXPECT_EQ(V(DPLocale::AR_AE), 152);
  EXPECT_EQ(ToString(DPLocale::EN_US), "EN_US");
  // 153 is the first number past the end, so it has no name and comes out as digits.
  EXPECT_EQ(ToString(static_cast<DPLocale>(153)), "153");
}

// The name look-ups depend on the entries standing in ascending order of value. An entry added in
// the wrong place could be missed, and its value would then print as a number. The empty braces
// only choose the overload for the enum; their value 0 plays no part.
TEST(DPEnumerationsTest, NameTablesAreAscendingForTheirLookups) {
  EXPECT_TRUE(enumnames::IsAscending(EnumNameEntries(DPRequestTypeTag{})));
  EXPECT_TRUE(enumnames::IsAscending(EnumNameEntries(DPErrorCode{})));
  EXPECT_TRUE(enumnames::IsAscending(EnumNameEntries(DPLoginType{})));
  EXPECT_TRUE(enumnames::IsAscending(EnumNameEntries(DPCountry{})));
  EXPECT_TRUE(enumnames::IsAscending(EnumNameEntries(DPLocale{})));
}

TEST(DPEnumerationsTest, TextConstants) {
  // EXPECT_STREQ compares the characters. EXPECT_EQ on two char pointers would compare addresses.
  EXPECT_STREQ(Permission::READ_PHONE_STATE, "android.permission.READ_PHONE_STATE");
  EXPECT_STREQ(Permission::WRITE_EXTERNAL_STORAGE, "android.permission.WRITE_EXTERNAL_STORAGE");
  // The camera text names a permission group and the voicemail one has another prefix, so the
  // texts cannot be built from the constant names and have to be kept one by one.
  EXPECT_STREQ(Permission::CAMERA, "android.permission-group.CAMERA");
  EXPECT_STREQ(Permission::ADD_VOICEMAIL, "com.android.voicemail.permission.ADD_VOICEMAIL");
  // 0 for granted and -1 for denied are the values Android's own PackageManager uses.
  EXPECT_EQ(Permission::PERMISSION_GRANTED, 0);
  EXPECT_EQ(Permission::PERMISSION_DENIED, -1);
  EXPECT_STREQ(HubVersion::VERSION, "1.1.11");
  EXPECT_STREQ(DPFBAppEventName::CompletedTutorial, "fb_mobile_tutorial_completion");
  EXPECT_STREQ(DPFBAppEventName::ViewedContent, "fb_mobile_content_view");
  EXPECT_STREQ(DPFBAppEventParameterName::ContentID, "fb_content_id");
  EXPECT_STREQ(DPFBAppEventParameterName::Success, "fb_success");
  EXPECT_EQ(DPAccount::FRIEND_FILTER_TYPE_FRIENDS, "friends");
  EXPECT_EQ(DPAccount::FRIEND_FILTER_TYPE_INVITES, "invites");
  EXPECT_EQ(DPAccount::FRIEND_FILTER_TYPE_ALL, "");
  EXPECT_EQ(DPAccount::LOCAL_PUSH_TYPE_ON, 0);
  EXPECT_EQ(DPAccount::LOCAL_PUSH_TYPE_AFTER, 1);
  EXPECT_EQ(DPAccount::LOCAL_PUSH_TYPE_NOW, 2);
  EXPECT_FALSE(DPAccount::isDebug);
}

}  // namespace
