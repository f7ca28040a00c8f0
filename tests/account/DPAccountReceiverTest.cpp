// The receiver's side of the protocol: splitting "JSON$callId", the listener
// table, the listener types, and messages that are malformed.

#include <any>
#include <climits>
#include <optional>

#include "account/AccountTest.h"
#include "engine/GameObject.h"
#include "engine/Messages.h"

namespace {

using accounttest::AccountTest;
using accounttest::RecordingListener;

// A listener of results only: answers needing another interface skip it.
struct ResultsOnly : IDPListener {
  std::vector<DPResult> results;
  void OnResult(const DPResult& r) override { results.push_back(r); }
};

// A component that listens: held weakly by the table.
class ListeningComponent : public engine::Behaviour, public IDPListener {
 public:
  int answers = 0;
  void OnResult(const DPResult&) override { ++answers; }
};

class DPAccountReceiverTest : public AccountTest {
 protected:
  void Register(const std::string& callId, DPListenerHandle<IDPListenerType> listener) {
    Receiver().setListener({std::any(std::move(listener)), std::any(callId)});
  }
};

TEST_F(DPAccountReceiverTest, AnAnswerReachesTheListenerOfItsCallIdEveryTimeItComes) {
  Account();
  Register("Id7", m_listener);
  SendFromPlugin("OnResult", R"({"requestTag":5,"errorCode":0,"errorText":"a$b"}$Id7)");
  SendFromPlugin("OnResult", R"({"requestTag":5,"errorCode":0,"errorText":"a$b"}$Id7)");
  Step();
  ASSERT_EQ(m_listener->results.size(), 2u);
  EXPECT_EQ(m_listener->results[0].requestTag, DPRequestTypeTag::DPRequestTypeGetUserInfo);
  EXPECT_EQ(m_listener->results[0].errorCode, 0);
  EXPECT_EQ(m_listener->results[0].ReadText({"errorText"}), "a$b");  // split at the last "$"
  EXPECT_EQ(Receiver().dpaListenerTable.size(), 1u);
}

TEST_F(DPAccountReceiverTest, TagsAndCodesAreReadLooselyAndUnknownTagsKeepTheirNumber) {
  Account();
  Register("Id3", m_listener);
  for (const char* json : {R"({"requestTag":4242,"errorCode":-9})", R"({"requestTag":"38","errorCode":"92000"})",
                           R"({"result":{}})", R"({"requestTag":9.0,"errorCode":"x"})", "[1,2]"})
    SendFromPlugin("OnResult", std::string(json) + "$Id3");
  Step();
  ASSERT_EQ(m_listener->results.size(), 5u);
  auto tag = [&](size_t i) { return static_cast<int>(m_listener->results[i].requestTag); };
  EXPECT_EQ(tag(0), 4242);
  EXPECT_EQ(m_listener->results[0].errorCode, -9);
  EXPECT_EQ(tag(1), 38);
  EXPECT_EQ(m_listener->results[1].errorCode, 92000);
  EXPECT_EQ(tag(2), 0);  // missing: 0, so an answer without a code counts as success
  EXPECT_EQ(m_listener->results[2].errorCode, 0);
  EXPECT_EQ(tag(3), 9);
  EXPECT_EQ(m_listener->results[3].errorCode, 0);
  EXPECT_EQ(m_listener->results[4].errorCode, 0);
}

TEST_F(DPAccountReceiverTest, AnswersNobodyWaitsForOrThatTheListenerCannotTakeAreDroppedSilently) {
  EnableLog();
  Account();
  auto results = std::make_shared<ResultsOnly>();
  Register("Id2", results);
  Register("Id3", nullptr);
  Register("Id4", m_listener);
  SendFromPlugin("OnResult", R"({"requestTag":5}$Id99)");          // never issued
  SendFromPlugin("OnResult", R"({"requestTag":5}$Id3)");           // registered without a listener
  SendFromPlugin("OnBannerDismiss", "$Id2");                        // not a banner listener
  SendFromPlugin("OnActionPerformedResult", "not json at all$Id2");  // looked up first: no plate listener
  SendFromPlugin("OnClose", R"({"screenName":"banner"}$Id4)");      // only the notice closes reach it
  Step();
  EXPECT_TRUE(results->results.empty());
  EXPECT_TRUE(m_listener->events.empty());
  EXPECT_EQ(m_console->Count(engine::LogLevel::Warning), 0u);
}

TEST_F(DPAccountReceiverTest, MessagesWhosePayloadIsIgnoredMayComeWithoutADollar) {
  Account();
  Register("Id5", m_listener);
  SendFromPlugin("OnBannerDismiss", "Id5");
  SendFromPlugin("OnEndingBannerDismiss", "whatever$Id5");
  SendFromPlugin("OnEndingBannerExit", "Id5");
  Step();
  EXPECT_EQ(m_listener->events,
            (std::vector<std::string>{"OnBannerDismiss", "OnEndingBannerDismiss", "OnEndingBannerExit"}));
}

TEST_F(DPAccountReceiverTest, MalformedMessagesAreDroppedWithAWarningAndTheFrameGoesOn) {
  EnableLog();
  Account();
  Register("Id7", m_listener);
  Account().pushInit(m_listener, m_listener, false, "123456789012");
  Step();  // the stand-in's registration result
  m_listener->events.clear();
  m_listener->gcmCodes.clear();
  struct Case {
    const char* method;
    const char* message;
    const char* warning;
  };
  const Case cases[] = {
      {"OnResult", R"({"requestTag":5})", "OnResult: message dropped: no call id"},
      {"OnResult", "{not json$Id7", "OnResult: message dropped: the answer is not JSON"},
      {"OnGameServiceClose", "", "OnGameServiceClose: message dropped: no call id"},
      {"OnClose", "notice$Id7", "OnClose: message dropped: the answer is not JSON"},
      {"OnBannerClick", "landing", "OnBannerClick: message dropped: no call id"},
      {"OnBannerFailed", "{$Id7", "OnBannerFailed: message dropped: the answer is not JSON"},
      {"OnEndingBannerClick", "landing", "OnEndingBannerClick: message dropped: no call id"},
      {"OnEndingBannerFailed", "]$Id7", "OnEndingBannerFailed: message dropped: the answer is not JSON"},
      {"OnActionPerformedResult", "{", "OnActionPerformedResult: message dropped: no call id"},
      {"OnActionPerformedResult", "{$Id7", "OnActionPerformedResult: message dropped: the answer is not JSON"},
      {"OnRequestPermissionsResult", "{$Id7", "OnRequestPermissionsResult: message dropped: the answer is not JSON"},
      {"OnReceiveNotification", "hello", "OnReceiveNotification: message dropped: the notification is not JSON"},
      {"OnGCMResult", "12a", "OnGCMResult: message dropped: the result is not a decimal integer"},
      {"OnGCMResult", "99999999999", "OnGCMResult: message dropped: the result is not a decimal integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.message);
    m_console->Clear();
    SendFromPlugin(c.method, c.message);
    Step();
    EXPECT_TRUE(m_listener->events.empty());
    EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, c.warning));
    EXPECT_EQ(m_console->Count(engine::LogLevel::Error), 0u);
  }
  // An argument that is not a text at all.
  m_console->Clear();
  engine::SendMessage(Account().gameObject(), "OnResult", std::any(42));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "SendMessage OnResult: the argument does not fit"));
  EXPECT_EQ(Receiver().dpaListenerTable.size(), 1u);

  // The receiver still works afterwards.
  SendFromPlugin("OnResult", R"({"requestTag":5}$Id7)");
  SendFromPlugin("OnGCMResult", " 7 ");
  Step();
  EXPECT_EQ(m_listener->events, (std::vector<std::string>{"OnResult", "OnGCMResult"}));
  EXPECT_EQ(m_listener->gcmCodes, std::vector<int32_t>{7});
}

TEST_F(DPAccountReceiverTest, AMethodItDoesNotHaveIsReportedAsHavingNoReceiver) {
  EnableLog();
  Account();
  Register("Id7", m_listener);
  for (const char* method : {"OnResults", "onResult", "OnResult ", "", "Update"}) {
    SCOPED_TRACE(method);
    m_console->Clear();
    EXPECT_FALSE(engine::SendMessage(Account().gameObject(), method, std::any(std::string(R"({}$Id7)"))));
    EXPECT_TRUE(m_console->Contains(engine::LogLevel::Error, "has no receiver"));
  }
  EXPECT_TRUE(engine::SendMessage(Account().gameObject(), "OnResult", std::any(std::string(R"({}$Id7)"))));
  EXPECT_EQ(m_listener->events, std::vector<std::string>{"OnResult"});
}

TEST_F(DPAccountReceiverTest, ACallIdRegisteredAgainKeepsItsFirstListenerWithAWarning) {
  EnableLog();
  Account();
  auto second = std::make_shared<RecordingListener>();
  Register("Id7", m_listener);
  m_console->Clear();
  Register("Id7", second);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Id7 is already registered"));
  SendFromPlugin("OnResult", R"({"requestTag":5}$Id7)");
  Step();
  EXPECT_EQ(m_listener->events, std::vector<std::string>{"OnResult"});
  EXPECT_TRUE(second->events.empty());
  EXPECT_EQ(Receiver().dpaListenerTable.size(), 1u);
}

TEST_F(DPAccountReceiverTest, ARegistrationResultIsADecimalIntegerWithAnOptionalSign) {
  EnableLog();
  Account();
  Account().pushInit(m_listener, m_listener, false, "123456789012");
  Step();  // the stand-in's registration result
  struct Case {
    const char* message;
    std::optional<int32_t> code;  // none: dropped
  };
  const Case cases[] = {
      {"+7", 7},           {"-7", -7},        {"\t+42 ", 42},   {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
      {"+-7", std::nullopt}, {"++7", std::nullopt}, {"+", std::nullopt}, {"7 7", std::nullopt},  {"0x10", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    m_listener->gcmCodes.clear();
    m_console->Clear();
    SendFromPlugin("OnGCMResult", c.message);
    Step();
    if (c.code) {
      EXPECT_EQ(m_listener->gcmCodes, std::vector<int32_t>{*c.code});
    } else {
      EXPECT_TRUE(m_listener->gcmCodes.empty());
      EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "the result is not a decimal integer"));
    }
  }
}

TEST_F(DPAccountReceiverTest, ARegistrationResultWithoutAListenerIsIgnored) {
  EnableLog();
  Account();
  SendFromPlugin("OnGCMResult", "not a number");
  Step();
  EXPECT_EQ(m_console->Count(engine::LogLevel::Warning), 0u);
}

TEST_F(DPAccountReceiverTest, AnswersToADestroyedComponentAreDropped) {
  auto* go = engine::GameObject::Create("Listener");
  auto* component = go->AddComponent<ListeningComponent>();
  Account().GetUserInfo(component);
  Account().GetUserInfo(component);
  Step();
  EXPECT_EQ(component->answers, 2);
  Account().GetUserInfo(component);
  engine::Object::DestroyImmediate(go);
  Step();  // the answer arrives for a listener that is gone: nothing happens
  EXPECT_EQ(Receiver().dpaListenerTable.size(), 3u);
}

}  // namespace
