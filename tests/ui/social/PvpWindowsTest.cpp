// The duel windows against the stand-in game server: the incoming request
// with its 5 s gauge, its refusal on time-out, on auto play and its silent
// back key; the request frame with both equipment views, the wait with every
// touch blocked, a close in the middle of it and the accepted duel opening the
// entrance; the entrance's 3 s hold and 5 s count with the deck locked at 2.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/FieldAutoPlay.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "net/KavraEngine.h"
#include "engine/widgets/Sprite.h"
#include "net/protocol/GPlayerData.h"
#include "player/items/GItem.h"
#include "core/codec/GPropertyBag.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/OperationCode.h"
#include "player/social/GChatMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WireWaits.h"
#include "support/WorldFixture.h"
#include "ui/cards/GUICardDeck_DeckRadioCtrl.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUICharEquipInfoBase.h"
#include "ui/social/GUIOtherUserInfo.h"
#include "ui/social/GUIPvpEntrance.h"
#include "ui/social/GUIPvpMode.h"
#include "ui/social/GUIPvpModePopup.h"
#include "ui/social/SocialTestTexts.h"
#include "ui/social/SocialWindowsFixture.h"
#include "ui/stage/arena/GUIArenaEnterUserSlotBase.h"
#include "ui/stage/entry/GUIEntranceWaitText.h"
#include "ui/stage/GUIWindowPvpEntrance.h"
#include "ui/stage/GUIWindowPvpMode.h"
#include "ui/stage/GUIWindowPvpModePopup.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/objects/GObjectMgr.h"
#include "world/players/GOtherPlayer.h"

namespace {

using ::testing::HasSubstr;
using Op = OperationCode;

// Drives three duel windows: the popup for an incoming proposal, the frame that sends a request,
// and the entrance where the deck is chosen. A proposal comes as a server push, the frame gets the
// opponent's details directly, and the entrance opens from an acceptance or by hand. The timers
// decide the order of steps: waits for the network run on frames of no game time, and StepSeconds
// then moves the clock by a known amount, so a slow reply cannot use up a countdown. This full
// guid names the opponent throughout.
const uint64_t kBren = ObjectGuid(4242, HighId::Player).Full;

class PvpWindowsTest : public socialtest::SocialWindowsTest {
 protected:
  void SetUp() override {
    SetUpSocial({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                 "masterdata/content_items.sql", "masterdata/content_fields.sql"},
                socialtest::UIStringRows({{202042, 3}, {40320, 1}, {40319, 1}, {202015, 1}, {202016, 1}, {202040, 0},
                                          {202017, 0}, {202014, 1}, {202006, 0}, {90211, 0}, {90222, 0}, {40101, 2}}));
  }
  // Auto play is a global switch. A test that stops at a failed assertion would leave it on, and
  // the next test's proposal would be declined at once.
  void TearDown() override {
    testsupport::SetFieldAutoPlay(false);
    UITest::TearDown();
  }
  // The challenger's proposal as the server pushes it; steps until the popup
  // shows, on frames of no game time: its five seconds start as it is handled.
  GUIPvpModePopup* Proposal() {
    EXPECT_TRUE(m_game.Send(static_cast<int16_t>(Op::PVP_REQUEST), 0,
                            R"({"Sender": "[b]Bren[/b]", "SenderId": )" + std::to_string(kBren) +
                                R"(, "TargetId": 77, "ATK": 120, "DEF": 80, "Win": 3, "Lose": 1, "PvPScore": 40,
                                    "Level": 30, "Job": 2, "AvatarArmor": 0})"));
    // Lives outside the lambda so that the last window found is still at hand after the wait; it
    // stays null if none was ever created, and the helper then returns null.
    GUIWindowPvpModePopup* wnd = nullptr;
    EXPECT_TRUE(testsupport::StepStillUntil(*m_engine, [&] {
      wnd = mgr->GetUI<GUIWindowPvpModePopup>();
      return wnd && wnd->IsVisible();
    }));
    Step(1);
    return wnd ? wnd->GetChildWnd<GUIPvpModePopup>() : nullptr;
  }
  bool PopupShown() const { return mgr->IsVisible<GUIWindowPvpModePopup>(); }
  // Puts a character with the opponent's guid into the field. A request finds its target there, so
  // a test that leaves this out gets the message of an absent player instead.
  GOtherPlayer* BrenInTheField() {
    auto data = std::make_shared<GPlayerData>();
    data->ObjectId = kBren;
    data->Job = 2;
    data->Name = "Bren";
    return GObjectMgr::Get()->CreateOtherPlayer(kBren, data);
  }
  GUIPvpMode* OpenRequestFrame() {
    NDPlayerDetail bren;
    bren.ObjectId = kBren;
    bren.PlayerId = 4242;
    bren.Name = "Bren";
    bren.Level = 30;
    bren.EquipItems.push_back(GPropertyBag{{"ObjectId", uint64_t{9}}, {"TableId", int64_t{3001}}});
    // The callback captures bren by reference, so it has to run before this helper returns.
    auto* wnd = mgr->OpenUI<GUIWindowPvpMode>([&](GUIWindowPvpMode& w) { w.Begin(bren); });
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    Step(2);
    return wnd->GetChildWnd<GUIPvpMode>();
  }
};

TEST_F(PvpWindowsTest, TheRemainingTimeReadsTheGaugesShareOfFiveSecondsPlusOne) {
  GUIPvpModePopup* popup = Proposal();
  ASSERT_NE(popup, nullptr);
  struct Case {
    int percent;
    std::string label;
  };
  // The label is the gauge's share of five seconds, cut to whole seconds, plus one. 99 percent is
  // 4.95 s, cut to 4, and shows 5; 80 percent is exactly 4 s and also shows 5; 79 percent is 3.95
  // s and shows 4. Only a full gauge gives 6, and an empty one still shows 1.
  for (const Case& c : {Case{100, "202016 6"}, Case{99, "202016 5"}, Case{80, "202016 5"}, Case{79, "202016 4"},
                        Case{20, "202016 2"}, Case{19, "202016 1"}, Case{0, "202016 1"}}) {
    popup->ShowRemainTime(0, c.percent);
    EXPECT_EQ(popup->remainTimeLabel->GetText(), c.label) << c.percent;
  }
}

TEST_F(PvpWindowsTest, AnUnansweredProposalShrinksItsGaugeAndIsDeclinedAfterFiveSeconds) {
  GUIPvpModePopup* popup = Proposal();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->NameLabel->GetText(), GChatMgr::EscapeMarkup("[b]Bren[/b]"));
  EXPECT_EQ(popup->PvpRecord->GetText(), "202042 3 1 40");
  EXPECT_EQ(popup->ATK->GetText(), "40320 120");
  EXPECT_EQ(popup->describeLabel->GetText(), "202015 " + GChatMgr::EscapeMarkup("[b]Bren[/b]"));
  const int full = popup->m_MaxGaugeWidth;
  // Half the time is gone: a share of about 50 percent is 2.5 s, cut to 2, and plus one reads 3.
  // The width is only held between a quarter and three quarters, as the exact frame does not
  // matter.
  StepSeconds(2.5f);
  const int half = popup->timerGauge->width();
  EXPECT_LT(half, full * 3 / 4);
  EXPECT_GT(half, full / 4);
  EXPECT_EQ(popup->remainTimeLabel->GetText(), "202016 3");
  EXPECT_TRUE(PopupShown());
  // A count of zero proves something only when the server has received all the client wrote;
  // without this a decline still on its way would go unseen.
  ASSERT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
  EXPECT_EQ(Count(Op::PVP_REQUEST_DECLINE), 0u);
  // Just short of the five seconds: still open, nothing sent.
  StepSeconds(2.3f);
  EXPECT_TRUE(PopupShown());
  ASSERT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
  EXPECT_EQ(Count(Op::PVP_REQUEST_DECLINE), 0u);
  // 2.5 + 2.3 + 0.7 makes 5.5 s, safely past the limit, where the check before stood at 4.8 s.
  StepSeconds(0.7f);
  ASSERT_TRUE(WaitStillFor(Op::PVP_REQUEST_DECLINE, 1));
  // The refusal goes back to the challenger, so its target is the SenderId of the proposal.
  EXPECT_THAT(Last(Op::PVP_REQUEST_DECLINE), HasSubstr("\"TargetId\":" + std::to_string(kBren)));
  EXPECT_FALSE(PopupShown());
  // Another second of game time, in which a timer still running after the close would send a
  // second refusal.
  StepSeconds(1.0f);
  ASSERT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
  EXPECT_EQ(Count(Op::PVP_REQUEST_DECLINE), 1u);  // once
  EXPECT_EQ(Count(Op::PVP_REQUEST_ACCEPT), 0u);
}

TEST_F(PvpWindowsTest, AutoPlayStartingDeclinesAtOnceAndTheBackKeyClosesWithoutAWord) {
  ASSERT_NE(Proposal(), nullptr);
  testsupport::SetFieldAutoPlay(true);
  // Two frames are far less than the five seconds, so the refusal can only come from auto play.
  Step(2);
  ASSERT_TRUE(WaitStillFor(Op::PVP_REQUEST_DECLINE, 1));
  EXPECT_FALSE(PopupShown());
  // Must be off before the next proposal, which would otherwise be declined before the back key is
  // tried.
  testsupport::SetFieldAutoPlay(false);

  ASSERT_NE(Proposal(), nullptr);
  mgr->GetUI<GUIWindowPvpModePopup>()->onBack();
  Step(2);
  EXPECT_FALSE(PopupShown());
  // Six seconds outlast the five of the closed popup. The count stays at the one refusal from auto
  // play, so the back key neither sends one nor leaves the timer running.
  StepSeconds(6.0f);
  ASSERT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
  EXPECT_EQ(Count(Op::PVP_REQUEST_DECLINE), 1u);
  EXPECT_EQ(Count(Op::PVP_REQUEST_ACCEPT), 0u);

  // Accepting answers the challenger.
  GUIPvpModePopup* popup = Proposal();
  ASSERT_NE(popup, nullptr);
  popup->OnAccept();
  ASSERT_TRUE(WaitFor(Op::PVP_REQUEST_ACCEPT, 1));
  EXPECT_THAT(Last(Op::PVP_REQUEST_ACCEPT), HasSubstr("\"TargetId\":" + std::to_string(kBren)));
  EXPECT_FALSE(PopupShown());
}

TEST_F(PvpWindowsTest, TheRequestFrameWaitsWithTouchesBlockedAndAClosedFrameFreesThem) {
  GUIPvpMode* frame = OpenRequestFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->enemyObjId, kBren);
  // Item 3001 belongs in slot 1, which is index 0 of the shown items.
  EXPECT_EQ(frame->EnemyEquip->ShownItems()[0]->GetTableId(), 3001);
  EXPECT_FALSE(frame->EnemyEquip->HasModel());  // not in the field yet
  EXPECT_FALSE(TouchBlocked());

  // The target is looked up in the field before anything is sent: with no such character the
  // player gets a box and the server gets no request.
  frame->OnRequest();  // the opponent is gone
  EXPECT_EQ(BoxText(), "202040");
  boxes->Press(GMessageBoxButton::OnlyOK);
  Step(5);
  ASSERT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
  EXPECT_EQ(Count(Op::PVP_REQUEST), 0u);

  // The reply is set up before the request goes out, because the frame starts to wait only when
  // its request has been answered.
  Answer(Op::PVP_REQUEST, "");
  ASSERT_NE(BrenInTheField(), nullptr);
  frame->OnRequest();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return frame->IsWaiting(); }));
  EXPECT_THAT(Last(Op::PVP_REQUEST), HasSubstr("\"TargetId\":" + std::to_string(kBren)));
  EXPECT_TRUE(frame->WaitSprite->activeSelf());
  EXPECT_FALSE(frame->GuideLabel->activeSelf());
  // While the frame waits, touches are blocked for the whole screen, not just for this window.
  EXPECT_TRUE(TouchBlocked());

  // Closed in the middle of the wait. The block outlives the window unless closing lifts it, and
  // the player could then touch nothing.
  mgr->CloseUI<GUIWindowPvpMode>(false);
  Step(2);
  EXPECT_FALSE(TouchBlocked());
  // Seven seconds pass the six-second limit, so a wait that went on after the close would show its
  // refusal box here.
  StepSeconds(7.0f);
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);  // no late refusal
}

TEST_F(PvpWindowsTest, NoAnswerInSixSecondsIsARefusalAndAnAcceptedDuelOpensTheEntrance) {
  Answer(Op::PVP_REQUEST, "");
  ASSERT_NE(BrenInTheField(), nullptr);
  GUIPvpMode* frame = OpenRequestFrame();
  frame->OnRequest();
  // The clock stands still until the wait begins, so the 6.5 s below count from its start and pass
  // the limit by half a second.
  ASSERT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return frame->IsWaiting(); }));
  StepSeconds(6.5f);
  EXPECT_EQ(BoxText(), "202017");
  // A refusal has to undo all that the wait set up, the block and the waiting sprite, or the
  // second request below could not start from a clean frame.
  EXPECT_FALSE(TouchBlocked());
  EXPECT_FALSE(frame->WaitSprite->activeSelf());
  boxes->Press(GMessageBoxButton::OnlyOK);

  // The server announces the acceptance: the wait ends and the entrance opens.
  // The six seconds run from the request's answer: the clock stands until
  // the acceptance is in.
  frame->OnRequest();
  ASSERT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return frame->IsWaiting(); }));
  // The acceptance names the opponent by the bare player id, unlike the requests, which carry the
  // full guid.
  ASSERT_TRUE(m_game.Send(static_cast<int16_t>(Op::PVP_REQUEST_ACCEPT), 0,
                          R"({"Name": "[b]Bren[/b]", "Level": 30, "Job": 2, "CombatScore": 900, "PlayerId": 4242})"));
  ASSERT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return mgr->IsVisible<GUIWindowPvpEntrance>(); }));
  EXPECT_FALSE(TouchBlocked());
  EXPECT_FALSE(frame->IsWaiting());
  // Long enough for the six seconds of the second request to run out; no box may come, as the
  // acceptance ended that wait.
  StepSeconds(7.0f);
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);
}

TEST_F(PvpWindowsTest, TheEntranceHoldsFiveForThreeSecondsThenCountsAndLocksTheDeckAtTwo) {
  NDPvpUserInfo bren;
  bren.Name = "[b]Bren[/b]";
  bren.Level = 30;
  bren.Job = 2;
  bren.CombatScore = 900;
  // Opened by hand with the opponent's data, so the countdown is tested without a request before
  // it.
  GUIPvpEntrance::Open(bren);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIWindowPvpEntrance>(); }));
  GUIPvpEntrance* entrance = mgr->GetUI<GUIWindowPvpEntrance>()->GetChildWnd<GUIPvpEntrance>();
  ASSERT_NE(entrance, nullptr);
  GUIEntranceWaitText* text = entrance->m_WaitText.Get();
  // Two labels share the number and one is shown at a time. The "red " prefix puts the choice of
  // label into the sample, so the colour change is compared along with the digits.
  auto number = [&] {
    return text->NumText_Red->gameObject()->activeSelf() ? "red " + text->NumText_Red->GetText()
                                                          : text->NumText_White->GetText();
  };
  EXPECT_EQ(entrance->m_OtherPlayer->Name->GetText(), GChatMgr::EscapeMarkup("[b]Bren[/b]"));
  // The opponent ready from the start: its gauge fills to full.
  const std::vector<GUIGauge::GaugeInfo>& gauge = entrance->m_OtherPlayer->m_Gauge.m_GaugeInfo;
  ASSERT_EQ(gauge.size(), 1u);
  // The target is checked rather than the width, as the gauge takes time to fill up to it.
  EXPECT_EQ(gauge[0].targetCount, 100);
  EXPECT_EQ(text->MainText->GetText(), "202006");
  // One sample per second, in the middle of each.
  std::vector<std::string> seen;
  std::vector<bool> locked;
  // Thirty frames make a second here, so 15 put the first sample at 0.5 s and the others at 1.5 s,
  // 2.5 s and so on, half a second away from every change.
  Step(15);
  for (int second = 0; second < 8; ++second) {
    seen.push_back(number());
    locked.push_back(entrance->m_SelectDeck->m_SelectLock->activeSelf());
    Step(30);
  }
  // The samples at 0.5, 1.5 and 2.5 s fall in the hold. The count begins at 3 s with 5 again, so
  // 3.5 s is a fourth 5, then 4.5 s reads 4, 5.5 s reads 3, and 6.5 and 7.5 s read a red 2 and 1.
  EXPECT_EQ(seen, (std::vector<std::string>{"5", "5", "5", "5", "4", "3", "red 2", "red 1"}));
  // The lock goes on in the same sample as the red 2 and stays on, so the deck can no longer
  // change in the last two seconds.
  EXPECT_EQ(locked, (std::vector<bool>{false, false, false, false, false, false, true, true}));
  EXPECT_EQ(text->MainText->GetText(), "90222");
  // The loop ends at 8.5 s, half a second after the count has run out; this last second lets the
  // window close by itself.
  Step(30);
  EXPECT_FALSE(mgr->IsVisible<GUIWindowPvpEntrance>());
  EXPECT_TRUE(mgr->GetUI<GUIWindowPvpEntrance>()->onBack());  // the back key never leaves it
}

}  // namespace
