#include "engine/android/AccountPluginConfig.h"

#include "engine/File.h"
#include "support/EngineTest.h"

namespace {

using engine::AccountPluginConfig;

TEST(AccountPluginConfigTest, AFileSetsTheAccountTheDeviceAndTheFailures) {
  std::string error;
  auto c = AccountPluginConfig::FromJson(R"({
    "signedIn": true, "loginType": 9999, "serial": "000123", "accountCode": "AC", "pushAgree": 1,
    "country": 7, "locale": 9, "serverCountry": 86, "uuid": "u", "adId": "ad", "gamePlatformEnabled": true,
    "gcmResult": 3, "permissionsGranted": true, "bannerLanding": "land", "endingBanner": "dismiss",
    "errors": {"enterHub": 5001, "login": {"errorCode": 10006, "errorText": "canceled"}},
    "silent": ["showPlate"], "plateActions": [{"requestTag": 7600}]
  })", error);
  ASSERT_TRUE(c) << error;
  EXPECT_TRUE(c->signedIn);
  EXPECT_EQ(c->loginType, 9999);
  EXPECT_EQ(c->serial, "000123");
  EXPECT_EQ(c->accountCode, "AC");
  EXPECT_EQ(c->serverCountry, 86);
  EXPECT_EQ(c->gcmResult, 3);
  EXPECT_EQ(c->bannerLanding, "land");
  EXPECT_EQ(c->endingBanner, "dismiss");
  ASSERT_NE(c->FailureOf("enterHub"), nullptr);
  EXPECT_EQ(c->FailureOf("enterHub")->errorCode, 5001);
  EXPECT_EQ(c->FailureOf("login")->errorText, "canceled");
  EXPECT_EQ(c->FailureOf("logout"), nullptr);
  EXPECT_EQ(c->silent.count("showPlate"), 1u);
  EXPECT_EQ(c->plateActions, std::vector<std::string>{R"({"requestTag":7600})"});
}

TEST(AccountPluginConfigTest, CommandLineSettingsAreKeyValuePairs) {
  AccountPluginConfig c;
  std::string error;
  for (const char* arg : {"serial=0042", "signedIn=true", "loginType=101", "error.getUserInfo=5002",
                          "errorText.getUserInfo=auth", "silent=enterHub", "plateAction={\"requestTag\":7500}"})
    ASSERT_TRUE(c.SetFromArgument(arg, error)) << arg << ": " << error;
  EXPECT_EQ(c.serial, "0042");  // texts stay texts
  EXPECT_TRUE(c.signedIn);
  EXPECT_EQ(c.loginType, 101);
  EXPECT_EQ(c.FailureOf("getUserInfo")->errorCode, 5002);
  EXPECT_EQ(c.FailureOf("getUserInfo")->errorText, "auth");
  EXPECT_EQ(c.silent.count("enterHub"), 1u);
  EXPECT_EQ(c.plateActions.size(), 1u);
}

TEST(AccountPluginConfigTest, BadSettingsAreRefusedWithAReasonAndChangeNothing) {
  struct Case {
    const char* input;
    const char* reason;
  };
  const Case arguments[] = {
      {"serial", "is not key=value"},
      {"=1", "is not key=value"},
      {"loginType=guest", "needs an integer"},
      {"signedIn=maybe", "needs true or false"},
      {"color=red", "unknown account plugin setting color"},
      {"endingBanner=click", "needs \"exit\" or \"dismiss\""},
      {"plateAction=[1]", "needs a JSON object"},
      {"error.login=x", "needs an integer"},
  };
  for (const Case& c : arguments) {
    AccountPluginConfig config;
    std::string error;
    EXPECT_FALSE(config.SetFromArgument(c.input, error)) << c.input;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.input << ": " << error;
  }

  const Case files[] = {
      {"not json", "not a JSON object"},
      {"[1, 2]", "not a JSON object"},
      {R"({"serial": "a", "loginType": "x"})", "needs an integer"},
      {R"({"errors": {"login": {"errorText": "t"}}})", "errors.login needs an errorCode"},
      {R"({"errors": {"login": [1]}})", "errors.login needs a code or an object"},
      {R"({"silent": [{"a": 1}]})", "needs a method name"},
      {R"({"serial": {"nested": 1}})", "needs a plain value"},
  };
  for (const Case& c : files) {
    AccountPluginConfig config;
    config.serial = "kept";
    std::string error;
    EXPECT_FALSE(config.ApplyJson(c.input, error)) << c.input;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.input << ": " << error;
    EXPECT_EQ(config.serial, "kept") << c.input;
  }
}

TEST(AccountPluginConfigTest, AMissingFileIsAnErrorNamingThePath) {
  testsupport::TempDir dir;
  std::string error;
  EXPECT_FALSE(AccountPluginConfig::LoadFile(dir.File("none.json"), error));
  EXPECT_NE(error.find(dir.File("none.json")), std::string::npos);
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(dir.File("bad.json"), "{\"serial\": 1"));
  EXPECT_FALSE(AccountPluginConfig::LoadFile(dir.File("bad.json"), error));
  EXPECT_NE(error.find("bad.json"), std::string::npos);
}

}  // namespace
