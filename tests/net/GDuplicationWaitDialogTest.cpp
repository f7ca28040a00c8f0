// The duplicate-login wait of the login page: five seconds of game time, then
// a web login with the account's login id, unless the engine is connected.

#include "net/GDuplicationWaitDialog.h"

#include "WebLoginTestFixture.h"
#include "player/GUserDataMgr.h"

using testsupport::StandInGameServer;

namespace {

class GDuplicationWaitDialogTest : public nettest::WebLoginTestBase {
 protected:
  GDuplicationWaitDialog* MakeDialog() {
    return engine::GameObject::Create("DuplicationWait")->AddComponent<GDuplicationWaitDialog>();
  }
  // Frames of 1/30 s, `seconds` of game time in all.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 30.0f + 0.5f)); }
};

TEST_F(GDuplicationWaitDialogTest, AfterFiveSecondsItLogsInOverHttpAgainWithTheLoginId) {
  StandInGameServer game;
  web->Script({Success(game, "key-2")});
  GDuplicationWaitDialog* dialog = MakeDialog();
  dialog->StartWait();
  StepSeconds(4.9f);
  EXPECT_TRUE(dialog->IsWaiting());
  EXPECT_FALSE(GUserDataMgr::Get()->LoginWait);
  EXPECT_EQ(web->RequestCount(), 0u);
  StepSeconds(0.2f);
  EXPECT_FALSE(dialog->IsWaiting());
  EXPECT_TRUE(GUserDataMgr::Get()->LoginWait);
  ASSERT_TRUE(WaitForStatus(StatusCode::Connected));
  ASSERT_EQ(web->RequestCount(), 1u);
  EXPECT_NE(web->Requests()[0].body.find(R"("Id": "login-7")"), std::string::npos) << web->Requests()[0].body;
  ASSERT_TRUE(game.WaitForMessages(static_cast<int16_t>(OperationCode::LOGIN_AUTH), 1));
  EXPECT_NE(game.Messages().back().body.find(R"("SessionKey":"key-2")"), std::string::npos);
  // Once: the wait is over.
  StepSeconds(5.5f);
  EXPECT_EQ(web->RequestCount(), 1u);
}

TEST_F(GDuplicationWaitDialogTest, WhenTheEngineIsConnectedAgainByThenNothingHappens) {
  StandInGameServer game;
  ConnectEngine(game);
  GDuplicationWaitDialog* dialog = MakeDialog();
  dialog->StartWait();
  StepSeconds(5.2f);
  EXPECT_FALSE(dialog->IsWaiting());
  EXPECT_EQ(web->RequestCount(), 0u);
  EXPECT_FALSE(GUserDataMgr::Get()->LoginWait);
  EXPECT_TRUE(KavraEngine::Get()->IsConnected());
}

}  // namespace
