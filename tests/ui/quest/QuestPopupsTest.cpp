// The quest information and reward popups and the quest dialogue: the popup
// by the quest's step, running the step in place or asking to go to its field
// (MOVE_OPEN_FIELD with the step set to run there), starting an offered quest;
// the reward pick, its claim against the stand-in game server, then the
// chapter title or the end banner; the dialogue's lines, buttons and answers to
// the quest graph, and the embeddable dialogue part.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "QuestTestRows.h"
#include "core/ObjectArray.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/tables/DBC_Quest.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/records/QuestMessages.h"
#include "player/GUserDataMgr.h"
#include "stage/missions/GQuestMgr.h"
#include "stage/quest/GQuestFrameMgr.h"
#include "stage/quest/QuestFSM.h"
#include "stage/quest/QuestSteps.h"
#include "startup/eModeType.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/InstantModes.h"
#include "support/LocalAvatar.h"
#include "support/MainThreadConnection.h"
#include "support/MasterData.h"
#include "support/RecordingHud.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/WireWaits.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/framework/render3d/GUI3dNpc.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIDialogBase.h"
#include "ui/quest/GUIQuestChapterWindow.h"
#include "ui/quest/GUIQuestEpicDialogWindow.h"
#include "ui/quest/GUIQuestEpicPopUpWindow.h"
#include "ui/quest/GUIQuest_Dialog.h"
#include "ui/quest/GUIQuest_PopupInfo.h"
#include "ui/quest/GUIQuest_RewardPopUp.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/bind/GUIStageWindows.h"
#include "world/npcs/GNpc.h"
#include "world/objects/GObjectMgr.h"

namespace {

using namespace questwintest;
using Op = OperationCode;
int16_t Code(Op op) { return static_cast<int16_t>(op); }

// A quest step that counts the times it is carried on.
class CountingStep : public Quest::StateBehaviour {
 public:
  void OnStateBegin() override { ++begins; }
  void OnExec() override { ++execs; }
  // Entering a step and carrying it on are counted apart. Tests ask for an exact number of execs,
  // but only for at least one begin.
  int begins = 0;
  int execs = 0;
};

class QuestPopupsTest : public testsupport::UITest {
 protected:
  // The order matters: the quest rows come first, then the windows and the open-field mode, and
  // last the avatar and the server connection, so each test starts in the field with a player who
  // can send requests.
  void SetUp() override {
    UITest::SetUp();
    InstallQuestContent();
    // The client's own NPC face (the window framework's fixtures bring another).
    Put("UI/Face_Npc_BigSquare.prefab", R"({"root": {"name": "Face_Npc_BigSquare", "components": [
        {"type": "Sprite", "fields": {"width": 200, "height": 200}}, {"type": "GUIPrefab_Base"}]}})");
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
    // Connects the window requests of the stage code to the real windows. Without it a quest step
    // could not bring up its dialogue here.
    GStageWindows::Bind(std::make_shared<GUIStageWindows>());
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
    hud = testsupport::RecordingHud::Install();
    me.data.Job = 1;
    me.data.Name = "하늘";
    ASSERT_TRUE(me.Make());
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, game));
  }
  // Gives the same record to the quest manager and to the frame manager, so the popups and the
  // quest graph agree on the step. The removal first makes repeated calls for one quest replace
  // the entry.
  static void Activate(int id, Type_QuestStep step, int cur = 0, int max = 0) {
    GQuestData q{id, static_cast<int32_t>(step), cur, max};
    GQuestMgr::Get()->RemoveActiveData(id);
    GQuestMgr::Get()->AddActiveData(q);
    Quest::GQuestFrameMgr::Get()->SetQuestData(q);
  }
  // Places the player in a field by number only. Tests use kField for the quest's own field and
  // 10012 for any other.
  static void StandIn(int field) { GUserDataMgr::Get()->SetCurrentField(field, 1); }
  // A quest graph of the quest with one counting step for `step`.
  CountingStep* Graph(int questId, Type_QuestStep step) {
    auto* fsm = engine::GameObject::Create("QuestGraph")->AddComponent<Quest::QuestFSM>();
    fsm->_QuestID = questId;
    auto* s = fsm->CreateState()->AddBehaviour<CountingStep>();
    s->_QuestStep = step;
    Step();
    return s;
  }
  template <class W>
  W* Open(ObjectArray params = {}) {
    W* w = mgr->ShowUI<W>(std::move(params));
    // Waits for both conditions, because a window that is used again may still be visible while
    // its new show is pending.
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsShowPending(w) && w->IsVisible(); }));
    return w;
  }
  GUIQuest_PopupInfo* OpenInfo() { return Open<GUIQuestEpicPopUpWindow>()->GetChildWnd<GUIQuest_PopupInfo>(); }
  GUIQuest_RewardPopUp* OpenReward() { return Open<GUIQuestEpicResultWindow>()->m_WndBase.Get(); }
  template <class W>
  bool Visible() const {
    return mgr->IsVisible<W>();
  }
  static std::string Text(const engine::Ref<GUIKavraFont>& label) { return label ? label->GetText() : "<none>"; }
  // Returns an empty text when no box is open, which looks the same as a box with an empty
  // message. Tests that expect no box therefore check GetOpenBox() directly.
  std::string BoxText() const {
    auto* box = boxes->GetOpenBox();
    return box ? box->Box().message : "";
  }
  // Counts everything the server has received under this code since the connection was made. It
  // never goes back to zero within a test, so a test with several claims has to compare with an
  // earlier count.
  size_t Sent(Op op) const { return game.Bodies(Code(op)).size(); }
  // Steps a few frames, then waits until the server holds what the client
  // wrote by then: a request that should not come would be in.
  void Settle() { EXPECT_TRUE(testsupport::SettleSent(*m_engine, game)); }

  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
  testsupport::RecordingHud* hud = nullptr;
  testsupport::LocalAvatar me;
  testsupport::StandInGameServer game;
};

// Three steps lead to two looks. An offered quest has the action button and the start background;
// progress and waiting for completion share the other background and the same texts.
TEST_F(QuestPopupsTest, TheInformationPopupShowsTheQuestByItsStep) {
  struct Case {
    Type_QuestStep step;
    bool offered;
    std::string notice, title;
  };
  const Case cases[] = {{Type_QuestStep::StandbyAccept, true, "70514", "70501"},
                        {Type_QuestStep::Progress, false, "70515", "70522"},
                        {Type_QuestStep::StandbyComplete, false, "70515", "70522"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    Activate(kQuest, c.step);
    GUIQuest_PopupInfo* info = OpenInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Text(info->m_Index), "우물 조사");
    EXPECT_EQ(Text(info->m_Context), "마을의 우물이 말랐다");
    EXPECT_EQ(Text(info->m_Question), c.notice);
    EXPECT_EQ(Text(info->m_Title), c.title);
    EXPECT_EQ(info->m_ActionBtn->gameObject()->activeSelf(), c.offered);
    EXPECT_EQ(info->m_StartBG->activeSelf(), c.offered);
    EXPECT_EQ(info->m_DoBG->activeSelf(), !c.offered);
    EXPECT_EQ(Text(info->m_FixedRewardName), "금화");
    // The avatar has job 1, so the three rewards are that job's. Joining the labels checks the
    // names and their order in one comparison.
    EXPECT_EQ(Text(info->m_ItemTypes[0]) + Text(info->m_ItemTypes[1]) + Text(info->m_ItemTypes[2]),
              "전사의 검전사의 방패전사의 투구");
    EXPECT_EQ(info->m_QuestID, kQuest);
    EXPECT_EQ(info->m_OpenField, kField);
    // The fixed reward and the three job rewards, freed before each showing.
    const auto* group = GItemIconMgr::Get()->Group(info->m_SlotsIndex);
    ASSERT_NE(group, nullptr);
    // Two groups are allocated: one for the fixed reward and one for the job rewards. The index
    // kept in m_SlotsIndex leads to the second, which is why it holds three.
    EXPECT_EQ(group->size(), 3u);
    EXPECT_EQ(GItemIconMgr::Get()->m_AllocItems.size(), 2u);
    // Still exactly one portrait on the second and third showing, so the old one is removed and
    // they do not pile up.
    EXPECT_EQ(info->m_PortraitDummy->transform()->childCount(), 1);
    mgr->CloseUI<GUIQuestEpicPopUpWindow>(false);
    // Closing gives all icons back. The next pass through the loop thus starts from nothing, and
    // its count of two cannot include leftovers.
    EXPECT_TRUE(GItemIconMgr::Get()->m_AllocItems.empty());
  }
}

// The name is still filled in, but the rewards are left out and the quest id stays at -1. That -1
// is what stops On_Progress: it is logged as a wrong id, and neither a box nor a move follows.
TEST_F(QuestPopupsTest, AQuestOfAnUnknownStepShowsNoRewardsAndCannotBeContinued) {
  Activate(kQuest, Type_QuestStep::None);
  GUIQuest_PopupInfo* info = OpenInfo();
  EXPECT_TRUE(m_console->Contains("Step is not corrected"));
  EXPECT_EQ(Text(info->m_Index), "우물 조사");
  EXPECT_TRUE(GItemIconMgr::Get()->m_AllocItems.empty());
  EXPECT_EQ(info->m_QuestID, -1);
  info->On_Progress();
  EXPECT_TRUE(m_console->Contains("Quest id is wrong or Table is wrong. QuestID :-1"));
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);
}

TEST_F(QuestPopupsTest, ContinuingInsideTheQuestsFieldRunsTheStepInPlace) {
  CountingStep* step = Graph(kQuest, Type_QuestStep::Progress);
  Activate(kQuest, Type_QuestStep::Progress);
  StandIn(kField);
  GUIQuest_PopupInfo* info = OpenInfo();
  info->On_Progress();
  // Gives the graph one frame to carry the step on before the counter is read.
  Step();
  EXPECT_EQ(step->execs, 1);
  EXPECT_FALSE(Visible<GUIQuestEpicPopUpWindow>());
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);
  // The flag belongs to a journey. Nothing has to wait for an arrival when the step runs on the
  // spot.
  EXPECT_FALSE(GQuestMgr::Get()->AutoStateExec());
  // Needed before a count of zero can mean anything, since a request sent by mistake might still
  // be on its way to the server.
  Settle();
  EXPECT_EQ(Sent(Op::MOVE_OPEN_FIELD), 0u);
}

TEST_F(QuestPopupsTest, ContinuingElsewhereAsksAndThenMovesToTheQuestsField) {
  CountingStep* step = Graph(kQuest, Type_QuestStep::Progress);
  Activate(kQuest, Type_QuestStep::Progress);
  // The graph and the step are the same as for a player inside the field. Only the place differs,
  // and it alone turns the action into a question.
  StandIn(10012);
  GUIQuest_PopupInfo* info = OpenInfo();
  info->On_Progress();
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  EXPECT_EQ(boxes->GetOpenBox()->Box().title, "20");
  EXPECT_EQ(BoxText(), "70503 돌사막");
  boxes->Press(GMessageBoxButton::Cancel);
  Settle();
  EXPECT_EQ(Sent(Op::MOVE_OPEN_FIELD), 0u);

  // Cancelling left the popup open, so the same button can be pressed a second time and asks
  // again.
  info->On_Progress();
  boxes->Press(GMessageBoxButton::OK);
  ASSERT_TRUE(game.WaitForMessages(Code(Op::MOVE_OPEN_FIELD), 1));
  // The request names the quest's field, 1001, and not 10012, where the player stands.
  EXPECT_EQ(game.Bodies(Code(Op::MOVE_OPEN_FIELD)).back(), R"({"FieldId":1001})");
  EXPECT_TRUE(GQuestMgr::Get()->AutoStateExec());
  EXPECT_TRUE(Visible<GUIQuestEpicPopUpWindow>());  // the popup stays until the field changes
  // The step has not run yet. It is only marked to run after the move, so running it here would be
  // too early.
  EXPECT_EQ(step->execs, 0);
}

TEST_F(QuestPopupsTest, StartingAnOfferedQuestRunsItAndAnAcceptedOneIsRefused) {
  CountingStep* offer = Graph(kQuest, Type_QuestStep::StandbyAccept);
  Activate(kQuest, Type_QuestStep::StandbyAccept);
  StandIn(kField);
  OpenInfo()->On_MoveNpc();
  Step();
  EXPECT_EQ(offer->execs, 1);
  EXPECT_GE(offer->begins, 1);
  // Running the offer does not move the quest forward by itself; the stored step is still the
  // waiting one.
  EXPECT_EQ(Quest::GQuestFrameMgr::Get()->GetQuestStep(), Type_QuestStep::StandbyAccept);
  EXPECT_FALSE(Visible<GUIQuestEpicPopUpWindow>());

  // The same button is pressed again for a quest already in progress. The popup closes in this
  // case too, but a message explains the refusal, and the offer's counter stays at 1.
  Activate(kQuest, Type_QuestStep::Progress);
  OpenInfo()->On_MoveNpc();
  Step();
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  EXPECT_EQ(BoxText(), "진행중인 퀘스트입니다");
  EXPECT_FALSE(Visible<GUIQuestEpicPopUpWindow>());
  EXPECT_EQ(offer->execs, 1);
}

TEST_F(QuestPopupsTest, TheRewardPopupPicksTheFirstRewardAndKeepsOneHighlight) {
  Activate(kQuest, Type_QuestStep::StandbyComplete);
  GUIQuest_RewardPopUp* reward = OpenReward();
  ASSERT_NE(reward, nullptr);
  // One digit per highlight in button order. Every expected value holds a single 1, which is the
  // rule that only the picked reward is lit.
  auto lit = [&] {
    std::string out;
    for (const auto& fx : reward->m_SelectFxs) out += fx->activeSelf() ? "1" : "0";
    return out;
  };
  EXPECT_EQ(reward->m_SelectedRewardId, 0);
  EXPECT_EQ(lit(), "100");
  EXPECT_EQ(Text(reward->m_Title), "우물 조사");
  EXPECT_EQ(Text(reward->m_ItemTypes[2]), "전사의 투구");
  reward->On_ClickSecond();
  // A second press on the picked reward leaves it picked; the buttons select and do not toggle.
  reward->On_ClickSecond();
  EXPECT_EQ(reward->m_SelectedRewardId, 1);
  EXPECT_EQ(lit(), "010");
  reward->On_ClickThird();
  EXPECT_EQ(lit(), "001");

  // The tutorial's focus: the button of the job.
  auto* wnd = mgr->GetUI<GUIQuestEpicResultWindow>();
  // Jobs count from 1 and buttons from 0, so job 1 gets button 0 and job 3 gets button 2. Both
  // neighbours of that range, 0 and 4, give null, and the wrong job is logged.
  EXPECT_EQ(wnd->GetFocusObject(1), reward->m_JobBtns[0].Get());
  EXPECT_EQ(wnd->GetFocusObject(3), reward->m_JobBtns[2].Get());
  for (int job : {0, 4}) EXPECT_EQ(wnd->GetFocusObject(job), nullptr);
  EXPECT_TRUE(m_console->Contains("Job Type wrong. job : 4"));

  // Without a pick the claim asks for one.
  reward->m_SelectedRewardId = -1;
  reward->On_Accept();
  EXPECT_EQ(BoxText(), "70311");
  Settle();
  EXPECT_EQ(Sent(Op::QUEST_REWARD), 0u);
}

TEST_F(QuestPopupsTest, AClaimedRewardCompletesTheQuestThenShowsTheEndBannerOrTheChapterTitle) {
  struct Case {
    int quest;
    int slot;
    bool chapter;
  };
  // The first claim uses the preselected slot 0 without a click; the second changes to slot 2
  // first. So both the default pick and a chosen one are seen to reach the server.
  for (const Case& c : {Case{kQuest, 0, false}, Case{kChapter, 2, true}}) {
    SCOPED_TRACE(c.quest);
    Activate(c.quest, Type_QuestStep::StandbyComplete);
    // The answer must be in place before the claim is sent. Its result code 0 means accepted and
    // the body repeats the quest and the slot; the test after this one uses 7 for a refusal.
    game.Script(Code(Op::QUEST_REWARD),
                {{Code(Op::QUEST_REWARD), 0,
                  R"({"QuestId":)" + std::to_string(c.quest) + R"(,"RewardSlot":)" + std::to_string(c.slot) + "}"}});
    // The server keeps the first claim's message through the second pass. The wait below therefore
    // asks for one more than before: 1 in the first pass, 2 in the second.
    const size_t before = Sent(Op::QUEST_REWARD);
    GUIQuest_RewardPopUp* reward = OpenReward();
    if (c.slot == 2) reward->On_ClickThird();
    // Drops whatever was logged until now, so that the comparisons below see only the commands
    // caused by the claim.
    hud->log.clear();
    reward->On_Accept();
    ASSERT_TRUE(game.WaitForMessages(Code(Op::QUEST_REWARD), before + 1));
    const std::string body = game.Bodies(Code(Op::QUEST_REWARD)).back();
    // Looks for each field on its own, so neither the order of the fields nor additional ones
    // matter.
    EXPECT_NE(body.find(R"("QuestId":)" + std::to_string(c.quest)), std::string::npos) << body;
    EXPECT_NE(body.find(R"("RewardSlot":)" + std::to_string(c.slot)), std::string::npos) << body;
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !Visible<GUIQuestEpicResultWindow>(); }));
    EXPECT_EQ(GQuestMgr::Get()->GetActiveData(c.quest), nullptr);
    const std::string update = "Command QuestPopUpUpdate " + std::to_string(c.quest);
    const std::string banner = "Command QuestEndTitleShow " + std::to_string(c.quest);
    if (c.chapter) {
      // A finished chapter updates the tracker but sends no end banner, because the chapter title
      // takes its place.
      EXPECT_EQ(hud->log, std::vector<std::string>{update});
      EXPECT_EQ(BoxText(), "8058");  // the reward went to the mailbox
      ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Visible<GUIQuestChapterWindow>(); }));
      mgr->CloseUI<GUIQuestChapterWindow>(false);
    } else {
      // The order counts: the tracker is updated first and the banner follows.
      EXPECT_EQ(hud->log, (std::vector<std::string>{update, banner}));
      EXPECT_EQ(boxes->GetOpenBox(), nullptr);
      // Two frames leave time for a chapter window to appear if one had been asked for by mistake.
      Step(2);
      EXPECT_FALSE(Visible<GUIQuestChapterWindow>());
    }
  }
}

TEST_F(QuestPopupsTest, ARefusedClaimLeavesThePopupAndTheQuest) {
  // Set up before the claim so that it cannot miss the answer. It counts what has reached the
  // client.
  testsupport::Received received;
  Activate(kQuest, Type_QuestStep::StandbyComplete);
  game.Script(Code(Op::QUEST_REWARD), {{Code(Op::QUEST_REWARD), 7, "{}"}});
  GUIQuest_RewardPopUp* reward = OpenReward();
  reward->On_ClickSecond();
  reward->On_Accept();
  // Waits for the client to have the refusal, not just for the server to have the claim. Checking
  // earlier would find the popup open whatever the client does with the answer.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return received.Count(Op::QUEST_REWARD) == 1; }));
  Settle();
  EXPECT_TRUE(Visible<GUIQuestEpicResultWindow>());
  // The pick survives the refusal along with the popup, so the claim is left just as it was before
  // the press.
  EXPECT_EQ(reward->m_SelectedRewardId, 1);
  EXPECT_NE(GQuestMgr::Get()->GetActiveData(kQuest), nullptr);
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);
}

// --- the dialogue

class QuestDialogueTest : public QuestPopupsTest {
 protected:
  // A chain of three dialogue lines: 801 (next), 802 (accept), 803 (done).
  void SetUp() override {
    QuestPopupsTest::SetUp();
    auto* fsm = engine::GameObject::Create("QuestGraph")->AddComponent<Quest::QuestFSM>();
    fsm->_QuestID = kQuest;
    for (int id : {801, 802, 803}) {
      auto* line = fsm->CreateState()->AddBehaviour<Quest::Quest_Dialog>();
      line->m_QuestScriptID = id;
      lines.push_back(line);
    }
    auto* after = fsm->CreateState()->AddBehaviour<CountingStep>();  // the chain ends in a step that is no line
    // The links are made by state id, so they can only be set once all the states exist.
    lines[0]->m_NextSequence.stateID = lines[1]->stateID();
    lines[1]->m_NextSequence.stateID = lines[2]->stateID();
    lines[2]->m_NextSequence.stateID = after->stateID();
    graph = fsm;
    // The graph gets a frame to start before the quest is handed to it.
    Step();
    Activate(kQuest, Type_QuestStep::StandbyAccept);
  }
  // Shows a line through the window's static entry and waits until it is up. It can be called
  // again while the dialogue is open, and then it replaces the line.
  GUIQuestEpicDialogWindow* Say(Quest::Quest_Dialog* line) {
    GUIQuestEpicDialogWindow* w = GUIQuestEpicDialogWindow::ShowStep(line);
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsShowPending(w) && w->IsVisible(); }));
    return w;
  }
  GUIDialogBase* Panel() const { return mgr->GetUI<GUIQuestEpicDialogWindow>()->m_Dialog.Get(); }
  // The buttons shown, in the order next, accept, close, call-result, skip, done.
  std::string Buttons() const {
    GUIDialogBase* d = Panel();
    std::string out;
    // The list holds pointers to the references, which avoids copying them. As an example,
    // "101010" means next, close and skip.
    for (const auto* b : {&d->m_NextBtn, &d->m_AcceptBtn, &d->m_CloseBtn, &d->m_CallResBtn, &d->m_SkipBtn, &d->m_DoneBtn})
      out += (*b)->activeSelf() ? "1" : "0";
    return out;
  }
  std::string Line() const { return Panel()->m_LabelContext->GetText(); }

  Quest::QuestFSM* graph = nullptr;
  std::vector<Quest::Quest_Dialog*> lines;
};

TEST_F(QuestDialogueTest, EachLineShowsCloseSkipAndTheButtonItsRowNames) {
  struct Case {
    int script;
    std::string buttons;
  };
  // The third and fifth digits are 1 in each case, since close and skip are always offered. The
  // others depend on the row: 801 adds next, 802 accept, 803 done and 804 call-result. Row 805
  // adds none and is the source of the log checked after the loop.
  const Case cases[] = {{801, "101010"}, {802, "011010"}, {803, "001011"}, {804, "001110"}, {805, "001010"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Only the script id of one step is changed, so every row can be shown without moving the
    // graph along its chain.
    lines[0]->m_QuestScriptID = c.script;
    Say(lines[0]);
    EXPECT_EQ(Buttons(), c.buttons);
  }
  EXPECT_TRUE(m_console->Contains("Button Type is wrong"));
  // The avatar's line names it; an NPC's line names the NPC.
  lines[0]->m_QuestScriptID = 802;
  Say(lines[0]);
  EXPECT_EQ(Line(), "하늘, 왔구나");
  // The name line has a place for a name and one for a subtitle. The avatar has no subtitle, which
  // leaves the blank at the end; the NPC below fills both.
  EXPECT_EQ(Panel()->m_LabelMainName->GetText(), "70406 하늘 ");
  lines[0]->m_QuestScriptID = 801;
  Say(lines[0]);
  EXPECT_EQ(Line(), "첫 줄");
  EXPECT_EQ(Panel()->m_LabelMainName->GetText(), "70406 문지기 사막의 파수꾼");
}

TEST_F(QuestDialogueTest, TheButtonsAnswerTheQuestGraph) {
  Say(lines[0]);
  // Next: on to the second line, which shows itself.
  mgr->GetUI<GUIQuestEpicDialogWindow>()->On_Next();
  // One press needs a few frames: the graph changes its state and the new step then puts its own
  // text into the window.
  Step(2);
  EXPECT_EQ(Line(), "하늘, 왔구나");
  // Skip, also on an accept line: to the chain's last line.
  mgr->GetUI<GUIQuestEpicDialogWindow>()->On_Skip();
  // From 802 the last line is only one link away. The state behind it is a CountingStep and no
  // dialogue line, so the skip stops at 803 and does not run on to the end of the chain.
  Step(2);
  EXPECT_EQ(Line(), "마지막 줄");
  // Done (close): the step closes the dialogue.
  mgr->GetUI<GUIQuestEpicDialogWindow>()->On_Close();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !Visible<GUIQuestEpicDialogWindow>(); }));
}

TEST_F(QuestDialogueTest, TheCallResultButtonOpensTheRewardPopupWithoutTellingTheStep) {
  lines[0]->m_QuestScriptID = 804;
  Say(lines[0]);
  // Taken before the press, so the comparison at the end shows that the window opened the reward
  // popup by itself and the graph did not move.
  Quest::State* before = graph->currentState();
  mgr->GetUI<GUIQuestEpicDialogWindow>()->On_End();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Visible<GUIQuestEpicResultWindow>(); }));
  EXPECT_FALSE(Visible<GUIQuestEpicDialogWindow>());
  EXPECT_EQ(graph->currentState(), before);
}

TEST_F(QuestDialogueTest, AShowWithoutALineLeavesCloseAndSkipAndTheBackKeyCloses) {
  auto* w = Say(nullptr);
  EXPECT_TRUE(m_console->Contains("there is no dialogue step"));
  EXPECT_EQ(Buttons(), "001010");
  w->On_Close();  // nobody to tell
  Step(2);
  // On_Close only passes the answer on to the step, and it is the step that closes the window.
  // With no step it stays open, and the back key is the way out.
  EXPECT_TRUE(Visible<GUIQuestEpicDialogWindow>());
  w->onBack();
  Step(2);
  EXPECT_FALSE(Visible<GUIQuestEpicDialogWindow>());
}

// The embeddable part, built in place.
class QuestDialogPartTest : public QuestPopupsTest {
 protected:
  void SetUp() override {
    QuestPopupsTest::SetUp();
    engine::GameObject* root = engine::GameObject::Create("Dialog");
    part = root->AddComponent<GUIQuest_Dialog>();
    // Creates each child below the part's root and wraps it in a reference, so it can be assigned
    // straight to the part's fields.
    auto child = [&](const char* name) {
      engine::GameObject* go = engine::GameObject::Create(name, root->transform());
      return engine::Ref<engine::GameObject>(go);
    };
    auto label = [&](const char* name) { return engine::Ref<GUIKavraFont>(child(name)->AddComponent<GUIKavraFont>()); };
    part->m_SpeakerName = label("Name");
    part->m_SpeakerSubName = label("SubName");
    part->m_Content = label("Content");
    part->m_NextBtn = child("Next");
    part->m_CancelBtn = child("Cancel");
    part->m_AcceptBtn = child("Accept");
    part->m_CloseBtn = child("Close");
    part->m_CallResBtn = child("CallRes");
    part->m_SkipBtn = child("Skip");
    part->m_DoneBtn = child("Done");
    part->m_AvatarBG = child("AvatarBG");
    part->m_NpcBG = child("NpcBG");
    // The speaker's object already has its texture widget when the 3D view is added to it.
    engine::GameObject* speaker = child("Speaker").Get();
    speaker->AddComponent<engine::TextureWidget>();
    part->m_Speaker3D.Reset(speaker->AddComponent<GUI3dUITexture>());
    Step();
    // The NPC is made from its own data row and serves as the speaker of the NPC lines. The part
    // receives the object itself, not its id.
    auto data = GNpc::IndexToNpcData(60002);
    gate = GObjectMgr::Get()->CreateNpc(data->ObjectId, data);
    ASSERT_NE(gate, nullptr);
  }
  // Shows a line and records the answer to it as a number. Without an NPC it passes null, which
  // suits an avatar's line. The any_cast throws if the part ever answers with another type than
  // eSeqType.
  void Line(int id, bool byNpc = true) {
    part->SetInfoData(id, byNpc ? gate : nullptr, [this](const std::any& a) {
      answers.push_back(static_cast<int>(std::any_cast<GUIQuest_Dialog::eSeqType>(a)));
    });
  }
  static bool On(const engine::Ref<engine::GameObject>& go) { return go->activeSelf(); }

  GUIQuest_Dialog* part = nullptr;
  GNpc* gate = nullptr;
  std::vector<int> answers;
};

TEST_F(QuestDialogPartTest, ALineShowsItsSpeakerAndButtonsAndAnAcceptLineHoldsUntilClosed) {
  Line(801);
  EXPECT_EQ(part->m_SpeakerName->GetText(), "문지기");
  EXPECT_EQ(part->m_SpeakerSubName->GetText(), "사막의 파수꾼");
  EXPECT_EQ(part->m_Content->GetText(), "첫 줄");
  EXPECT_TRUE(On(part->m_NextBtn) && On(part->m_CloseBtn) && On(part->m_NpcBG));
  EXPECT_FALSE(On(part->m_CancelBtn) || On(part->m_AvatarBG));
  // Kept to be compared after the next line. The same pointer then proves that the model was not
  // built again for a speaker who is already shown.
  GUI3dNpc* model = part->m_Npc3D.Get();
  ASSERT_NE(model, nullptr);
  Line(803);  // the same speaker keeps its model
  EXPECT_EQ(part->m_Npc3D.Get(), model);
  EXPECT_TRUE(On(part->m_DoneBtn));
  EXPECT_FALSE(On(part->m_NextBtn));

  Line(802, false);  // the avatar's accept line
  EXPECT_EQ(part->m_SpeakerName->GetText(), "하늘");
  EXPECT_EQ(part->m_FullContext, "하늘, 왔구나");
  EXPECT_TRUE(On(part->m_AcceptBtn) && On(part->m_CancelBtn) && On(part->m_AvatarBG));
  // A change of speaker swaps the models: the NPC's is dropped and the player's is made.
  EXPECT_EQ(part->m_Npc3D.Get(), nullptr);
  EXPECT_NE(part->m_Player3D.Get(), nullptr);
  // An accept line waits for the player's decision, so a line arriving meanwhile must not replace
  // it. Closing is what ends the hold here.
  Line(801);  // ignored while the accept line shows
  EXPECT_EQ(part->m_FullContext, "하늘, 왔구나");
  part->onClose();
  // Both values return to -1, meaning no button and no speaker. After that the next line is taken
  // normally, as the last check shows.
  EXPECT_EQ(part->m_ButtonType, -1);
  EXPECT_EQ(part->m_nCurrentSpeakerID, -1);
  Line(801);
  EXPECT_EQ(part->m_FullContext, "첫 줄");
}

TEST_F(QuestDialogPartTest, TheButtonsAnswerTheLinesReceiverOrElseTheTutorials) {
  Line(801);
  part->On_ClickNext();
  part->On_ClickSkip();
  part->On_ClickClose();
  // The presses are next, skip and close, so the answers come out as 0, 2 and 1: close is 1 and
  // skip is 2, although skip was pressed first.
  EXPECT_EQ(answers, (std::vector<int>{0, 2, 1}));
  // Closing forgets the line's receiver. The presses below then go to the tutorial's callback,
  // which gets true for next and close and false for skip, while `answers` stays at three entries.
  part->onClose();
  std::vector<bool> tutorial;
  part->m_TutoCallBack = [&](bool b) { tutorial.push_back(b); };
  part->On_ClickNext();
  part->On_ClickSkip();
  part->On_ClickClose();
  EXPECT_EQ(tutorial, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(answers.size(), 3u);
  // Bad lines: no row, or an NPC's line without the NPC.
  part->SetInfoData(999, gate, {});
  EXPECT_TRUE(m_console->Contains("This Table ID is Not Invaliable. ID :999"));
  // Row 801 belongs to an NPC, so passing none is an error that gets logged. The same null was
  // fine for row 802, which the avatar speaks.
  Line(801, false);
  EXPECT_TRUE(m_console->Contains("npc is Null"));
  // Opens the reward window directly and needs neither a valid line nor a receiver.
  part->On_ClickCallRes();
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return Visible<GUIQuestEpicResultWindow>(); }));
}

}  // namespace

namespace {

// The quest step's request shows the line of the step it names, and closes it.
TEST_F(QuestDialogueTest, TheStepsRequestShowsItsOwnLine) {
  // The request goes through the interface bound in SetUp, which is how a quest step reaches the
  // window without knowing its class.
  GStageWindows::Get().ShowQuestDialog(lines[2]);
  auto* w = mgr->GetUI<GUIQuestEpicDialogWindow>();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsShowPending(w) && w->IsVisible(); }));
  // The third line appears although the chain starts at the first, so the text comes from the step
  // that was passed in and not from the graph's position.
  EXPECT_EQ(Line(), "마지막 줄");
  // Closing needs no argument; it takes down whatever line is showing.
  GStageWindows::Get().CloseQuestDialog();
  Step(2);
  EXPECT_FALSE(w->IsVisible());
}

}  // namespace
