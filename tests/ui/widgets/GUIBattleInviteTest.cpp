#include "ui/widgets/GUIBattleInvite.h"

#include <gtest/gtest.h>

#include <string>

#include "core/GSeams.h"
#include "ui/stage/entry/GUIEntryCommonPopUpWindow.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/widgets/Label.h"
#include "net/protocol/OperationCode.h"
#include "support/MasterData.h"
#include "support/MainThreadConnection.h"
#include "support/StandInGameServer.h"
#include "support/UITest.h"
#include "stage/entry/GEntryCommonStageMgr.h"

using engine::GameObject;
using testsupport::StandInGameServer;

namespace {

constexpr int16_t kAccept = static_cast<int16_t>(OperationCode::STAGE_JOIN_ACCEPT);
constexpr int16_t kCancel = static_cast<int16_t>(OperationCode::STAGE_JOIN_CANCEL);

GameObject* Child(GameObject* parent, const char* name) {
  GameObject* go = GameObject::Create(name);
  go->transform()->SetParent(parent->transform(), false);
  return go;
}

// The invitation popup: a window holding the invitation part.
class InvitePopup : public GUIWindow {
 public:
  GUIBattleInvite* invite = nullptr;
  void onCreate() override {
    // Set before the base onCreate runs, so the base already finds the flag.
    m_bDontWaitInitialize = true;
    GUIWindow::onCreate();
    GameObject* body = Child(gameObject(), "Body");
    invite = body->AddComponent<GUIBattleInvite>();
    invite->SetOwner(this);
    m_listChild.emplace_back(invite);
    for (auto* label : {&invite->m_Time, &invite->m_Context}) {
      GameObject* go = Child(body, "Label");
      go->AddComponent<engine::Label>();
      label->Reset(go->AddComponent<GUIKavraFont>());
    }
    GameObject* bar = Child(body, "Bar");
    auto* gage = bar->AddComponent<GUIGageBase>();
    // The gauge holds its fill twice, as a sprite and as a widget; both references point to the
    // same object.
    gage->m_SprGage.Reset(Child(bar, "Fill")->AddComponent<engine::Sprite>());
    gage->m_WidgetGage.Reset(gage->m_SprGage.Get());
    gage->FullWidthSize = 100;
    invite->m_Gage.Reset(gage);
  }
  // The call's data goes in before onShow, so the countdown starts with a leader to answer. A
  // popup shown without Begin has none and starts nothing.
  void Begin(uint32_t leader, const std::string& name, int32_t fieldId) {
    invite->Begin(leader, name, fieldId);
    onShow({});
  }
};

class GUIBattleInviteTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // The message format takes the sender, the field's name, its difficulty and its level, in that
    // order; the field values come from the content_fields rows.
    testsupport::InstallMasterData(
        {"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_fields.sql"}, R"(
      INSERT INTO "Lang_UIString_Kor" VALUES (9911, '{0}님이 {1} ({2}, {3}레벨)에 초대했습니다'), (9912, '{0}초');
      INSERT INTO "Type_UIGameString" VALUES (100122, 'Party_Social_JoinRequest_PopUp_Message', '', 9911, '', 'FFFFFF', 0),
        (100115, 'Party_Social_PlayerWaiting_PopUp_WaitTime', '', 9912, '', 'FFFFFF', 0);)");
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
  }
  void TearDown() override {
    // The base is taken down first, while reads on the main thread are still on; they end last.
    UITest::TearDown();
    testsupport::EndMainThreadReads();
  }
  // The call of `leader`, sent by `name`, to `fieldId`.
  InvitePopup* Show(uint32_t leader, const std::string& name, int32_t fieldId) {
    // The action may run after this function has returned, so it captures leader, name and fieldId
    // by copy.
    return Shown(mgr->OpenUI<InvitePopup>([=](InvitePopup& w) { w.Begin(leader, name, fieldId); }));
  }
  InvitePopup* Shown(InvitePopup* w) {
    // Waits until the window manager no longer holds the show back. The result is not checked, so
    // the window is returned either way.
    StepUntil([&] { return !mgr->IsShowPending(w); }, 5);
    return w;
  }
  // Counts over the whole test, since the server keeps its messages; a check for 0 therefore
  // covers everything sent so far.
  size_t Received(int16_t op) const {
    size_t n = 0;
    for (const auto& f : server.Messages()) n += f.opCode == op;
    return n;
  }

  StandInGameServer server;
};

TEST_F(GUIBattleInviteTest, WithoutAnAnswerOneCancelGoesToTheLeaderAfterTenSecondsOfRealTime) {
  InvitePopup* popup = Show(4242, "Ari", 10012);
  GUIBattleInvite* invite = popup->invite;
  EXPECT_EQ(invite->MyLeader(), 4242u);
  EXPECT_EQ(invite->m_Context->GetText(), "Ari님이 지하 1 (Normal 이름, 10레벨)에 초대했습니다");
  Step(1, 0.1f);
  // The seconds left are rounded up: 9.9 s still reads as 10, and 0.9 s below reads as 1.
  EXPECT_EQ(invite->m_Time->GetText(), "10초");

  // The game is slowed to a crawl; the countdown runs on real time.
  engine::Time::SetTimeScale(0.01f);
  // At this time scale, 90 steps of 0.1 s are only 0.09 s of game time, so a countdown on scaled
  // time would hardly have moved.
  Step(90, 0.1f);  // 9.1 s
  EXPECT_EQ(invite->m_Time->GetText(), "1초");
  EXPECT_FALSE(mgr->IsClosed(popup));
  EXPECT_TRUE(invite->m_InviteStart);
  // Brings the total to 10.3 s, just past the limit.
  Step(12, 0.1f);
  // The time scale is global, so it is put back before anything else waits or steps.
  engine::Time::SetTimeScale(1);
  ASSERT_TRUE(server.WaitForMessages(kCancel, 1));
  // Further steps give a second cancel the chance to show up before the count.
  Step(5, 0.1f);
  EXPECT_EQ(Received(kCancel), 1u);
  EXPECT_EQ(Received(kAccept), 0u);
  for (const auto& f : server.Messages()) {
    if (f.opCode == kCancel) {
      EXPECT_EQ(f.body, R"({"Leader":4242})");
    }
  }
  EXPECT_TRUE(mgr->IsClosed(popup));
}

TEST_F(GUIBattleInviteTest, AcceptingSendsOneAcceptAndOpensTheEntryPopupAtTheNextEntryUpdate) {
  InvitePopup* popup = Show(7, "Bo", 10012);
  Step(3, 0.1f);
  popup->invite->OnAccept();
  ASSERT_TRUE(server.WaitForMessages(kAccept, 1));
  EXPECT_TRUE(mgr->IsClosed(popup));
  Step(2, 0.1f);
  // Accepting only leaves an action behind; the entry popup must not open before the lobby has
  // sent its update.
  EXPECT_FALSE(mgr->IsVisible<GUIEntryCommonPopUpWindow>());
  // The lobby's first update from that leader runs the action the popup left.
  NDStageEntryUpdate update;
  // Has to match the leader of the accepted invitation.
  update.Leader = 7;
  EXPECT_TRUE(GEntryCommonStageMgr::Get()->Recv_Update(&update, 0));
  Step(3, 0.1f);
  EXPECT_TRUE(mgr->IsVisible<GUIEntryCommonPopUpWindow>());
  // 12 s, longer than the countdown, so a timer that survived the close would have sent its cancel
  // by now.
  Step(120, 0.1f);  // closed: no countdown, no cancel
  EXPECT_EQ(Received(kCancel), 0u);
  EXPECT_EQ(Received(kAccept), 1u);
}

TEST_F(GUIBattleInviteTest, AShowWithoutACallOrAMissingRowStartsNothingOrLeavesTheText) {
  EnableLog();
  InvitePopup* popup = Shown(mgr->ShowUI<InvitePopup>());
  EXPECT_FALSE(popup->invite->m_InviteStart);
  Step(120, 0.1f);  // no countdown, no cancel
  EXPECT_EQ(Received(kCancel), 0u);
  mgr->CloseUI(popup, false);
  Step();
  popup = Show(7, "Bo", 99999);
  // No row exists for field 99999. That is logged, and the invitation still starts, so it can be
  // answered.
  EXPECT_TRUE(m_console->Contains("Field is Empty. Id : 99999"));
  EXPECT_TRUE(popup->invite->m_InviteStart);
}

}  // namespace
