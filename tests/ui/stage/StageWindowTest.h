#pragma once
// Fixture of the stage window tests that talk to the stand-in game server: the
// window framework with the world content, the stage windows' master data
// (texts, enumerations, units, fields, quests and rewards, items) plus what a
// test adds, a headless message box, the local avatar in `me` and the server
// connected on the main thread, with the requests it received since the last
// look.
//
//   void SetUp() override {
//     StageWindowTest::SetUp();
//     InstallStageData({"masterdata/content_cards.sql"}, kSql);
//     me.data.Level = 10;
//     ASSERT_NE(me.Make(), nullptr);
//     Connect();
//   }

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "masterdata/store/GUtil_MessageBox.h"
#include "net/protocol/GStageClearInfo.h"
#include "net/protocol/OperationCode.h"
#include "player/GUserDataMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MainThreadConnection.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WireWaits.h"
#include "support/WorldFixture.h"
#include "ui/framework/GUIMgr.h"

namespace stagetest {

// A file of the client's own resources (data/Resources/), as text.
inline std::string DataFile(const std::string& rel) {
  std::ifstream in(std::string(CLIENT_DATA_DIR) + "/Resources/" + rel);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline int16_t Code(OperationCode op) { return static_cast<int16_t>(op); }

class StageWindowTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
    me.data.Job = 1;
  }
  void TearDown() override {
    GUtil_MessageBox::SetPresenter(nullptr);
    UITest::TearDown();
    testsupport::EndMainThreadReads();
  }
  // The stage windows' master data, then `extraFixtures`, then `sql`.
  static void InstallStageData(std::initializer_list<std::string> extraFixtures, const std::string& sql) {
    std::string extra;
    for (const std::string& file : extraFixtures) extra += testsupport::ReadFixture(file) + "\n";
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                    "masterdata/content_fields.sql", "masterdata/quest_spell_reward_store.sql",
                                    "masterdata/content_items.sql"},
                                   extra + sql);
  }
  // Connects to the stand-in server once the avatar is made; what it received
  // until then is not counted.
  void Connect() {
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
    seen = server.Messages().size();
  }
  // Shows the window and steps until its show has run.
  template <class W>
  W* Show(ObjectArray params = {}) {
    W* w = mgr->ShowUI<W>(std::move(params));
    StepUntil([&] { return !mgr->IsShowPending(w); }, 5);
    return w;
  }
  // The player's clear record of the field, with its star score.
  static void Clear(int32_t field, int score) {
    auto info = std::make_shared<GStageClearInfo>();
    info->FieldId = field;
    info->Score = score;
    GUserDataMgr::Get()->UpdateStageClearInfo(info);
  }
  // The op codes the server received since the last call (the login left
  // out), read once it holds all the client wrote: a request the client sent
  // by then is among them. With `atLeast`, after stepping until that many have
  // arrived, a frame only while none is on its way, on frames of no game time:
  // what the game time stepped so far sent, so a request timed later than the
  // test's steps is not waited for.
  std::vector<int16_t> Sent(size_t atLeast = 0) {
    std::vector<testsupport::ServerFrame> frames;
    auto read = [&] {
      frames = server.Messages();
      std::vector<int16_t> out;
      for (size_t i = seen; i < frames.size(); ++i)
        if (frames[i].opCode != Code(OperationCode::LOGIN_AUTH)) out.push_back(frames[i].opCode);
      return out;
    };
    auto held = [&] {
      const bool all = testsupport::ServerHoldsAllWritten(server);
      EXPECT_TRUE(all) << "the server never read all the client wrote";
      return all;
    };
    if (atLeast) testsupport::StepStillUntil(*m_engine, [&] { return !held() || read().size() >= atLeast; });
    else held();
    std::vector<int16_t> out = read();
    seen = frames.size();
    return out;
  }
  std::string BoxText() const {
    const auto* box = boxes->GetOpenBox();
    return box ? box->Box().message : "";
  }

  testsupport::LocalAvatar me;
  testsupport::StandInGameServer server;
  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
  size_t seen = 0;
};

}  // namespace stagetest
