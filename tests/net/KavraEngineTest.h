#pragma once
// Fixture of the network-engine tests: test handlers that record what reaches
// them, and the stand-in server.

#include <string>
#include <thread>
#include <vector>

#include "NetTest.h"
#include "net/GPacketWaitUiMgr.h"
#include "net/KavraEngine.h"

namespace nettest {

struct HandledMessage {
  OperationCode op;
  int32_t returnCode;
  std::string body;
  std::thread::id thread;
  std::string handler;
};

inline std::vector<HandledMessage>& HandledLog() {
  static std::vector<HandledMessage> log;
  return log;
}

// The test handlers' common part: what a test adds to the handling.
class Handler_TestBase : public KavraHandler {
 public:
  std::function<void(const KavraResponse&)> onHandle;
};

// The test handler bound to `op` in the engine.
inline Handler_TestBase& TestHandler(KavraEngine* e, OperationCode op) {
  return *dynamic_cast<Handler_TestBase*>(e->HandlerDispatcher->Find(op));
}

// A handler for op code Op that records each message; Tag tells apart two
// handler classes of one op code.
template <OperationCode Op, bool Wait = false, OperationCode WaitSend = OperationCode::None, int Tag = 0>
class Handler_Test : public Handler_TestBase {
  TCP_COMMAND_ATTRIBUTE(Op, Wait, WaitSend)

 protected:
  bool OnHandle(KavraClient*, const KavraResponse& response) override {
    HandledLog().push_back({response.Opcode, response.ReturnCode, response.Buffer, std::this_thread::get_id(),
                            ToString(Op) + "#" + std::to_string(Tag)});
    if (onHandle) onHandle(response);
    return true;
  }
};

class KavraEngineTest : public NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    HandledLog().clear();
    KavraEngine::HandlerSource = [this] {
      ++handlerSourceCalls;
      return MakeHandlers();
    };
    GConnectStatus::Current().LoginID = "login-7";
  }
  void TearDown() override {
    HandledLog().clear();
    NetTest::TearDown();
  }

  // The handler classes of a test, in the order of their classes; tests override.
  virtual KavraEngine::HandlerSet MakeHandlers() {
    KavraEngine::HandlerSet set;
    set.push_back(std::make_unique<Handler_Test<OperationCode::PLAYER_LIST, true>>());
    set.push_back(std::make_unique<Handler_Test<OperationCode::PLAYER_SELECT, true>>());
    set.push_back(std::make_unique<Handler_Test<OperationCode::PLAYER_CREATE>>());
    set.push_back(std::make_unique<Handler_Test<OperationCode::PLAYER_DELETE>>());
    set.push_back(std::make_unique<Handler_Test<OperationCode::CARD_USE>>());
    set.push_back(std::make_unique<Handler_Test<OperationCode::LOGIN_AUTH>>());
    return set;
  }

  KavraEngine* ConnectEngine(testsupport::StandInGameServer& server, const std::string& key = "key-1") {
    KavraEngine* e = KavraEngine::Get();
    int accepted = server.ConnectionCount();
    ForgetStatus();
    e->Connect(server.address(), server.port(), key);
    EXPECT_TRUE(WaitForAnyStatus());
    EXPECT_EQ(GConnectStatus::Current().CurStatus, StatusCode::Connected);
    EXPECT_TRUE(server.WaitForConnections(accepted + 1));
    return e;
  }
  bool WaitHandled(size_t n) {
    return StepUntil([&] { return HandledLog().size() >= n; });
  }

  int handlerSourceCalls = 0;
};

}  // namespace nettest
