// The web login against the stand-in web-login service and game server on
// loopback: the request as it goes out, a success that connects, each failure
// path, and the full-server flow.

#include <zlib.h>

#include <functional>

#include "WebLoginTestFixture.h"
#include "engine/Application.h"
#include "masterdata/tables/GUtil_ErrorMessage.h"
#include "support/FolderHttpServer.h"
#include "tutorial/GTutorialMgr.h"

using testsupport::StandInGameServer;
using testsupport::UnusedLoopbackPort;

namespace {

// Adds nothing to the shared fixture; its own name gives these tests a suite of their own. Each
// test gets a new object, so SetUp starts a fresh web service and points QueryUrl at it every
// time.
class WebLoginTest : public nettest::WebLoginTestBase {};

TEST_F(WebLoginTest, PostsTheLoginIdAsIndentedJsonAndConnectsToTheReturnedServerWithItsSessionKey) {
  EnableNetworkLog();
  StandInGameServer game;
  web->Script({Web::Reply(200, [&] {
    Web::AuthResult r;
    r.SessionKey = "sk-7Hq2";
    r.Port = game.port();
    r.FirstLogin = true;
    // The log feeds the tutorial checks at the end: 2 is listed and must read as complete, 3 is
    // not listed and must not.
    r.TutorialLog = {1000, 2};
    r.Crystal = 55;
    return Web::AuthResultJson(r);
  }())});

  WebLogin("user-1");
  EXPECT_EQ(GNetPlayMgr::Current()->gameObject()->GetName(), "NetPlayMgr");
  EXPECT_EQ(GNetPlayMgr::Current()->gameObject()->scene(), m_engine->scenes().DontDestroyOnLoadScene());
  // The connection opens, then its Connected status sends LOGIN_AUTH.
  ASSERT_TRUE(WaitForStatus(StatusCode::Connected));
  EXPECT_TRUE(game.WaitForConnections(1));

  auto requests = web->Requests();
  // Asserted rather than expected, because the lines below index requests[0] and must not run on
  // an empty list.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].path, "/api/auth/login");
  EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
  // The whole text is compared, so indentation and member order count. WebLogin sets only Id, yet
  // Country and Language still go out, as 0.
  EXPECT_EQ(requests[0].body, "{\n  \"Id\": \"user-1\",\n  \"Country\": 0,\n  \"Language\": 0\n}");

  ASSERT_TRUE(game.WaitForMessages(1));
  auto first = game.Messages().front();
  EXPECT_EQ(first.opCode, static_cast<int16_t>(OperationCode::LOGIN_AUTH));
  // The game server's body is compact JSON, with no space after the colon, unlike the indented web
  // request above. Search texts for the two have to differ in the same way.
  EXPECT_NE(first.body.find(R"("SessionKey":"sk-7Hq2")"), std::string::npos) << first.body;
  // The login road keeps the id it logged in with: the TCP login sends it.
  EXPECT_EQ(GConnectStatus::Current().LoginID, "user-1");
  EXPECT_NE(first.body.find(R"("Id":"user-1")"), std::string::npos) << first.body;
  EXPECT_TRUE(GUserDataMgr::Get()->FirstLogin);
  GTutorialMgr* tutorials = GTutorialMgr::Get();
  EXPECT_TRUE(tutorials->IsPlayedBattleTutorial());
  EXPECT_TRUE(tutorials->IsComplete(2));
  EXPECT_FALSE(tutorials->IsComplete(3));
  EXPECT_TRUE(Shown().empty());

  // The reply is logged, its session key never.
  EXPECT_TRUE(m_console->Contains("Send : " + web->BaseUrl() + "/login"));
  // The masked form shows that the reply did reach the log. Without this check the test for the
  // absent key would also pass if nothing had been logged.
  EXPECT_TRUE(m_console->Contains(R"("SessionKey":"***")"));
  EXPECT_TRUE(m_console->Contains("Protocol [login] Elapsed : "));
  EXPECT_FALSE(m_console->Contains("sk-7Hq2"));
}

TEST_F(WebLoginTest, EachFailureEndsInTheAlertOfItsCodeWhoseOkQuits) {
  EnableLog();
  struct Case {
    std::string name;
    // Runs after the loop has restored the defaults, so a case changes only what makes it fail.
    std::function<void()> arrange;
    int32_t code;             // the error code whose text the alert shows
    std::string consoleLine;  // "" for none
  };
  // The console and the alert can carry different codes: a reset logs 10054 but shows the text of
  // 10061, and a time-out logs 10060 but shows that of 10035. A refusal keeps its own code, 601,
  // whether it comes with status 403 or 200. Replies that cannot be read as a record, and an
  // address that is not http, end in 77777.
  const Case cases[] = {
      {"refused",
       [] { GNetConnetUrl::QueryUrl = GFormat::Format("http://127.0.0.1:{0}/api/auth", UnusedLoopbackPort()); },
       10061, "소켓 에러 Code: 10061"},
      {"reset", [this] { web->Script({Web::Reset()}); }, 10061, "소켓 에러 Code: 10054"},
      {"time-out",
       [this] {
         // The held reply must outlast the limit. With the usual 30 seconds the alert would come
         // too late for WaitForAlert, which gives up after 5 seconds.
         GNetPlayMgr::TimeoutSeconds = 0.3f;
         web->Script({Web::Hold(3000)});
       },
       10035, "소켓 에러 Code: 10060"},
      {"error record", [this] { web->Script({Web::Reply(403, Web::ErrorJson(601, "auth"))}); }, 601, ""},
      {"status without record", [this] { web->Script({Web::Reply(502, "<html>bad gateway</html>")}); }, 77777, ""},
      {"200 that is not a record", [this] { web->Script({Web::Reply(200, "<html>hello</html>")}); }, 77777, ""},
      {"200 with an empty body", [this] { web->Script({Web::Reply(200, "")}); }, 77777, ""},
      {"200 with a refusal code", [this] { web->Script({Web::Reply(200, R"({"ReturnCode":601})")}); }, 601, ""},
      {"an address that is not http", [] { GNetConnetUrl::QueryUrl = "ftp://127.0.0.1/api/auth"; }, 77777, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The address and the time limit are static and outlive a case: "refused" leaves a dead port
    // behind and "time-out" leaves 0.3 seconds. Both are restored before arrange, which may
    // override them.
    GNetConnetUrl::QueryUrl = web->BaseUrl();
    GNetPlayMgr::TimeoutSeconds = 30.0f;
    // Cleared so that a console line found below was written by this case and not by an earlier
    // one.
    m_console->Clear();
    c.arrange();
    // Set by hand so that the false expected below cannot be a value left over from the case
    // before.
    GUserDataMgr::Get()->LoginWait = true;
    WebLogin("user-1");
    ASSERT_TRUE(WaitForAlert());
    EXPECT_FALSE(GUserDataMgr::Get()->LoginWait);  // every failure ends the login wait
    engine::NativeDialogRecord alert = TopAlert();
    EXPECT_EQ(alert.title, "메세지");
    EXPECT_EQ(alert.text, GUtil::FindErrorMsg(c.code));
    EXPECT_EQ(alert.buttons, engine::NativeDialogButtons::One);
    EXPECT_EQ(alert.positiveLabel, "OK");
    if (!c.consoleLine.empty()) {
      EXPECT_TRUE(m_console->Contains(engine::LogLevel::Error, c.consoleLine));
    }
    EXPECT_FALSE(KavraEngine::Get()->IsConnected());
    // Only the first case starts with no quit requested by an earlier alert, so the change from
    // false to true is checked there.
    if (&c == &cases[0]) {
      EXPECT_FALSE(engine::Application::IsQuitRequested());
      ASSERT_TRUE(engine::NativeDialog::PressPositive());
      EXPECT_FALSE(engine::Application::IsQuitRequested());  // the answer arrives in the next frame
      Step();
      EXPECT_TRUE(engine::Application::IsQuitRequested());
    } else {
      // The alert has to be closed before the next case; otherwise WaitForAlert would return at
      // once and TopAlert would read the old one.
      ASSERT_TRUE(engine::NativeDialog::PressPositive());
    }
  }
  // The loop takes its expected text from FindErrorMsg itself, so a wrong lookup could go
  // unnoticed there. These literals pin one worded text and one that carries its code.
  EXPECT_EQ(GUtil::FindErrorMsg(10061), "서버 연결이 거부되었습니다.");
  EXPECT_EQ(GUtil::FindErrorMsg(77777), "System Error. ErrorCode[77777]");
}

TEST_F(WebLoginTest, AFullServerDisconnectsFirstThenOffersToLogInAgainOrToQuit) {
  StandInGameServer game;
  // The engine is connected before the web login, so that the disconnection on the refusal can be
  // observed.
  ConnectEngine(game);
  ASSERT_TRUE(KavraEngine::Get()->IsConnected());
  // The replies are used up in order: the first login is refused with 612, the retry after Yes
  // succeeds, and the last login is refused again so that No can be pressed.
  web->Script({Web::Reply(200, R"({"ReturnCode":612})"), Success(game, "sk-second"), Web::Reply(200, R"({"ReturnCode":612})")});

  WebLogin("user-1");
  ASSERT_TRUE(WaitForAlert());
  // Checked while the alert is still open and unanswered, which shows that the disconnection does
  // not wait for the player's choice.
  EXPECT_FALSE(KavraEngine::Get()->IsConnected());
  EXPECT_TRUE(game.WaitForClientClose());
  engine::NativeDialogRecord alert = TopAlert();
  EXPECT_EQ(alert.title, "메세지");
  EXPECT_EQ(alert.text, "서버 접속 인원이 가득 찼습니다.");
  EXPECT_EQ(alert.buttons, engine::NativeDialogButtons::Two);
  EXPECT_EQ(alert.positiveLabel, "Yes");
  EXPECT_EQ(alert.negativeLabel, "No");

  // Yes: the login page logs in again with the stored login id.
  ForgetStatus();
  ASSERT_TRUE(engine::NativeDialog::PressPositive());
  // ConnectEngine had already brought a connection up. ForgetStatus comes before the press so that
  // this wait is for the new connection and not met by the old one.
  ASSERT_TRUE(WaitForStatus(StatusCode::Connected));
  EXPECT_TRUE(game.WaitForConnections(2));
  ASSERT_EQ(web->RequestCount(), 2u);
  EXPECT_NE(web->Requests()[1].body.find(R"("Id": "user-1")"), std::string::npos);
  EXPECT_TRUE(GUserDataMgr::Get()->LoginWait);
  // Two, because the connection made by ConnectEngine sent its own LOGIN_AUTH. Waiting for the
  // second ensures that back() is the message with the new key.
  ASSERT_TRUE(game.WaitForMessages(static_cast<int16_t>(OperationCode::LOGIN_AUTH), 2));
  EXPECT_NE(game.Messages().back().body.find(R"("SessionKey":"sk-second")"), std::string::npos);

  // No: quits.
  WebLogin("user-1");
  ASSERT_TRUE(WaitForAlert());
  ASSERT_TRUE(engine::NativeDialog::PressNegative());
  Step();
  EXPECT_TRUE(engine::Application::IsQuitRequested());
  // The third request is the explicit WebLogin above; answering No sends no further one.
  EXPECT_EQ(web->RequestCount(), 3u);
}

// A request class that names no command.
struct NDNoCommand {
  int32_t Value = 0;
};
// Lists the members for Boost.Describe; the empty parentheses mean no base classes. It has to
// stand in the namespace of the struct, and a new field must be added here to be seen.
BOOST_DESCRIBE_STRUCT(NDNoCommand, (), (Value))

TEST_F(WebLoginTest, ARequestClassWithoutCommandIsNeverSentAndCallsNoCallback) {
  EnableLog();
  // Both callbacks set the same flag, so a call to either one fails the test.
  bool called = false;
  GNetPlayMgr::Get()->RequestCommand<NDNoCommand, NDAuthResult>(
      NDNoCommand{}, [&](const NDAuthResult&) { called = true; }, [&](const KavraError&) { called = true; });
  // Several frames, so that a request or callback put off to a later frame would still be noticed.
  Step(5);
  EXPECT_FALSE(called);
  EXPECT_EQ(web->RequestCount(), 0u);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Error, "Protocol command was not assigned."));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Error, "Command was not assgined."));
  EXPECT_EQ(GNetPlayMgr::GetCommand<NDAuth>(), "login");
  EXPECT_EQ(GNetPlayMgr::BuildUrl<NDAuth>(), web->BaseUrl() + "/login");
  EXPECT_EQ(GNetPlayMgr::BuildUrl<NDNoCommand>(), std::nullopt);
}

// Winsock's aborted (10053), reset (10054) and refused (10061) errors share one record, while a
// time-out (10060) becomes 10035. The unmapped 11001 falls to 77777 and keeps its number and name
// in the message.
TEST(WebLoginRecords, SocketFailuresMapToTheirErrorRecords) {
  struct Case {
    int32_t socketError;
    int32_t code;
    std::string message;
  };
  const Case cases[] = {
      {10053, 10061, "Connection Refused."}, {10054, 10061, "Connection Refused."},
      {10061, 10061, "Connection Refused."}, {10060, 10035, "Timed Out."},
      {11001, 77777, "Socket Error 11001 (HostNotFound)"},
  };
  for (const Case& c : cases) {
    KavraError e = GNetPlayMgr::SocketFailure(c.socketError);
    EXPECT_EQ(e.ErrorCode, c.code) << c.socketError;
    EXPECT_EQ(e.ErrorMsg, c.message) << c.socketError;
  }
}

TEST(WebLoginRecords, LoggedRepliesHaveTheirSecretsMasked) {
  // The field name matches in any letter case and at any depth. A null stays null, and the other
  // fields and their order are kept.
  EXPECT_EQ(GNetPlayMgr::RedactForLog(R"({"sessionKEY":"abc","Port":7,"Nested":[{"SessionKey":"x"}],"SessionKey":null})"),
            R"({"sessionKEY":"***","Port":7,"Nested":[{"SessionKey":"***"}],"SessionKey":null})");
  // Text that cannot be parsed has no fields to mask, so only its length is logged:
  // "SessionKey=abc" is 14 bytes.
  EXPECT_EQ(GNetPlayMgr::RedactForLog("SessionKey=abc"), "<14 bytes, not JSON>");
}

TEST(WebLoginRecords, TheRequestDigestAndTheGzipFormOfABody) {
  NDAuth auth;
  auth.Id = "u1";
  EXPECT_EQ(GNetPlayMgr::MakeHash(auth), "fc65ab1627998db1afa55a4bedadb8ad");  // MD5 of "u100"
  // HHSD is not part of the digested text, so setting it must leave the digest as it was.
  auth.HHSD = "ignored";
  EXPECT_EQ(GNetPlayMgr::MakeHash(auth), "fc65ab1627998db1afa55a4bedadb8ad");

  std::string text;
  for (int i = 0; i < 3000; ++i) text += GFormat::Format("{0},", i);  // beyond one chunk
  std::string packed = GNetPlayMgr::CompressString(text);
  // A gzip stream has at least a 10-byte header and an 8-byte trailer. The two bytes checked next
  // are the gzip signature.
  ASSERT_GE(packed.size(), 18u);
  EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1f);
  EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8b);
  z_stream z{};
  // 15 is the largest window; adding 16 makes zlib accept the gzip format only, so a plain zlib
  // stream would fail.
  ASSERT_EQ(inflateInit2(&z, 15 + 16), Z_OK);
  // Z_FINISH in a single call needs room for the whole output. The 16 spare bytes also let a
  // result that is too long show up in the comparison.
  std::string back(text.size() + 16, '\0');
  z.next_in = reinterpret_cast<Bytef*>(packed.data());
  z.avail_in = static_cast<uInt>(packed.size());
  z.next_out = reinterpret_cast<Bytef*>(back.data());
  z.avail_out = static_cast<uInt>(back.size());
  EXPECT_EQ(inflate(&z, Z_FINISH), Z_STREAM_END);
  back.resize(z.total_out);
  inflateEnd(&z);
  EXPECT_EQ(back, text);
}

}  // namespace
