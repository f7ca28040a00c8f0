#pragma once
// Fixture of the social window tests that talk to the stand-in game server:
// the window manager with the interface templates, the given master data,
// a headless message box, windows opened by name, the world content, the own
// Warrior "나" of level 20 (object id 77; a test changes me.data before
// SetUpSocial for another) and the connection to the server.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/store/GUtil_MessageBox.h"
#include "net/KavraEngine.h"
#include "net/protocol/OperationCode.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/framework/GUIMgr.h"

namespace socialtest {

class SocialWindowsTest : public testsupport::UITest {
 protected:
  using Op = OperationCode;

  SocialWindowsTest() {
    me.data.Job = 1;
    me.data.Level = 20;
    me.data.Name = "나";
  }

  // Call from the test's SetUp with its master-data files and rows.
  void SetUpSocial(std::initializer_list<std::string> files, const std::string& rows) {
    UITest::SetUp();
    testsupport::InstallMasterData(files, rows);
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
    testsupport::SetUpWorldContent();
    ASSERT_TRUE(me.Make());
    KavraEngine::Get()->Connect(m_game.address(), m_game.port(), "key-1");
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return KavraEngine::Get()->IsConnected(); }));
    ASSERT_TRUE(m_game.WaitForConnections(1));  // the server's side too, before it pushes anything
  }

  std::string BoxText() const {
    auto* box = boxes->GetOpenBox();
    return box ? box->Box().message : "";
  }
  bool TouchBlocked() const {
    auto* block = mgr->GetUI<GUIBlockTouchEventWindow>();
    return block && block->IsVisible();
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 30 + 0.5f)); }
  std::vector<std::string> Bodies(Op op) const { return m_game.Bodies(static_cast<int16_t>(op)); }
  size_t Count(Op op) const { return Bodies(op).size(); }
  std::string Last(Op op) const {
    auto bodies = Bodies(op);
    return bodies.empty() ? "" : bodies.back();
  }
  // Steps until the server holds `n` requests of that kind.
  bool WaitFor(Op op, size_t n) {
    return testsupport::StepUntil(*m_engine, [&] { return Count(op) >= n; });
  }
  // The same on frames of no game time: what the game time stepped so far
  // sent, not what more would send.
  bool WaitStillFor(Op op, size_t n) {
    return testsupport::StepStillUntil(*m_engine, [&] { return Count(op) >= n; });
  }
  void Answer(Op op, const std::string& body, int16_t code = 0) {
    m_game.Script(static_cast<int16_t>(op), {{static_cast<int16_t>(op), code, body}});
  }

  testsupport::StandInGameServer m_game;
  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
  testsupport::LocalAvatar me;
};

}  // namespace socialtest
