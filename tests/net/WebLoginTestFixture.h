#pragma once
// Fixture of the web-login and reconnection tests: the network engine with test
// handlers, the stand-in game server and web-login service on loopback, the
// texts of the error codes; the tutorial manager takes the login's tutorial log.

#include <string>
#include <vector>

#include "KavraEngineTest.h"
#include "net/GTCPSender.h"
#include "net/protocol/records/AuthMessages.h"
#include "player/GUserDataMgr.h"
#include "support/MasterData.h"
#include "support/WebLoginServer.h"

namespace nettest {

class WebLoginTestBase : public KavraEngineTest {
 protected:
  using Web = testsupport::WebLoginServer;

  void SetUp() override {
    KavraEngineTest::SetUp();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/session_texts.sql"});
    web = std::make_unique<Web>();
    GNetConnetUrl::QueryUrl = web->BaseUrl();
  }
  void TearDown() override {
    web.reset();
    KavraEngineTest::TearDown();
  }

  // A success reply pointing at `server`.
  static Web::Step Success(const testsupport::StandInGameServer& server, const std::string& key) {
    Web::AuthResult r;
    r.SessionKey = key;
    r.Ip = server.address();
    r.Port = server.port();
    return Web::Reply(200, Web::AuthResultJson(r));
  }

  static void WebLogin(const std::string& id) {
    NDAuth auth;
    auth.Id = id;
    GTCPSender::WebLogin(auth);
  }

  // The top-most native alert; fails the test when none is open.
  engine::NativeDialogRecord TopAlert() {
    engine::NativeDialogRecord top;
    EXPECT_TRUE(engine::NativeDialog::Top(top));
    return top;
  }
  bool WaitForAlert() {
    return StepUntil([] { return engine::NativeDialog::IsOpen(); }, std::chrono::milliseconds(5000));
  }

  std::unique_ptr<Web> web;
};

}  // namespace nettest
