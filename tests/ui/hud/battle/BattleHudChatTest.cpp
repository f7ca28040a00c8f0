// The battle HUD window's small chat view: made from the chat template with
// the window, placed at the HUD part's chat anchor, and showing the chat lines
// the game server sends during the battle, with the button that opens the
// whole chat window (offered in combat fields) and the one that hides them.

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>

#include "masterdata/types/Type_Chat.h"
#include "net/protocol/OperationCode.h"
#include "support/InstantModes.h"
#include "support/LocalAvatar.h"
#include "support/MainThreadConnection.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/hud/battle/GUIHUD_BattleBase.h"
#include "ui/hud/battle/GUIHUD_BattleCommonWindow.h"
#include "ui/social/chat/GChatBlock.h"
#include "ui/social/chat/GChatBlock_MessageBuilder.h"
#include "ui/social/chat/GChatViewTypeSimple.h"

namespace {

class BattleHudChatTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"});
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
    me.data.Job = 1;
    ASSERT_NE(me.Make(), nullptr);
  }
  void TearDown() override {
    me.Remove();
    UITest::TearDown();
    testsupport::EndMainThreadReads();
  }
  testsupport::StandInGameServer server;
  testsupport::LocalAvatar me;
};

TEST_F(BattleHudChatTest, AChatLineInBattleShowsInTheSmallViewAtTheHudsChatAnchor) {
  ASSERT_TRUE(testsupport::EnterInstantCombatField(eModeType::BattleField));
  GUIHUD_BattleCommonWindow* wnd = mgr->ShowUI<GUIHUD_BattleCommonWindow>();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsShowPending(wnd) && wnd->IsVisible(); }));
  GChatViewTypeSimple* chat = wnd->m_Chat.Get();
  ASSERT_NE(chat, nullptr);
  const GUIHUD_BattleBase* hud = wnd->GetComponentInChildren<GUIHUD_BattleBase>(true);
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->ChatPosition.Get(), nullptr);
  EXPECT_EQ(chat->transform()->position(), hud->ChatPosition->transform()->position());
  EXPECT_TRUE(chat->ChatOpenGroup->activeInHierarchy());  // the whole chat is offered in battle
  EXPECT_FALSE(chat->IsBlockShown());

  const boost::json::object line{{"ChatType", static_cast<int>(Type_Chat::Normal)},
                                 {"Message", "힐 부탁해요"},
                                 {"Chatter", "Ann"},
                                 {"ChattterId", 9}};
  ASSERT_TRUE(server.Send(static_cast<int16_t>(OperationCode::CHAT_MESSAGE), 0, boost::json::serialize(line)));
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return chat->IsBlockShown(); }));
  const GChatBlock* newest = chat->m_ChatBlock.front().Get();
  EXPECT_EQ(newest->m_Data.Message, "힐 부탁해요");
  EXPECT_EQ(newest->m_Data.Chatter, "Ann");
  EXPECT_TRUE(newest->TextBuilder->gameObject()->activeInHierarchy());

  // Its hide button takes a tap at its centre, on screen beside the HUD.
  const engine::Vector3 hide = wnd->FindGameObjectInChildrenByName("02_Btn_Hide")->transform()->position();
  Tap({hide.x, hide.y});
  Step();
  EXPECT_FALSE(chat->IsBlockShown());
}

}  // namespace
