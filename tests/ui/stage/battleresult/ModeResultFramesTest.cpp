// The result frames of the modes: the arena's and the duel's texts (the win
// rate truncated, 0 without games), the arena's league change (the reward exit
// text only when the best league rose, the rise or fall comment of the new
// league, missing league rows ending the frame at once), and the numbers of the
// training, weekday and raid frames counting up 0.3 s apart, a number of 0
// skipped, the confirm button 2 s after the last.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/enumtables/DBC_Type_League.h"
#include "net/protocol/records/StageMessages.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "ui/stage/battleresult/GUIBattleResult_Pve.h"
#include "ui/stage/battleresult/GUIBattleResult_Pve_LeagueChange.h"
#include "ui/stage/battleresult/GUIBattleResult_PvP.h"
#include "ui/stage/battleresult/GUIBattleResult_Raid.h"
#include "ui/stage/battleresult/GUIBattleResult_Train.h"
#include "ui/stage/battleresult/GUIBattleResult_WeekDay.h"
#include "ui/widgets/GUIGoldFlow.h"
#include "ui/stage/UiTextRows.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

// Builds bare result frames out of labels made in code, hands each a filled record through its
// Begin and reads back what it shows. The arena, duel and league frames are checked as plain texts
// through Label and Text. The counting frames go through NewFrame, which empties the shared flows
// list, then Flow, which fills it, then Begin, and last Counting, which lists the amounts and
// delays left on the labels. As flows is shared and an amount outlasts its Begin, NewFrame has to
// come before the Flow calls of its frame, and Forget before a second Begin on the same frame.
class ModeResultFramesTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Arena and duel have text rows of their own under different ids, so a frame that reads the
    // other mode's row shows a different string and fails.
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_fields.sql"},
                                   testsupport::UiTextRows({{200067, "연승 {0}"},
                                                            {200069, "최고 {0}"},
                                                            {200071, "{0}승 {1}패"},
                                                            {200073, "승률 {0}%"},
                                                            {202031, "결투 연승 {0}"},
                                                            {202033, "결투 최고 {0}"},
                                                            {202035, "결투 {0}승 {1}패"},
                                                            {202037, "결투 승률 {0}%"},
                                                            {200043, "화면을 터치하세요"},
                                                            {200091, "보상을 받으세요"},
                                                            {200078, "{0} 승급"},
                                                            {200079, "{0} 강등"}}));
  }
  static engine::Ref<GUIKavraFont> Label(engine::GameObject* parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    go->AddComponent<engine::Label>();
    return engine::Ref<GUIKavraFont>(go->AddComponent<GUIKavraFont>());
  }
  static engine::Ref<engine::Sprite> Sprite(engine::GameObject* parent, const char* name) {
    return engine::Ref<engine::Sprite>(
        engine::GameObject::Create(name, parent->transform())->AddComponent<engine::Sprite>());
  }
  // An unassigned label reads as "?", so a forgotten one gives a failed comparison instead of a
  // null dereference.
  static std::string Text(const engine::Ref<GUIKavraFont>& l) { return l.Get() ? l->GetText() : "?"; }
  // A count-up label of a frame, listed in `flows` by its name.
  engine::Ref<GUIGoldFlow> Flow(engine::GameObject* parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name, parent->transform());
    go->AddComponent<engine::Label>();
    go->AddComponent<GUIKavraFont>();
    GUIGoldFlow* flow = go->AddComponent<GUIGoldFlow>();
    // The list keeps a plain pointer, good for as long as the frame's objects live. The order of
    // the Flow calls is the order in which Counting reports.
    flows.emplace_back(name, flow);
    return engine::Ref<GUIGoldFlow>(flow);
  }
  // The labels that count, as "name amount@delay", in the order of `flows`.
  std::vector<std::string> Counting() const {
    std::vector<std::string> out;
    // A label that got no amount is left out, so the expected lists also prove which numbers were
    // skipped.
    for (const auto& [name, flow] : flows)
      if (flow->m_GoldAmount > 0) {
        char delay[16];
        // One decimal hides the rounding of summed float steps: three steps of 0.3 print as 0.9
        // whatever their last bits are.
        std::snprintf(delay, sizeof delay, "%.1f", flow->m_DelayTime);
        out.push_back(name + " " + std::to_string(flow->m_GoldAmount) + "@" + delay);
      }
    return out;
  }
  // Forgets the amounts of the last count (a frame's reset only zeroes what
  // its labels show).
  void Forget() {
    // The delay is left as it was. That does no harm, since Counting looks at a delay only when
    // the amount is above 0.
    for (auto& [name, flow] : flows) flow->m_GoldAmount = 0;
  }
  // Works for a frame type that has ClearGroup, NoClearGroup and ConfirmButton. The number labels
  // differ by mode, so the caller adds them with Flow afterwards.
  template <class Frame>
  Frame* NewFrame(const char* name) {
    // Drops the labels of the frame before, which would otherwise turn up in this frame's
    // Counting.
    flows.clear();
    engine::GameObject* root = engine::GameObject::Create(name);
    Frame* frame = root->AddComponent<Frame>();
    frame->ClearGroup.Reset(engine::GameObject::Create("ClearGroup", root->transform()));
    frame->NoClearGroup.Reset(engine::GameObject::Create("NoClearGroup", root->transform()));
    frame->ConfirmButton.Reset(engine::GameObject::Create("ConfirmButton", root->transform()));
    return frame;
  }

  std::vector<std::pair<std::string, GUIGoldFlow*>> flows;
};

// One arena frame and one duel frame serve all the cases, so each Begin also has to replace the
// texts of the case before it.
TEST_F(ModeResultFramesTest, ArenaAndDuelFramesShowTheRecordAndATruncatedWinRate) {
  engine::GameObject* arenaRoot = engine::GameObject::Create("BF_Result_Arena");
  auto* arena = arenaRoot->AddComponent<GUIBattleResult_Pve>();
  arena->CurKeepWin = Label(arenaRoot, "CurKeepWin");
  arena->MaxKeepWin = Label(arenaRoot, "MaxKeepWin");
  arena->Record = Label(arenaRoot, "Record");
  arena->WinRate = Label(arenaRoot, "WinRate");
  arena->GainArenaScore = Label(arenaRoot, "GainArenaScore");
  arena->GuildPoint = Label(arenaRoot, "GuildPoint");
  arena->ArenaScore = Label(arenaRoot, "ArenaScore");
  engine::GameObject* duelRoot = engine::GameObject::Create("BF_Result_Duel");
  auto* duel = duelRoot->AddComponent<GUIBattleResult_PvP>();
  duel->KeepWin = Label(duelRoot, "KeepWin");
  duel->MaxKeepWin = Label(duelRoot, "MaxKeepWin");
  duel->Record = Label(duelRoot, "Record");
  duel->Rate = Label(duelRoot, "Rate");
  duel->GainScore = Label(duelRoot, "GainScore");

  struct Case {
    int32_t win, lose;
    // The expected rate without its percent sign, which comes from the text row.
    const char* rate;
  };
  // 2 wins of 3 games are 66.67 percent, shown as 66 where rounding would give 67. 0:0 has no
  // games to divide by and shows 0. 7:3 and 5:0 divide evenly and must not lose a point to the
  // truncation.
  for (const Case& c : {Case{2, 1, "66"}, Case{0, 0, "0"}, Case{7, 3, "70"}, Case{0, 4, "0"}, Case{5, 0, "100"}}) {
    SCOPED_TRACE(testing::Message() << c.win << ":" << c.lose);
    NDArenaResult a;
    a.IsWin = true;
    a.KeepWin = 3;
    a.MaxKeepWin = 8;
    a.Win = c.win;
    a.Lose = c.lose;
    a.GainScore = 25;
    a.GainGuildPoint = 4;
    a.Score = 1210;
    arena->Begin(&a, 5);
    EXPECT_EQ(Text(arena->CurKeepWin), "연승 3");
    EXPECT_EQ(Text(arena->MaxKeepWin), "최고 8");
    EXPECT_EQ(Text(arena->Record), std::to_string(c.win) + "승 " + std::to_string(c.lose) + "패");
    EXPECT_EQ(Text(arena->WinRate), std::string("승률 ") + c.rate + "%");
    // These three labels carry the bare number with no text row around it. Joined, they are
    // compared in one go, and two swapped labels would show.
    EXPECT_EQ(Text(arena->GainArenaScore) + "/" + Text(arena->GuildPoint) + "/" + Text(arena->ArenaScore), "25/4/1210");

    NDPvpResult d;
    // The streaks differ from the arena's 3 and 8, so a value that crossed over from the other
    // record would be seen.
    d.KeepWin = 1;
    d.MaxKeepWin = 2;
    d.Win = c.win;
    d.Lose = c.lose;
    // A lost score is negative and keeps its sign on the label.
    d.GainScore = -10;
    duel->Begin(&d, 5);
    EXPECT_EQ(Text(duel->KeepWin), "결투 연승 1");
    EXPECT_EQ(Text(duel->MaxKeepWin), "결투 최고 2");
    EXPECT_EQ(Text(duel->Record), "결투 " + std::to_string(c.win) + "승 " + std::to_string(c.lose) + "패");
    EXPECT_EQ(Text(duel->Rate), std::string("결투 승률 ") + c.rate + "%");
    EXPECT_EQ(Text(duel->GainScore), "-10");
  }
}

// The same frame is begun again for each case, so the texts and the end flag have to be set anew
// by every Begin.
TEST_F(ModeResultFramesTest, TheLeagueChangeNamesTheNewLeagueAndOffersTheRewardOnlyWhenTheBestLeagueRose) {
  engine::GameObject* root = engine::GameObject::Create("BF_Result_LeagueChange");
  auto* frame = root->AddComponent<GUIBattleResult_Pve_LeagueChange>();
  frame->LeagueIcon = Sprite(root, "LeagueIcon");
  frame->LeagueNumIcon = Sprite(root, "LeagueNumIcon");
  frame->CommentLabel = Label(root, "CommentLabel");
  frame->ExitLabel = Label(root, "ExitLabel");
  // The league's name is taken from the installed table, so the expected comments follow the data
  // instead of repeating it.
  const std::string bronze2 = DBC_Type_League::GetById(2)->Name();
  // With an empty name the comments below would no longer prove that the league is named.
  ASSERT_FALSE(bronze2.empty());

  struct Case {
    const char* name;
    // A higher id is a better league: 1 to 2 is a rise, 3 to 2 a fall. The two max values are the
    // best league before and after the battle.
    int32_t oldLeague, newLeague, oldMax, newMax;
    std::string exit, comment;
  };
  // All three end in league 2, so name and icons stay equal and only the texts vary. The first two
  // differ just in the old best league: 1 to 2 offers the reward, 2 to 2 does not. The fall leaves
  // the best league at 3.
  const std::vector<Case> cases = {
      {"a rise to a new best league", 1, 2, 1, 2, "보상을 받으세요", bronze2 + " 승급"},
      {"a rise back to the best league", 1, 2, 2, 2, "화면을 터치하세요", bronze2 + " 승급"},
      {"a fall", 3, 2, 3, 3, "화면을 터치하세요", bronze2 + " 강등"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NDArenaResult r;
    r.OldLeague = c.oldLeague;
    r.NewLeague = c.newLeague;
    r.OldMaxLeague = c.oldMax;
    r.NewMaxLeague = c.newMax;
    frame->Begin(&r, 5);
    EXPECT_FALSE(frame->IsEnd);
    EXPECT_EQ(Text(frame->ExitLabel), c.exit);
    EXPECT_EQ(Text(frame->CommentLabel), c.comment);
    // Both sprite names end in the new league's name, here Bronze2, behind a prefix of their own.
    EXPECT_EQ(frame->LeagueIcon->spriteName(), "LeagueIcon_Bronze2");
    EXPECT_EQ(frame->LeagueNumIcon->spriteName(), "LeagueNumIcon_Bronze2");
  }

  // A league without its row (old or new) ends the frame at once.
  EnableLog();
  // League 9 has no row. It stands once as the new league and once as the old one, because either
  // gap has to end the frame.
  for (auto [oldLeague, newLeague] : {std::pair{1, 9}, std::pair{9, 1}}) {
    SCOPED_TRACE(testing::Message() << oldLeague << " -> " << newLeague);
    NDArenaResult r;
    r.OldLeague = oldLeague;
    r.NewLeague = newLeague;
    frame->Begin(&r, 5);
    EXPECT_TRUE(frame->IsEnd);
    // Even a frame that ends at once carries the plain touch text, not the reward text.
    EXPECT_EQ(Text(frame->ExitLabel), "화면을 터치하세요");
  }
  // The message is matched letter by letter, its spelling included.
  EXPECT_TRUE(m_console->Contains("[T]Error battleresult leageChange DB is null"));
}

// Each number above 0 takes one step of 0.3 s, and the button comes 2 s after the last step, so
// its time is 2 + 0.3 x the number of steps. Minute and second share a single step.
TEST_F(ModeResultFramesTest, TrainingWeekdayAndRaidNumbersCountUpInTurnSkippingTheZeros) {
  auto* train = NewFrame<GUIBattleResult_Train>("BF_Result_Train");
  engine::GameObject* t = train->gameObject();
  train->Label_ClearTimeMinute = Flow(t, "minute");
  train->Label_ClearTimeSecond = Flow(t, "second");
  train->Label_TimeScore = Flow(t, "time score");
  train->Label_OverhitScore = Flow(t, "over-hit");
  train->Label_GainExp = Flow(t, "exp");
  train->Label_GainGold = Flow(t, "gold");
  train->Label_GainHornor = Flow(t, "fame");
  train->Label_GainGuildPoint = Flow(t, "guild");
  train->Label_FailExp = Flow(t, "fail exp");
  train->Label_FailGold = Flow(t, "fail gold");
  NDTrainResult cleared;
  cleared.Success = true;
  // 95 s split into 1 minute and 35 seconds, and both start at 0.0.
  cleared.PlayTime = 95;
  cleared.Exp = 40;
  train->Begin(&cleared, 10);
  EXPECT_EQ(Counting(), (std::vector<std::string>{"minute 1@0.0", "second 35@0.0", "exp 40@0.3"}));
  // Two steps, the time and the exp: 0.3 + 0.3 + 2 = 2.6.
  EXPECT_FLOAT_EQ(train->m_ButtonShowTimer.GetCheckTime(), 2.6f);
  EXPECT_TRUE(train->ClearGroup->activeSelf());
  EXPECT_FALSE(train->NoClearGroup->activeSelf());
  // Nothing gained: no count, the button after the 2 s alone.
  NDTrainResult empty;
  empty.Success = true;
  // Without this the 40 exp of the first clear would still be listed, although the second result
  // sets no exp.
  Forget();
  train->Begin(&empty, 10);
  EXPECT_TRUE(Counting().empty());
  EXPECT_FLOAT_EQ(train->m_ButtonShowTimer.GetCheckTime(), 2.0f);
  NDTrainResult failed;
  failed.Exp = 5;
  failed.Gold = 7;
  failed.BonusScore = 99;  // not a number of the failure panel
  Forget();
  train->Begin(&failed, 10);
  // The failure panel counts on its own two labels and starts again at 0.0. The clear panel's exp
  // and gold labels stay out of it.
  EXPECT_EQ(Counting(), (std::vector<std::string>{"fail exp 5@0.0", "fail gold 7@0.3"}));
  EXPECT_TRUE(train->NoClearGroup->activeSelf());

  auto* weekday = NewFrame<GUIBattleResult_WeekDay>("BF_Result_WeekDay");
  engine::GameObject* w = weekday->gameObject();
  weekday->Label_ClearTimeMinute = Flow(w, "minute");
  weekday->Label_ClearTimeSecond = Flow(w, "second");
  weekday->Label_TimeScore = Flow(w, "time score");
  weekday->Label_OverhitScore = Flow(w, "over-hit");
  weekday->Label_GainGold = Flow(w, "gold");
  weekday->Label_GainHornor = Flow(w, "fame");
  weekday->Label_GuildPoint = Flow(w, "guild");
  weekday->Label_FailGold = Flow(w, "fail gold");
  NDWeekDayResult day;
  day.Success = true;
  day.OverHitScore = 12;
  day.Gold = 300;
  day.GuildPoint = 4;
  // No play time is set, so minute and second are 0 and take no step. The over-hit score moves up
  // to 0.0, and the missing fame leaves no gap between gold and guild points.
  weekday->Begin(&day, 10);
  EXPECT_EQ(Counting(), (std::vector<std::string>{"over-hit 12@0.0", "gold 300@0.3", "guild 4@0.6"}));
  // Three steps: 3 x 0.3 + 2 = 2.9.
  EXPECT_FLOAT_EQ(weekday->m_ButtonShowTimer.GetCheckTime(), 2.9f);

  // The raid counts its score twice, 0.3 s apart.
  auto* raid = NewFrame<GUIBattleResult_Raid>("BF_Result_Raid");
  engine::GameObject* r = raid->gameObject();
  raid->Label_DefSuccess = Flow(r, "defences");
  raid->Label_RaidScore = Flow(r, "raid score");
  raid->Label_GainScore = Flow(r, "gain score");
  raid->Label_ContributeScore = Flow(r, "contribution");
  raid->Label_GainGuildPoint = Flow(r, "guild");
  raid->Label_FailDefSuccess = Flow(r, "fail defences");
  raid->Label_FailRaidScore = Flow(r, "fail score");
  NDRaidResult won;
  won.Success = true;
  won.SuccessCount = 3;
  // This one value feeds both the raid score and the gain score, each with a step of its own.
  won.Score = 500;
  won.GainGuildPoint = 7;
  raid->Begin(&won, 10);
  EXPECT_EQ(Counting(),
            (std::vector<std::string>{"defences 3@0.0", "raid score 500@0.3", "gain score 500@0.6", "guild 7@0.9"}));
  // Four steps, the score counted twice: 4 x 0.3 + 2 = 3.2. The contribution is 0 and adds
  // nothing.
  EXPECT_FLOAT_EQ(raid->m_ButtonShowTimer.GetCheckTime(), 3.2f);
  NDRaidResult lost;
  lost.Score = 80;
  Forget();
  raid->Begin(&lost, 10);
  // No defence succeeded, so that number is skipped and the score starts at once.
  EXPECT_EQ(Counting(), (std::vector<std::string>{"fail score 80@0.0"}));
  EXPECT_EQ(Text(raid->Label_GainScore->m_label), "0");  // the clear's number is reset
  // One step: 0.3 + 2 = 2.3.
  EXPECT_FLOAT_EQ(raid->m_ButtonShowTimer.GetCheckTime(), 2.3f);
}

}  // namespace
