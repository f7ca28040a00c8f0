// Signing in against the plugin stand-in as the login chain does: the account,
// its serial and code come from the stand-in's configuration file.

#include "account/AccountTest.h"
#include "account/DPErrorCode.h"

namespace {

using accounttest::AccountTest;

class DPAccountSignInTest : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    UsePlugin("signed_out.json");
  }
  const DPResult& Answer() {
    Step();
    EXPECT_FALSE(m_listener->results.empty());
    return m_listener->results.back();
  }
};

TEST_F(DPAccountSignInTest, EnteringThePlatformSignsInAndUserInfoCarriesTheConfiguredAccount) {
  DPAccount& account = Account();
  account.GetUserInfo(m_listener);
  const DPResult& refused = Answer();
  EXPECT_EQ(refused.errorCode, static_cast<int32_t>(DPErrorCode::CODE_NOT_FOUND_LOGIN_INFO));
  EXPECT_EQ(refused.ReadText({"errorText"}), "not signed in");
  EXPECT_EQ(account.GetLoginType(), DPLoginType::DPLoginTypeNotLogined);

  account.EnterHub(m_listener);
  EXPECT_EQ(Answer().requestTag, DPRequestTypeTag::DPRequestTypeEnterHub);
  account.GetUserInfo(m_listener);
  const DPResult& info = Answer();
  EXPECT_EQ(info.errorCode, 0);
  EXPECT_EQ(info.ReadText({"result", "dpsn"}), "200000000077");
  EXPECT_EQ(info.ReadText({"result", "dpaCode"}), "FBCODE-3Z");
  EXPECT_EQ(info.ReadInt({"result", "pushAgree"}), 0);
  EXPECT_EQ(account.GetLoginType(), DPLoginType::DPLoginTypeFaceBook);

  account.Logout(m_listener);
  EXPECT_EQ(Answer().requestTag, DPRequestTypeTag::DPRequestTypeLogout);
  account.GetUserInfo(m_listener);
  EXPECT_NE(Answer().errorCode, 0);
}

TEST_F(DPAccountSignInTest, SigningInAsAGuestAnswersWithTheGuestTag) {
  Account().Login(DPLoginType::DPLoginTypeGuest, m_listener);
  const DPResult& r = Answer();
  EXPECT_EQ(r.requestTag, DPRequestTypeTag::DPRequestTypeLoginWithGuest);
  EXPECT_EQ(r.ReadInt({"result", "loginType"}), 9999);
  EXPECT_EQ(Account().GetLoginType(), DPLoginType::DPLoginTypeGuest);
}

TEST_F(DPAccountSignInTest, ConfiguredFailuresComeBackWithTheirCodeAndText) {
  Account().RecoverUser(m_listener);
  const DPResult& r = Answer();
  EXPECT_EQ(r.requestTag, DPRequestTypeTag::DPRequestTypeRecoverUser);
  EXPECT_EQ(r.errorCode, static_cast<int32_t>(DPErrorCode::CODE_RECOVERY_USER_CANCELED));
  EXPECT_EQ(r.ToJsonText({"errorText"}), "\"recovery canceled\"");

  std::string error;
  ASSERT_TRUE(m_plugin->config().SetFromArgument("error.enterHub=5001", error)) << error;
  ASSERT_TRUE(m_plugin->config().SetFromArgument("silent=getUserInfo", error)) << error;
  Account().EnterHub(m_listener);
  EXPECT_EQ(Answer().errorCode, 5001);
  size_t before = m_listener->results.size();
  Account().GetUserInfo(m_listener);
  Step(3);
  EXPECT_EQ(m_listener->results.size(), before);
}

TEST_F(DPAccountSignInTest, ArgumentsThePluginCannotReadAreAnsweredAsInvalid) {
  DPAccount& account = Account();
  auto activity = engine::AndroidJavaClass(engine::AndroidJava::kPlayerClass)
                      .GetStatic<engine::AndroidJavaObject>("currentActivity");
  account.GetUserInfo(m_listener);  // registers Id2
  ASSERT_TRUE(account.GetAccount().Call("ExecuteMethod", {*activity, std::string("login"), std::string("[ \"9999\""),
                                                          std::string("Id2")}));
  Step();
  ASSERT_EQ(m_listener->results.size(), 2u);
  EXPECT_EQ(m_listener->results[1].errorCode, engine::AccountPluginStandIn::kInvalidArgs);
  EXPECT_FALSE(account.GetAccount().Call("ExecuteMethod", {std::string("login")}));
  EXPECT_NE(engine::AndroidJava::LastException().find("IllegalArgumentException"), std::string::npos);
}

TEST_F(DPAccountSignInTest, AnswersAreLoggedByTagAndCodeWithoutTheAccountsSerialOrCode) {
  EnableLog();
  Account().EnterHub(m_listener);
  Account().GetUserInfo(m_listener);
  Step();
  ASSERT_EQ(m_listener->results.size(), 2u);
  EXPECT_EQ(m_listener->results[1].ReadText({"result", "dpsn"}), "200000000077");
  EXPECT_TRUE(m_console->Contains("OnResult requestTag DPRequestTypeEnterHub errorCode 0"));
  EXPECT_TRUE(m_console->Contains("OnResult requestTag DPRequestTypeGetUserInfo errorCode 0"));
  for (const auto& line : m_console->lines()) {
    EXPECT_EQ(line.text.find("200000000077"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("FBCODE-3Z"), std::string::npos) << line.text;
  }
  EXPECT_EQ(m_listener->results[1].ToLogText(), "requestTag DPRequestTypeGetUserInfo errorCode 0");
}

}  // namespace
