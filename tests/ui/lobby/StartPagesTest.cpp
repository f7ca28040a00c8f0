// The start-up pages of the launcher scene: the login page's paths against the
// account plugin's stand-in, the stand-in web-login service and the stand-in
// game server (a touch signs in; a full server is retried from the page; a
// duplicate login waits five seconds), the launcher's message box and the
// patch page's two modes.

#include <gmock/gmock.h>

#include "account/CommandTest.h"
#include "core/GLog.h"
#include "engine/Application.h"
#include "engine/WebRequest.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "net/GDuplicationWaitDialog.h"
#include "net/GNetConnetUrl.h"
#include "net/protocol/OperationCode.h"
#include "player/GUserDataMgr.h"
#include "startup/GLauncherGameMgr.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/WebLoginServer.h"
#include "ui/lobby/GUILogin.h"
#include "ui/lobby/GUILoginMessageBox.h"
#include "ui/lobby/GUIPatch.h"

namespace {

using Web = testsupport::WebLoginServer;

class StartPagesTest : public accounttest::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    MakeAdsBridge();
    GNetConnetUrl::QueryUrl = m_web.BaseUrl();
    // A web request is over when it is sent: the stand-in holds it before the
    // frame that sent it ends, so a count read after frames has every request
    // they made, none of them still on its way.
    engine::WebRequest::GetKnobs().runInline = true;
    // An active login page with its objects, as the launcher scene lays them out.
    engine::GameObject* page = engine::GameObject::Create("Login");
    GLauncherGameMgr::Get()->m_Login = page;
    m_loginPage.Reset(page->AddComponent<GUILogin>());
    m_touch = engine::GameObject::Create("TouchPlay", page->transform());
    m_message = engine::GameObject::Create("LoginMessage", page->transform());
    engine::GameObject* dialog = engine::GameObject::Create("DuplicationWaitDialog", page->transform());
    LoginPage().m_TouchPlay = m_touch;
    LoginPage().m_LoginMessage = m_message;
    LoginPage().m_DuplicationWaitDialog.Reset(dialog->AddComponent<GDuplicationWaitDialog>());
    LoginPage().Awake();  // made with its objects
  }
  void TearDown() override {
    GNetConnetUrl::QueryUrl = GNetConnetUrl::kDefaultQueryUrl;
    CommandTest::TearDown();
  }
  Web::Step GameServerAddress() {
    Web::AuthResult r;
    r.SessionKey = "session-1";
    r.Ip = m_game.address();
    r.Port = m_game.port();
    return Web::Reply(200, Web::AuthResultJson(r));
  }
  int GameLogins() const {
    int n = 0;
    for (const auto& f : m_game.Frames()) n += f.opCode == static_cast<int16_t>(OperationCode::LOGIN_AUTH);
    return n;
  }
  bool Dialog() const { return LoginPage().m_DuplicationWaitDialog->gameObject()->activeSelf(); }
  // "prompt", "signing in", "waiting": which of the page's objects shows.
  std::string Shows() {
    std::string s;
    if (m_touch->activeSelf()) s += "prompt ";
    if (m_message->activeSelf()) s += "signing-in ";
    if (LoginPage().m_DuplicationWaitDialog->gameObject()->activeSelf()) s += "waiting ";
    return s;
  }
  GUILogin& LoginPage() const { return *m_loginPage.Get(); }

  Web m_web;
  testsupport::StandInGameServer m_game;
  engine::GameObject* m_touch = nullptr;
  engine::GameObject* m_message = nullptr;
};

TEST_F(StartPagesTest, ATouchSignsInThroughThePlatformAndTheWebLoginToTheGameServer) {
  EXPECT_EQ(Shows(), "prompt ");
  m_web.Script({GameServerAddress()});
  LoginPage().OnLoginTouch();
  EXPECT_EQ(Shows(), "signing-in ");
  LoginPage().OnLoginTouch();  // a second touch while the chain runs does nothing
  EXPECT_EQ(ArgsOf("enterHub").size(), 1u);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return GameLogins() > 0; }));
  EXPECT_EQ(m_web.RequestCount(), 1u);
  EXPECT_NE(m_web.Requests()[0].body.find("\"100000000042\""), std::string::npos);
  EXPECT_EQ(GConnectStatus::Current().LoginID, "100000000042");
  EXPECT_FALSE(LoginPage().IsPlayTouch());
}

TEST_F(StartPagesTest, AFullServerIsAskedAboutAndTheLoginPageLogsInAgainWithTheStoredId) {
  m_web.Script({Web::Reply(200, R"({"ReturnCode":612})"), GameServerAddress()});
  LoginPage().OnLoginTouch();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !TopAlert().empty(); }));
  EXPECT_THAT(TopAlert(), ::testing::StartsWith("메세지 / "));
  EXPECT_EQ(GameLogins(), 0);
  PressOK();
  EXPECT_EQ(Shows(), "signing-in ");
  EXPECT_TRUE(GUserDataMgr::Get()->LoginWait);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return GameLogins() > 0; }));
  ASSERT_EQ(m_web.RequestCount(), 2u);
  EXPECT_NE(m_web.Requests()[1].body.find(R"("Id": "100000000042")"), std::string::npos);
  // Once connected, asking again changes only the page and sends nothing.
  LoginPage().OnGameServerLoginAgain();
  Step(3);
  EXPECT_EQ(m_web.RequestCount(), 2u);
}

TEST_F(StartPagesTest, ADuplicateLoginShowsTheWaitAndLogsInAgainAfterFiveSeconds) {
  m_web.Script({GameServerAddress()});
  GConnectStatus::Current().LoginID = "user-7";
  GLauncherGameMgr::Get()->DuplicationLogin();
  EXPECT_EQ(Shows(), "waiting ");
  Step(147);  // 4.9 s
  EXPECT_EQ(m_web.RequestCount(), 0u);
  Step(6);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return GameLogins() > 0; }));
  ASSERT_EQ(m_web.RequestCount(), 1u);
  EXPECT_NE(m_web.Requests()[0].body.find(R"("Id": "user-7")"), std::string::npos);
  // A refused sign-in later gives the touch back.
  GLauncherGameMgr::Get()->SetAllowedTouchEvent();
  EXPECT_EQ(Shows(), "prompt waiting ");
  EXPECT_TRUE(LoginPage().IsPlayTouch());
}

class StartPageWidgetsTest : public testsupport::EngineTest {};

TEST_F(StartPageWidgetsTest, TheMessageBoxShowsTheButtonsOfItsTypeAndAPressHidesItBeforeItsAction) {
  engine::GameObject* boxObject = engine::GameObject::Create("MessageBox");
  boxObject->SetActive(false);
  auto* box = boxObject->AddComponent<GUILoginMessageBox>();
  box->Notice.Reset(engine::GameObject::Create("Notice", boxObject->transform())->AddComponent<engine::Label>());
  box->Text.Reset(engine::GameObject::Create("Text", boxObject->transform())->AddComponent<engine::Label>());
  box->OnlyOKButton = engine::GameObject::Create("OnlyOK", boxObject->transform());
  box->OKButton = engine::GameObject::Create("OK", boxObject->transform());
  box->CancelButton = engine::GameObject::Create("Cancel", boxObject->transform());
  auto buttons = [&] {
    return std::string(box->OnlyOKButton->activeSelf() ? "onlyok " : "") + (box->OKButton->activeSelf() ? "ok " : "") +
           (box->CancelButton->activeSelf() ? "cancel" : "");
  };
  std::vector<std::string> ran;
  auto action = [&](const char* name) {
    return [&, name] { ran.push_back(std::string(name) + (boxObject->activeSelf() ? " shown" : " hidden")); };
  };
  box->Show(MessageBoxType::OK_Cancel, "알림", "text", action("ok"), action("cancel"));
  EXPECT_TRUE(boxObject->activeSelf());
  EXPECT_EQ(box->Notice->text(), "알림");
  EXPECT_EQ(buttons(), "ok cancel");
  box->Cancel();
  EXPECT_FALSE(boxObject->activeSelf());
  // A type outside the list keeps the buttons and actions of the last one.
  EnableLog();
  box->Show(static_cast<MessageBoxType>(7), "t", "v", action("other"), {});
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Error, "MessageBoxType Error"));
  EXPECT_EQ(buttons(), "ok cancel");
  box->OK();
  box->Show(MessageBoxType::Only_OK, "메세지", "v", action("only"), {});
  EXPECT_EQ(buttons(), "onlyok ");
  box->OnlyOK();
  box->Show(MessageBoxType::None, "t", "v", {}, {});
  EXPECT_EQ(buttons(), "");
  EXPECT_TRUE(boxObject->activeSelf());
  EXPECT_THAT(ran, ::testing::ElementsAre("cancel hidden", "ok hidden", "only hidden"));
}

TEST_F(StartPageWidgetsTest, ThePatchPageShowsProgressOnlyInItsDownloadStep) {
  engine::GameObject* pageObject = engine::GameObject::Create("Patch");
  pageObject->SetActive(false);
  pageObject->AddComponent<engine::Panel>();
  auto* page = pageObject->AddComponent<GUIPatch>();
  auto* count = engine::GameObject::Create("Count", pageObject->transform())->AddComponent<engine::Label>();
  engine::GameObject* barObject = engine::GameObject::Create("Bar", pageObject->transform());
  auto* bar = barObject->AddComponent<engine::Slider>();
  bar->foreground.Reset(engine::GameObject::Create("Fg", barObject->transform())->AddComponent<engine::Sprite>());
  bar->fullSize = 774;
  page->m_PatchCountLabel.Reset(count);
  page->m_PatchProcess.Reset(bar);
  bar->SetValue(0.5f);
  page->FadeIn(true);  // initialisation: bundles compared, nothing fetched
  EXPECT_EQ(bar->value(), 0.0f);
  EXPECT_FALSE(count->gameObject()->activeSelf());
  EXPECT_FALSE(barObject->activeSelf());
  count->SetText("before");
  page->SetPathFileName("effects.pack", false);
  EXPECT_EQ(count->text(), "before");
  page->FadeIn(false);
  EXPECT_TRUE(count->gameObject()->activeSelf());
  EXPECT_TRUE(barObject->activeSelf());
  EXPECT_EQ(page->Percent(), "");  // no frame has run yet
  Step();
  EXPECT_EQ(page->Percent(), "0.0");
  page->SetPathFileName("effects.pack", true);
  EXPECT_TRUE(page->IsInitialisationMode());
  EXPECT_FALSE(barObject->activeSelf());
}

}  // namespace
