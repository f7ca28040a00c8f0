// The party windows against the stand-in game server: an invitation sent from
// another player's information window, waited for and accepted, with the new
// party shown leader first; a received invitation answered or left to run out
// on real time; the party window's buttons for a leader and a member; the
// social main window's tabs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/widgets/Widget.h"
#include "net/KavraEngine.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/ObjectGuid.h"
#include "player/social/GChatMgr.h"
#include "player/social/GPartyMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WireWaits.h"
#include "support/WorldFixture.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/GUIOtherUserInfo.h"
#include "ui/social/duel/GUISocialDuel.h"
#include "ui/social/GUISocialMainWindow.h"
#include "ui/social/GUISocialPartyPopUp.h"
#include "ui/social/GUISocialPartyWindow.h"
#include "ui/social/SocialTestTexts.h"
#include "ui/social/SocialWindowsFixture.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using ::testing::HasSubstr;
using Op = OperationCode;

// Builds group messages as JSON text and checks the party popup and party window they lead to.
// Party joins the objects from Member into one body, which a test pushes from the server; other
// tests fill the party control directly and ask for a refresh. The fixture's helpers wait for a
// window to show and boil it down to a short string, so one comparison covers the whole slot
// layout. The own player is id 77 throughout. Frames are stepped between an action and its check,
// because the windows follow their data in later frames.
std::string Member(uint32_t id, const std::string& name, int32_t power = 100) {
  return R"({"PlayerId": )" + std::to_string(id) + R"(, "Name": ")" + name + R"(", "Level": 10, "Job": 1, "CombatPoint": )" +
         std::to_string(power) + "}";
}
// The members keep the order given, with a comma before each one but the first, so an empty list
// gives "Members": []. Names go in unescaped and must hold no quote or backslash.
std::string Party(uint32_t leader, const std::vector<std::string>& members) {
  std::string body = R"({"LeaderId": )" + std::to_string(leader) + R"(, "LeaderName": "L", "Members": [)";
  for (size_t i = 0; i < members.size(); ++i) body += (i ? "," : "") + members[i];
  return body + "]}";
}

class PartyWindowsTest : public socialtest::SocialWindowsTest {
 protected:
  void SetUp() override {
    // Each pair is a string id and the number of values its text takes. The text shows the id and
    // then the values, so {295, 1} filled with Bren reads "295 Bren", and a check proves both
    // which string was chosen and what went into it.
    SetUpSocial({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                 "masterdata/content_fields.sql"},
                socialtest::UIStringRows({{20, 0}, {15, 0}, {295, 1}, {183, 1}, {181, 1}, {100115, 1}, {9001210, 0}}));
  }
  // Null stands for a window never created as well as a hidden one, so a non-null result always
  // means the popup is on screen.
  GUIPartyInvite* Popup() const {
    auto* wnd = mgr->GetUI<GUISocialPartyPopUp>();
    return wnd && wnd->IsVisible() ? wnd->Part() : nullptr;
  }
  // The result of the wait is dropped on purpose: when the popup never shows, the last line
  // returns null and the caller's assertion reports it.
  GUIPartyInvite* WaitForPopup() {
    testsupport::StepUntil(*m_engine, [&] { return Popup() != nullptr; });
    Step(1);
    return Popup();
  }
  // Looks at the whole parent chain, so an active button under a hidden parent counts as not
  // shown, as does an unset reference.
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
  // Declaring this overload hides the base class's Bodies(op) inside the fixture, hence the
  // qualified call. A wait that runs out is not reported here; callers must check the size before
  // they index.
  std::vector<std::string> Bodies(Op op, size_t n) {
    WaitFor(op, n);
    return SocialWindowsTest::Bodies(op);
  }
  GUIPartySocial* OpenPartyWindow() {
    auto* wnd = mgr->ShowUI<GUISocialPartyWindow>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    Step(2);
    return wnd->GetChildWnd<GUIPartySocial>();
  }
  // Per slot: name and the buttons shown (i details, l leader, k kick), "-" for a hidden slot.
  static std::string Slots(const GUIPartySocial* part) {
    std::string out;
    for (const auto& ref : part->m_Members) {
      const GUIPartySocial_Member* slot = ref.Get();
      if (!out.empty()) out += " | ";
      // A hidden slot still adds its "-", which keeps the positions: with two members the string
      // ends in " | -". A shown slot without buttons ends in its bare colon, as in "나:".
      if (!slot || !slot->gameObject()->activeSelf()) {
        out += "-";
        continue;
      }
      out += slot->m_MyName->GetText() + ":";
      out += Shown(slot->m_InfoBtn) ? "i" : "";
      out += Shown(slot->m_LeaderChangeBtn) ? "l" : "";
      out += Shown(slot->m_KickBtn) ? "k" : "";
    }
    return out;
  }
};

TEST_F(PartyWindowsTest, AnInvitationFromThePlayersInformationIsWaitedForAcceptedAndShowsTheNewParty) {
  auto* info = mgr->ShowUI<GUIWndOtherUserInfo>();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return info->IsVisible(); }));
  NDPlayerDetail bren;
  // ObjectId carries the full guid built from the number and its kind, PlayerId the bare 4242. The
  // invitation checked below must name its target by the bare number.
  bren.ObjectId = ObjectGuid(4242, HighId::Player).Full;
  bren.PlayerId = 4242;
  bren.Name = "Bren";
  info->SetInfo(bren);
  info->Part()->InviteParty();

  GUIPartyInvite* popup = WaitForPopup();
  ASSERT_NE(popup, nullptr);
  // The popup first asks the inviting player to confirm, so only this mode's button may be up; the
  // accept button and the wait gauge belong to the other modes.
  EXPECT_EQ(popup->m_Title->GetText(), "20");
  EXPECT_EQ(popup->m_InviteText->GetText(), "295 Bren");
  EXPECT_TRUE(Shown(popup->m_InviteOk));
  EXPECT_FALSE(Shown(popup->m_AcceptOk));
  EXPECT_FALSE(Shown(popup->m_WaitGage));

  // Confirming sends the invitation and turns the popup to its waiting mode, so it is fetched
  // again before its texts are read.
  popup->GroupInviteOk();
  popup = WaitForPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_InviteWaitText->GetText(), "181 Bren");
  EXPECT_TRUE(Shown(popup->m_WaitCancel));
  EXPECT_TRUE(Shown(popup->m_WaitGage));
  const auto invites = Bodies(Op::GROUP_INVITE, 1);
  ASSERT_EQ(invites.size(), 1u);
  EXPECT_THAT(invites[0], HasSubstr("\"Leader\":77"));
  EXPECT_THAT(invites[0], HasSubstr("\"Target\":4242"));

  // The invited player accepts: the acceptance closes the wait, the new party
  // follows, and the party window shows the leader first.
  ASSERT_TRUE(m_game.Send(static_cast<int16_t>(Op::GROUP_INVITE_ACCEPT), 0,
                          R"({"Leader": 77, "Sender": 4242, "LeaderName": "나", "SenderName": "Bren"})"));
  // The leader, 77, stands second in this push. The party window must therefore reorder the
  // members to show "나" first; a list already in order would prove nothing.
  ASSERT_TRUE(m_game.Send(static_cast<int16_t>(Op::GROUP_UPDATE), 0,
                          Party(77, {Member(4242, "Bren"), Member(77, "나")})));
  // Waits for the party itself, since that is what the update brings; the frames after it let the
  // popup go before it is checked.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return GPartyMgr::Get()->MyParty() != nullptr; }));
  Step(2);
  EXPECT_EQ(Popup(), nullptr);
  GUIPartySocial* party = OpenPartyWindow();
  // The own slot has no buttons, the other member's has all three because 77 leads, and the third
  // slot is empty.
  EXPECT_EQ(Slots(party), "나: | Bren:ilk | -");
  EXPECT_TRUE(party->m_InviteFriend->Active());  // two of three
  EXPECT_TRUE(party->m_PartyBreak->Active());
}

TEST_F(PartyWindowsTest, AReceivedInvitationCountsTenSecondsOfRealTimeAndIsAnsweredWithEveryName) {
  ASSERT_TRUE(m_game.Send(static_cast<int16_t>(Op::GROUP_INVITE), 0, R"({"Leader": 5, "Target": 77, "LeaderName": "Cora"})"));
  GUIPartyInvite* popup = WaitForPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_InviteAcceptText->GetText(), "183 Cora");
  EXPECT_EQ(popup->m_Groupinfo, GUIPartyInvite::eAvatarGroupInfo::Target);
  // One frame of 0.1 s leaves about 9.9 s, and the label still reads 10: a second that has begun
  // counts as whole.
  Step(1, 0.1f);
  EXPECT_EQ(popup->m_WaitSec->GetText(), "100115 10");
  popup->GroupInviteAcceptOk();
  const auto accepts = Bodies(Op::GROUP_INVITE_ACCEPT, 1);
  ASSERT_EQ(accepts.size(), 1u);
  // The answer repeats the inviter's id and name from the invitation and adds the own player's as
  // the sender.
  for (const char* field : {"\"Leader\":5", "\"Sender\":77", "\"LeaderName\":\"Cora\"", "\"SenderName\":\"나\""})
    EXPECT_THAT(accepts[0], HasSubstr(field));

  // A second one runs out on real time while the game is slowed: it closes without a word.
  ASSERT_TRUE(m_game.Send(static_cast<int16_t>(Op::GROUP_INVITE), 0, R"({"Leader": 6, "Target": 77, "LeaderName": "Dax"})"));
  popup = WaitForPopup();
  ASSERT_NE(popup, nullptr);
  // At this scale the 50 frames of 0.1 s below are only 0.05 s of game time. A countdown on game
  // time would still read 10, so the 5 proves that real time is used.
  engine::Time::SetTimeScale(0.01f);
  const int fullWidth = static_cast<int>(popup->m_GageOrigWidth);
  // 50 frames of 0.1 s make 5 s, and the frames around the popup's opening add a little, so just
  // under 5 s remain and the label reads 5. The gauge is then near half its full width; the
  // tolerance of a tenth plus one pixel absorbs those extra frames.
  Step(50, 0.1f);
  EXPECT_EQ(popup->m_WaitSec->GetText(), "100115 5");
  EXPECT_NEAR(popup->m_WaitGageSpr->width(), fullWidth / 2, fullWidth / 10 + 1);
  // Now 9.6 s have passed and about 0.4 s remain, which reads 1.
  Step(46, 0.1f);
  EXPECT_EQ(popup->m_WaitSec->GetText(), "100115 1");
  // Ten more frames bring the total to 10.6 s, past the limit of ten.
  Step(10, 0.1f);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(popup->m_Groupinfo, GUIPartyInvite::eAvatarGroupInfo::None);
  // The scale is global to the engine, so it goes back to 1 before anything else runs.
  engine::Time::SetTimeScale(1.0f);
  Step(5);
  ASSERT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
  // Running out sends no refusal, and the one acceptance counted next is still that of the first
  // invitation.
  EXPECT_EQ(Count(Op::GROUP_INVITE_DECLINE), 0u);
  EXPECT_EQ(Count(Op::GROUP_INVITE_ACCEPT), 1u);
}

TEST_F(PartyWindowsTest, TheBackKeyClosesThePopupInEveryModeAndSendsNothing) {
  for (auto mode : {GPartyMgr::eShowType::InitInviteSend, GPartyMgr::eShowType::InitInviteRecv,
                    GPartyMgr::eShowType::InitInviteWait}) {
    // Opens the popup directly in the given mode; no invitation comes from the server, so any
    // group message counted below could only come from closing it.
    GUISocialPartyPopUp::ShowInvite({mode, "Eve", 9u});
    ASSERT_NE(WaitForPopup(), nullptr);
    EXPECT_FALSE(mgr->GetUI<GUISocialPartyPopUp>()->onBack());
    Step(2);
    EXPECT_EQ(Popup(), nullptr);
  }
  // Two more seconds give a delayed message time to go out. Zero counts mean something only once
  // the server holds all that was written, hence the check that follows.
  Step(20, 0.1f);
  ASSERT_TRUE(testsupport::ServerHoldsAllWritten(m_game));
  for (Op op : {Op::GROUP_INVITE, Op::GROUP_INVITE_ACCEPT, Op::GROUP_INVITE_DECLINE, Op::GROUP_INVITE_CANCEL})
    EXPECT_EQ(m_game.Bodies(static_cast<int16_t>(op)).size(), 0u) << ToString(op);
}

TEST_F(PartyWindowsTest, ThePartyWindowOrdersTheLeaderFirstAndShowsEachSideItsButtons) {
  GPartyMgr* party = GPartyMgr::Get();
  auto member = [](uint32_t id, const std::string& name) {
    NDGroupMemberInfo m;
    m.PlayerId = id;
    m.Name = name;
    m.Level = 10;
    m.Job = 1;
    return m;
  };
  // Names are shown escaped, so the expected text goes through the same function; otherwise the
  // tags in the name would count as markup.
  const std::string abel = GChatMgr::EscapeMarkup("[b]Abel[/b]");
  struct Case {
    uint32_t leader;  // 0: no party
    std::vector<NDGroupMemberInfo> members;
    std::string slots;
    bool inviteShown, inviteActive, breakShown, breakActive;
  };
  const Case cases[] = {
      {0, {}, "- | - | -", true, true, false, false},
      // The own player leads three: invite disabled; the leader comes first.
      {77, {member(5, "[b]Abel[/b]"), member(77, "나"), member(6, "Bren")}, "나: | " + abel + ":ilk | Bren:ilk", true,
       false, true, true},
      // A member sees details only, no invite and the break-up in its disabled look.
      {6, {member(77, "나"), member(6, "Bren")}, "Bren:i | 나: | -", false, false, true, false},
  };
  // One window stays open for all cases, so each also checks the change from the one before: the
  // kick and leader buttons of the second case must be gone in the third.
  GUIPartySocial* part = OpenPartyWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slots);
    if (c.leader == 0) {
      // No party is reached by clearing the control, not by an update with leader 0; the 0 is only
      // this table's mark.
      party->GetPartyCtrl().Clear();
    } else {
      auto group = std::make_shared<NDGroupUpdate>();
      group->LeaderId = c.leader;
      group->Members = c.members;
      party->GetPartyCtrl().FullUpdate(group);
    }
    party->UIChange(false);  // the visible window follows
    Step(1);
    EXPECT_EQ(Slots(part), c.slots);
    EXPECT_EQ(part->m_InviteFriend->gameObject()->activeSelf(), c.inviteShown);
    // The enabled look is compared only for a button that is shown, so inviteActive has no effect
    // in the third case, nor breakActive in the first.
    if (c.inviteShown) { EXPECT_EQ(part->m_InviteFriend->Active(), c.inviteActive); }
    EXPECT_EQ(part->m_PartyBreak->gameObject()->activeSelf(), c.breakShown);
    if (c.breakShown) { EXPECT_EQ(part->m_PartyBreak->Active(), c.breakActive); }
  }
}

TEST_F(PartyWindowsTest, TheMainWindowOpensTheAskedTabAndStartsOnThePartyTabAfterTheBackKey) {
  // The argument picks the tab: Third opens the duel window, and swapping to First must hide it
  // again and show the party window.
  auto* main = mgr->ShowUI<GUISocialMainWindow>(ObjectArray{static_cast<int32_t>(GUIMenuWindow::eIndex::Third)});
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return main->IsVisible(); }));
  Step(3);
  EXPECT_TRUE(mgr->IsVisible<GUIWindowSocialDuel>());
  EXPECT_FALSE(mgr->IsVisible<GUISocialPartyWindow>());
  main->MenuSwap(GUIMenuWindow::eIndex::First);
  Step(3);
  EXPECT_TRUE(mgr->IsVisible<GUISocialPartyWindow>());
  EXPECT_FALSE(mgr->IsVisible<GUIWindowSocialDuel>());
  main->onBack();
  Step(3);
  EXPECT_FALSE(main->IsVisible());
  EXPECT_FALSE(mgr->IsVisible<GUISocialPartyWindow>());
  // Opened this time without an argument, so the window falls back to its own starting tab.
  main = mgr->ShowUI<GUISocialMainWindow>();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return main->IsVisible(); }));
  Step(3);
  EXPECT_TRUE(mgr->IsVisible<GUISocialPartyWindow>());
}

}  // namespace

#include "player/GDataWindows.h"
#include "support/RecordingHud.h"

namespace {

// The party's refresh redraws the HUD's units and the shown party window.
TEST_F(PartyWindowsTest, ThePartysRefreshRedrawsTheHudsUnitsAndTheShownPartyWindow) {
  GUIPartySocial* part = OpenPartyWindow();
  ASSERT_EQ(Slots(part), "- | - | -");
  // Installed only after the window is open and checked, so the log holds nothing from opening it.
  testsupport::RecordingHud* hud = testsupport::RecordingHud::Install();
  auto member = [](uint32_t id, const std::string& name) {
    NDGroupMemberInfo m;
    m.PlayerId = id;
    m.Name = name;
    m.Level = 10;
    m.Job = 1;
    return m;
  };
  auto group = std::make_shared<NDGroupUpdate>();
  group->LeaderId = 6;
  group->Members = {member(77, "나"), member(6, "Bren")};
  // The update alone changes the data; RefreshPartyViews is the call under test that brings it to
  // the views.
  GPartyMgr::Get()->GetPartyCtrl().FullUpdate(group);
  GDataWindows::Get().RefreshPartyViews();
  Step(1);
  // Compares the whole log, so a second redraw or any other command to the HUD would fail too.
  EXPECT_EQ(hud->log, std::vector<std::string>{"Command UnitUpdate"});
  EXPECT_EQ(Slots(part), "Bren:i | 나: | -");
}

}  // namespace
