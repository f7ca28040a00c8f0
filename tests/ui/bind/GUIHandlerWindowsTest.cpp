// The handlers' window interface as the window manager answers it: each duel
// request reaches the window it names, the request frame or the candidates
// window, and does what it says there; the guild's show and close and the
// daily dungeon's close reach their own window. (The requests the handlers' and the
// windows' own tests already drive end to end are left to them.)

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/codec/GPropertyBag.h"
#include "handlers/GHandlerWindows.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/records/LoginMessages.h"
#include "support/StepUntil.h"
#include "ui/social/GUIPvpMode.h"
#include "ui/social/SocialTestTexts.h"
#include "ui/social/SocialWindowsFixture.h"
#include "ui/social/duel/GUISocialDuel.h"
#include "ui/social/guild/GUIWindowGGuild.h"
#include "ui/stage/GUIWindowPvpMode.h"
#include "ui/stage/dailydungeon/GUIWindowDailyDungeon.h"

namespace {

constexpr const char* kDuelReject = "202017";

class GUIHandlerWindowsTest : public socialtest::SocialWindowsTest {
 protected:
  void SetUp() override {
    SetUpSocial({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                 "masterdata/content_items.sql", "masterdata/content_fields.sql"},
                socialtest::UIStringRows({{202014, 1}, {202017, 0}, {202040, 0}, {100230, 0}, {100208, 2}}));
    Answer(Op::PVP_SOCIAL_FRIEND, R"({"Users": [{"PlayerId": 5, "Name": "Cora", "Level": 9, "CombatScore": 700}]})");
    Answer(Op::PVP_SOCIAL_SUGGEST, R"({"Users": [{"PlayerId": 7, "Name": "Bren", "Level": 30, "CombatScore": 100}]})");
  }
  // The duel request window's frame, shown against another player.
  GUIPvpMode* OpenRequestFrame() {
    NDPlayerDetail bren;
    bren.ObjectId = ObjectGuid(4242, HighId::Player).Full;
    bren.PlayerId = 4242;
    bren.Name = "Bren";
    bren.Level = 30;
    auto* wnd = mgr->OpenUI<GUIWindowPvpMode>([&](GUIWindowPvpMode& w) { w.Begin(bren); });
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    Step(2);
    return wnd->GetChildWnd<GUIPvpMode>();
  }
  // The duel candidates window, with its first list in.
  GUISocialDuel* OpenCandidates() {
    auto* wnd = mgr->ShowUI<GUIWindowSocialDuel>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    GUISocialDuel* part = wnd->Part();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !part->m_Data.empty(); }));
    Step(2);
    return part;
  }
};

TEST_F(GUIHandlerWindowsTest, EachDuelWindowWaitsStopsAndHearsTheRefusalOnItsOwnRequests) {
  GHandlerWindows& windows = GHandlerWindows::Get();
  struct Case {
    const char* name;
    std::function<std::function<bool()>()> open;  // opens the window; answers whether it waits
    void (GHandlerWindows::*wait)();
    void (GHandlerWindows::*stop)();
    void (GHandlerWindows::*decline)();
  };
  const Case cases[] = {
      {"request frame",
       [&]() -> std::function<bool()> {
         GUIPvpMode* frame = OpenRequestFrame();
         return [frame] { return frame && frame->IsWaiting(); };
       },
       &GHandlerWindows::PvpModeWaitForEnemy, &GHandlerWindows::PvpModeStopWaitTimer,
       &GHandlerWindows::PvpModeDeclineEnemy},
      {"candidates",
       [&]() -> std::function<bool()> {
         GUISocialDuel* part = OpenCandidates();
         return [part] { return part && part->IsWaiting(); };
       },
       &GHandlerWindows::SocialDuelWaitForEnemy, &GHandlerWindows::SocialDuelStopWaitTimer,
       &GHandlerWindows::SocialDuelDeclineEnemy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::function<bool()> waiting = c.open();
    (windows.*c.wait)();
    EXPECT_TRUE(waiting());
    (windows.*c.stop)();
    EXPECT_FALSE(waiting());
    EXPECT_EQ(boxes->GetOpenBox(), nullptr);

    (windows.*c.wait)();
    (windows.*c.decline)();
    EXPECT_FALSE(waiting());
    EXPECT_EQ(BoxText(), kDuelReject);
    boxes->Press(GMessageBoxButton::OnlyOK);
    Step(2);
    mgr->CloseUI<GUIWindowPvpMode>(false);
    mgr->CloseUI<GUIWindowSocialDuel>(false);
    Step(2);
  }
}

// A duel window that is made but hidden hears none of the duel's requests: it
// neither starts nor stops waiting, shows no refusal, and the candidates
// window takes no list (the handler is told it was not shown).
TEST_F(GUIHandlerWindowsTest, AHiddenDuelWindowHearsNoneOfTheDuelsRequests) {
  GHandlerWindows& windows = GHandlerWindows::Get();
  struct Case {
    const char* name;
    std::function<bool()> open;  // opens, then closes the window; answers whether that went as planned
    std::function<bool()> waiting;
    std::function<void()> startWaiting;  // as the window's own request would
    void (GHandlerWindows::*wait)();
    void (GHandlerWindows::*stop)();
    void (GHandlerWindows::*decline)();
  };
  GUIPvpMode* frame = nullptr;
  GUISocialDuel* part = nullptr;
  const Case cases[] = {
      {"request frame",
       [&] {
         frame = OpenRequestFrame();
         mgr->CloseUI<GUIWindowPvpMode>(false);
         Step(2);
         return frame && !mgr->IsVisible<GUIWindowPvpMode>() && mgr->GetUI<GUIWindowPvpMode>();
       },
       [&] { return frame->IsWaiting(); }, [&] { frame->WaitForEnemy(); }, &GHandlerWindows::PvpModeWaitForEnemy,
       &GHandlerWindows::PvpModeStopWaitTimer, &GHandlerWindows::PvpModeDeclineEnemy},
      {"candidates",
       [&] {
         part = OpenCandidates();
         mgr->CloseUI<GUIWindowSocialDuel>(false);
         Step(2);
         return part && !mgr->IsVisible<GUIWindowSocialDuel>() && mgr->GetUI<GUIWindowSocialDuel>();
       },
       [&] { return part->IsWaiting(); }, [&] { part->WaitForEnemy(); }, &GHandlerWindows::SocialDuelWaitForEnemy,
       &GHandlerWindows::SocialDuelStopWaitTimer, &GHandlerWindows::SocialDuelDeclineEnemy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.open());
    (windows.*c.wait)();
    EXPECT_FALSE(c.waiting());
    c.startWaiting();
    ASSERT_TRUE(c.waiting());
    (windows.*c.stop)();
    EXPECT_TRUE(c.waiting());
    (windows.*c.decline)();
    EXPECT_TRUE(c.waiting());
    EXPECT_EQ(boxes->GetOpenBox(), nullptr);
    if (boxes->GetOpenBox()) boxes->Press(GMessageBoxButton::OnlyOK);
  }
  const std::vector<NDPvpSuggestUser> before = part->m_Data;
  ASSERT_FALSE(before.empty());
  NDPvpSuggestUser dana;
  dana.PlayerId = 9;
  dana.Name = "Dana";
  EXPECT_FALSE(windows.ShowSocialDuelCandidates({dana}));
  ASSERT_EQ(part->m_Data.size(), before.size());
  EXPECT_EQ(part->m_Data[0].Name, before[0].Name);
}

TEST_F(GUIHandlerWindowsTest, TheGuildAndTheDailyDungeonAreShownAndClosedByTheirOwnRequests) {
  GHandlerWindows& windows = GHandlerWindows::Get();
  windows.ShowGuild();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIWindowGGuild>(); }));
  mgr->ShowUI<GUIWindowDailyDungeon>();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIWindowDailyDungeon>(); }));

  windows.CloseDailyDungeon();
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIWindowDailyDungeon>());
  EXPECT_TRUE(mgr->IsVisible<GUIWindowGGuild>());
  windows.CloseGuild();
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIWindowGGuild>());
}

}  // namespace
