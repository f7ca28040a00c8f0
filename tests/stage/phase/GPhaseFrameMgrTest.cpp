// The phase frame manager: the server's steps into the graph, the preload
// passes over the main steps, its lists, and the monster book's walk to an
// NPC group.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "StageSeamLog.h"
#include "combat/auto/GAutoPlayMgr.h"
#include "combat/battle/GBattleFieldMgr.h"
#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "stage/phase/Implement_QuestGuard.h"
#include "stage/phase/Implement_SpawnBoss.h"
#include "stage/phase/Implement_SpawnKavra.h"
#include "stage/phase/Implement_SpawnMonsterGroup.h"
#include "stage/phase/Implement_SpawnMonsterGroupObject.h"
#include "stage/phase/Implement_SpawnNpcGroup.h"
#include "stage/phase/Implement_SpawnNpcGroupObject.h"
#include "stage/phase/PhaseFSM.h"
#include "stage/phase/Seq_BossResetPos.h"
#include "stage/phase/Seq_CinemaScene.h"
#include "stage/phase/Seq_Dialog.h"
#include "stage/phase/Seq_PhaseName.h"
#include "stage/phase/Seq_PhaseStart.h"
#include "stage/phase/Seq_PlayerResetPos.h"
#include "stage/phase/Seq_QuestGuard.h"
#include "stage/phase/Seq_SpawnAlliedMonster.h"
#include "stage/phase/Seq_SpawnBoss.h"
#include "stage/phase/Seq_SpawnEnvMonster.h"
#include "stage/phase/Seq_SpawnKavra.h"
#include "stage/phase/Seq_SpawnMonsterGroup.h"
#include "stage/phase/Seq_SpawnNpcGroup.h"
#include "stage/phase/Seq_Teleport.h"
#include "stage/phase/Seq_WaitBossDeath.h"
#include "support/EngineTest.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/hud/GUIDialogBase.h"
#include "ui/hud/battle/GUIHUD_BattleDialogWindow.h"
#include "ui/stage/raid/GUIRaidPhaseWindow.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/bind/GUIStageWindows.h"
#include "ui/hud/map/GUIWorldMapWindow.h"
#include "world/avatar/GAvatar.h"
#include "ui/stage/info/GUIInfoMgr.h"

namespace {

using Phase::GPhaseFrameMgr;
using Phase::PhaseFSM;

class PhaseFrameMgrTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
    stagetest::BindRecorders(m_seams);
  }
  PhaseFSM* MakeGraph(const char* name = "Stage") {
    return engine::GameObject::Create(name)->AddComponent<PhaseFSM>();
  }
  // A parameter object under the graph's object, at `pos`.
  template <class P>
  static P* Param(PhaseFSM* fsm, const engine::Vector3& pos) {
    engine::GameObject* go = engine::GameObject::Create("Param");
    go->transform()->SetParent(fsm->transform());
    go->transform()->SetPosition(pos);
    return go->AddComponent<P>();
  }
  std::vector<std::string> Spawns() const {
    std::vector<std::string> out;
    for (const AreaMapNpcInfo& info : GPhaseFrameMgr::Get()->GetSpawnLocationList())
      out.push_back(std::to_string(info.npc) + "@" + stagetest::Num(info.pos.x));
    return out;
  }
  std::vector<std::string>& Log() { return m_seams.lines; }
  // The auto play's open-field NPC groups ("id,x,y,z").
  static std::vector<std::string> Groups() {
    std::vector<std::string> out;
    for (const auto& g : GAutoPlayMgr::Get()->m_OpenFieldNpcGroupList)
      out.push_back(std::to_string(g->m_NpcID) + "," + stagetest::Num(g->m_Position.x) + "," +
                    stagetest::Num(g->m_Position.y) + "," + stagetest::Num(g->m_Position.z));
    return out;
  }
  // NPC rows listed in the monster book, so that auto play takes their groups.
  static void InstallMonsterBookNpcs(const std::string& ids) {
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"},
                                   "INSERT INTO \"Npc\" (\"ID\", \"MonsterBook\") VALUES " + ids + ";");
  }

  stagetest::SeamLog m_seams;
};

// The steps' windows go to the window manager, as in the game, and each
// request is logged on its way there; the dialogue lines of the event script.
class PhaseWindowsTest : public PhaseFrameMgrTest {
 protected:
  void SetUp() override {
    PhaseFrameMgrTest::SetUp();
    ui = testsupport::MakeWindowManager();
    ASSERT_NE(ui, nullptr);
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"}, R"SQL(
      CREATE TABLE "Event_Script" ("ID" INT PRIMARY KEY, "EventDevName" TEXT, "SpeakerNPC" INT, "ScriptPhase" INT,
        "Script_Lang" INT, "ButtonType" INT, "ScriptType" INT, "Animation" TEXT);
      INSERT INTO "Lang_ContentString_Kor" VALUES (97601, '{0}님, 문을 지켜 주세요'), (97602, '{0}, 간다!');
      INSERT INTO "Event_Script" VALUES (4, 'gate', 60002, 1, 97601, 0, 1, ''), (5, 'me', 0, 1, 97602, 0, 1, '');
      INSERT INTO "Lang_UIString_Kor" VALUES (88070, '{1} {0}');
      INSERT INTO "Type_UIGameString" VALUES (70406, 'Quest_Dialog_NPCName', '', 88070, '', 'FFFFFF', 0);)SQL");
    me.data.Job = 1;
    me.data.Name = "하늘";
    ASSERT_NE(me.Make(), nullptr);
    GStageWindows::Bind(
        std::make_shared<stagetest::StageWindowsRecorder>(m_seams, std::make_shared<GUIStageWindows>()));
  }
  // The battle dialogue window once its show has run (null when it does not show).
  GUIDialogBase* ShownDialog() {
    GUIHUD_BattleDialogWindow* w = ui->GetUI<GUIHUD_BattleDialogWindow>();
    if (!w || !testsupport::StepUntil(*m_engine, [&] { return !ui->IsShowPending(w) && w->IsVisible(); }))
      return nullptr;
    return w->m_Dialog.Get();
  }
  static std::string Speaker(GUIDialogBase* d) { return d->m_LabelMainName->GetText(); }
  static std::string Line(GUIDialogBase* d) { return d->m_LabelContext->GetText(); }

  GUIMgr* ui = nullptr;
  testsupport::LocalAvatar me;
};

// PHASE_START_SEQUENCE: the named state runs at once; its own id restarts it;
// a resident state's id or one that names no state changes nothing. The
// dialogue step shows its line in the battle dialogue window and closes it
// when its state ends; a line the event script lacks is warned about.
TEST_F(PhaseWindowsTest, TheServersStepsMoveTheGraphAtOnce) {
  PhaseFSM* fsm = MakeGraph();
  Phase::State* a = fsm->CreateState();
  a->AddBehaviour<Phase::Seq_PhaseName>();  // begin: the raid-phase title shown, end: closed
  Phase::State* b = fsm->CreateState();
  b->AddBehaviour<Phase::Seq_Dialog>()->m_DialogID = 4;
  Phase::State* resident = fsm->CreateState(true);
  resident->AddBehaviour<Phase::Seq_Dialog>()->m_DialogID = 9;  // no such line
  Step();
  EXPECT_EQ(Log(), (std::vector<std::string>{"Windows.Show(GUIHUD_BattleDialogWindow,9)"}));
  GUIDialogBase* dialog = ShownDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Event_Script does not exit this ID : 9"));
  EXPECT_EQ(Line(dialog), "");
  ui->CloseUI<GUIHUD_BattleDialogWindow>(false);
  Step(2);
  Log().clear();
  GPhaseFrameMgr* mgr = GPhaseFrameMgr::Get();
  struct Case {
    int32_t id;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {a->stateID(), {"Windows.Show(GUIRaidPhaseWindow,0,0)"}},
      {a->stateID(), {"Windows.Close(GUIRaidPhaseWindow)", "Windows.Show(GUIRaidPhaseWindow,0,0)"}},
      {resident->stateID(), {}},
      {987654321, {}},
      {b->stateID(), {"Windows.Close(GUIRaidPhaseWindow)", "Windows.Show(GUIHUD_BattleDialogWindow,4)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Log().clear();
    mgr->SequenceTransition(c.id);
    EXPECT_EQ(Log(), c.calls);
    Step(2);
  }
  EXPECT_EQ(fsm->currentState(), b);
  EXPECT_TRUE(fsm->frameSelected());
  EXPECT_EQ(engine::GameObject::Find("GPhaseFrameMgr"), mgr->gameObject());
  EXPECT_FALSE(ui->IsVisible<GUIRaidPhaseWindow>());
  ASSERT_EQ(ShownDialog(), dialog);
  EXPECT_EQ(Speaker(dialog), "사막의 파수꾼 문지기");
  EXPECT_EQ(Line(dialog), "하늘님, 문을 지켜 주세요");

  // The dialogue's state ends: its window closes.
  Log().clear();
  mgr->SequenceTransition(a->stateID());
  EXPECT_EQ(Log(), (std::vector<std::string>{"Windows.Close(GUIHUD_BattleDialogWindow)",
                                             "Windows.Show(GUIRaidPhaseWindow,0,0)"}));
  Step(2);
  EXPECT_FALSE(ui->IsVisible<GUIHUD_BattleDialogWindow>());
}

// A first step that names a state the graph lacks is logged; a stage's graph
// then begins at its start state, so that the fight can be played, and an open
// field's is left alone. Once a state runs (the start state too), an unknown
// one changes nothing.
TEST_F(PhaseFrameMgrTest, AnUnknownFirstStepBeginsAStagesGraphAtItsStart) {
  for (const bool openField : {false, true}) {
    SCOPED_TRACE(openField);
    PhaseFSM* fsm = MakeGraph(openField ? "OpenFieldGraph" : "StageGraph");
    fsm->OpenField = openField;
    Phase::State* start = fsm->CreateState();
    start->AddBehaviour<Phase::Seq_PhaseName>();
    Phase::State* next = fsm->CreateState();
    next->AddBehaviour<Phase::Seq_Dialog>()->m_DialogID = 4;
    Step();
    Log().clear();
    m_console->Clear();
    GPhaseFrameMgr* mgr = GPhaseFrameMgr::Get();
    mgr->SequenceTransition(777);
    EXPECT_TRUE(m_console->Contains("has no state 777"));
    EXPECT_EQ(fsm->currentState(), openField ? nullptr : start);
    EXPECT_EQ(Log(), openField ? std::vector<std::string>{}
                               : std::vector<std::string>{"Windows.Show(GUIRaidPhaseWindow,0,0)"});
    // A second unknown step leaves the start state running as it is.
    Log().clear();
    mgr->SequenceTransition(779);
    EXPECT_EQ(fsm->currentState(), openField ? nullptr : start);
    EXPECT_TRUE(Log().empty());
    mgr->SequenceTransition(next->stateID());
    Log().clear();
    mgr->SequenceTransition(778);
    EXPECT_EQ(fsm->currentState(), next);
    EXPECT_TRUE(Log().empty());
    engine::Object::Destroy(fsm->gameObject());
    Step();
  }
}

TEST_F(PhaseWindowsTest, ANewScenesGraphIsFoundOnceTheOldOneIsGone) {
  PhaseFSM* old = MakeGraph("Old");
  old->CreateState()->AddBehaviour<Phase::Seq_PhaseName>();
  const int32_t id = old->states().front()->stateID();
  Step();
  GPhaseFrameMgr::Get()->SequenceTransition(id);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Windows.Show(GUIRaidPhaseWindow,0,0)"}));
  engine::Object::Destroy(old->gameObject());
  Step();
  Log().clear();
  GPhaseFrameMgr::Get()->SequenceTransition(id);  // no graph: nothing
  EXPECT_TRUE(Log().empty());

  PhaseFSM* next = MakeGraph("New");
  Phase::State* s = next->CreateState();
  s->AddBehaviour<Phase::Seq_Dialog>()->m_DialogID = 5;
  s->_StateID = id;  // the new scene's graph uses the same id
  Step();
  GPhaseFrameMgr::Get()->SequenceTransition(id);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Windows.Show(GUIHUD_BattleDialogWindow,5)"}));
  // The avatar's own line, with its name.
  GUIDialogBase* dialog = ShownDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Line(dialog), "하늘, 간다!");
  EXPECT_EQ(Speaker(dialog), " 하늘");

  // The manager itself is made again after its object went.
  engine::Ref<GPhaseFrameMgr> first(GPhaseFrameMgr::Get());
  engine::Object::Destroy(first->gameObject());
  Step();
  EXPECT_FALSE(first);
  EXPECT_NE(GPhaseFrameMgr::Get(), nullptr);
}

// A graph with a main step of each preloading kind, a state whose first
// Sequence step is a condition (its later spawn step takes no part), a
// command and a resident state.
class PreLoadPassesTest : public PhaseFrameMgrTest, public ::testing::WithParamInterface<bool> {
 protected:
  PhaseFSM* Build() {
    PhaseFSM* fsm = MakeGraph();
    fsm->OpenField = GetParam();
    auto* boss = fsm->CreateState()->AddBehaviour<Phase::Seq_SpawnBoss>();
    boss->m_Implement.Reset(Param<Phase::Implement_SpawnBoss>(fsm, {1, 0, 0}));
    boss->m_Implement->m_MonsterID = 100;

    Phase::State* waiting = fsm->CreateState();
    waiting->AddBehaviour<Phase::Seq_WaitBossDeath>();
    auto* hidden = fsm->gameObject()->AddComponent<Phase::Seq_SpawnBoss>();
    hidden->m_Implement.Reset(Param<Phase::Implement_SpawnBoss>(fsm, {9, 0, 0}));
    hidden->m_Implement->m_MonsterID = 999;
    waiting->_Behaviours.emplace_back(hidden);

    auto* group = fsm->CreateState()->AddBehaviour<Phase::Seq_SpawnMonsterGroup>();
    group->m_Implement.Reset(Param<Phase::Implement_SpawnMonsterGroup>(fsm, {2, 0, 0}));
    for (int i = 0; i < 2; ++i) {
      auto* m = Param<Phase::Implement_SpawnMonsterGroupObject>(fsm, {3.0f + i, 0, 0});
      m->m_MonsterID = 101 + i;
      group->m_Implement->m_SpawnMonsterList.emplace_back(m);
    }

    auto* npcs = fsm->CreateState()->AddBehaviour<Phase::Seq_SpawnNpcGroup>();
    npcs->m_Implement.Reset(Param<Phase::Implement_SpawnNpcGroup>(fsm, {5, 0, 0}));
    for (int i = 0; i < 3; ++i) {
      auto* n = Param<Phase::Implement_SpawnNpcGroupObject>(fsm, {6.0f + i, 0, 0});
      n->m_NpcID = 201 + i;
      npcs->m_Implement->m_SpawnNpcList.emplace_back(n);
    }

    auto* guard = fsm->CreateState()->AddBehaviour<Phase::Seq_QuestGuard>();
    guard->m_Implement.Reset(Param<Phase::Implement_QuestGuard>(fsm, {10, 0, 0}));
    guard->m_Implement->m_MonsterID = 300;

    auto* cinema = fsm->CreateState()->AddBehaviour<Phase::Seq_CinemaScene>();
    cinema->m_SceneName = "Cinema_Intro";

    auto* allied = fsm->CreateState()->AddBehaviour<Phase::Seq_SpawnAlliedMonster>();
    allied->m_Implement.Reset(Param<Phase::Implement_SpawnAlliedMonster>(fsm, {12, 0, 0}));
    allied->m_Implement->m_MonsterID = 500;
    auto* env = fsm->CreateState()->AddBehaviour<Phase::Seq_SpawnEnvMonster>();
    env->m_Implement.Reset(Param<Phase::Implement_SpawnEnvMonster>(fsm, {13, 0, 0}));
    env->m_Implement->m_MonsterID = 501;
    fsm->CreateState()->AddBehaviour<Phase::Seq_SpawnEnvMonster>();  // no parameter object: nothing

    auto* kavra = fsm->CreateState(true)->AddBehaviour<Phase::Seq_SpawnKavra>();
    kavra->m_Implement.Reset(Param<Phase::Implement_SpawnKavra>(fsm, {11, 0, 0}));
    kavra->m_Implement->m_KavraID = 400;
    return fsm;
  }
};

TEST_P(PreLoadPassesTest, EachPassAsksTheMainStepOfEveryState) {
  const bool openField = GetParam();
  InstallMonsterBookNpcs("(201, 1)");
  Build();
  GPhaseFrameMgr* mgr = GPhaseFrameMgr::Get();
  mgr->AddBossIndex(7);  // emptied by the battle-field pass
  mgr->PreLoadNpc();
  using Counts = std::map<int32_t, int32_t>;
  const GBattleFieldMgr& field = *GBattleFieldMgr::Get();
  // The quest guard's monster is announced, open field or not.
  const Counts monsters = openField ? Counts{{300, 1}}
                                    : Counts{{100, 1}, {101, 1}, {102, 1}, {300, 1}, {400, 1}, {500, 1}, {501, 1}};
  const Counts npcs = openField ? Counts{} : Counts{{201, 1}, {202, 1}, {203, 1}};
  EXPECT_EQ(field.m_PreLoadMonsterList, monsters);
  EXPECT_EQ(field.m_PreLoadNpcList, npcs);
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(Spawns(), (std::vector<std::string>{"100@1", "101@3", "102@4", "500@12", "501@13", "400@11"}));
  EXPECT_EQ(mgr->GetBossIndex(), 0);

  Log().clear();
  GAutoPlayMgr::Get()->AddOpenFieldNpcGroup(201, {});  // emptied by the pass
  GUIWorldMapWindow::s_listSpawnInfo.emplace_back();
  mgr->PreLoadOpenFieldNpcGroup();
  EXPECT_TRUE(Log().empty());
  EXPECT_TRUE(GUIWorldMapWindow::s_listSpawnInfo.empty());  // the field map's marks go
  EXPECT_EQ(Groups(), (std::vector<std::string>{"201,5,0,0"}));
  EXPECT_EQ(Spawns(), (std::vector<std::string>{"100@1", "101@3", "102@4", "500@12", "501@13", "400@11", "201@6",
                                                "202@7", "203@8"}));

  Log().clear();
  mgr->PreLoadCinema();
  mgr->PreLoadCinema();
  EXPECT_TRUE(Log().empty());
  EXPECT_EQ(mgr->GetPreLoadScene(), (std::vector<std::string>{"Cinema_Intro"}));
}

INSTANTIATE_TEST_SUITE_P(OpenFieldOrNot, PreLoadPassesTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "OpenField" : "BattleField";
                         });

TEST_F(PhaseFrameMgrTest, WithoutAGraphOrAStartStateThePassesOnlyClear) {
  GPhaseFrameMgr* mgr = GPhaseFrameMgr::Get();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    mgr->AddBossIndex(1);
    mgr->AddKavraIndex(2);
    mgr->AddSpawnLocation(3, {1, 2, 3});
    mgr->AddPreLoadScene("Cinema");
    Log().clear();
    mgr->PreLoadNpc();
    mgr->PreLoadCinema();
    GAutoPlayMgr::Get()->m_OpenFieldNpcGroupList.push_back(std::make_shared<GAutoPlayMgr::GOpenFieldNpcGroup>());
    GUIWorldMapWindow::s_listSpawnInfo.emplace_back();
    mgr->PreLoadOpenFieldNpcGroup();
    EXPECT_TRUE(Log().empty());
    EXPECT_TRUE(GUIWorldMapWindow::s_listSpawnInfo.empty());  // the field map's marks go
    EXPECT_TRUE(Groups().empty());
    EXPECT_EQ(mgr->GetBossIndex(), 0);
    EXPECT_EQ(mgr->GetKavraIndex(), 0);
    EXPECT_TRUE(mgr->GetSpawnLocationList().empty());
    EXPECT_TRUE(mgr->GetPreLoadScene().empty());
    // Second round: a graph whose start state was taken away.
    PhaseFSM* fsm = MakeGraph();
    auto* boss = fsm->CreateState()->AddBehaviour<Phase::Seq_SpawnBoss>();
    boss->m_Implement.Reset(Param<Phase::Implement_SpawnBoss>(fsm, {0, 0, 0}));
    fsm->_StartStateID = 0;
  }
}

TEST_F(PhaseFrameMgrTest, TheListsKeepTheirOrderAndTheCinemaListTakesPlainNamesOnce) {
  GPhaseFrameMgr* mgr = GPhaseFrameMgr::Get();
  mgr->AddBossIndex(5);
  mgr->AddBossIndex(3);
  mgr->AddBossIndex(5);
  EXPECT_EQ(mgr->GetBossIndex(), 5);
  mgr->ClearBossList();
  EXPECT_EQ(mgr->GetBossIndex(), 0);

  for (const char* name : {"Cinema_A", "Cinema_B", "Cinema_A", "cinema_a"}) mgr->AddPreLoadScene(name);
  EXPECT_EQ(mgr->GetPreLoadScene(), (std::vector<std::string>{"Cinema_A", "Cinema_B", "cinema_a"}));

  const std::vector<std::string> refused = {"", "Scenes/Cinema", "..\\Cinema", "..", "Cinema..Old",
                                            std::string("Cine\0ma", 7), "C:\\Cinema"};
  for (const std::string& name : refused) {
    SCOPED_TRACE(name);
    m_console->Clear();
    mgr->AddPreLoadScene(name);
    EXPECT_TRUE(m_console->Contains("cinema scene name is not a plain name"));
  }
  EXPECT_EQ(mgr->GetPreLoadScene().size(), 3u);
}

// The sample field's graph as the game mode makes it from its template: an
// open-field graph whose passes register its NPC group, spawn points and cinema.
TEST_F(PhaseFrameMgrTest, TheSampleFieldsGraphLoadsAndPreloadsAsAnOpenField) {
  InstallMonsterBookNpcs("(2001, 1)");
  std::ifstream in(std::string(CLIENT_DATA_DIR) + "/Resources/PhaseFSM/StoneDesert.prefab");
  ASSERT_TRUE(in) << "the sample graph";
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto t = engine::ObjectTemplate::Parse(text, "PhaseFSM/StoneDesert", &error);
  ASSERT_TRUE(t) << error;
  ASSERT_NE(t->Instantiate(), nullptr);
  Step();
  PhaseFSM* fsm = PhaseFSM::FindFSM("StoneDesert");
  ASSERT_NE(fsm, nullptr);
  EXPECT_TRUE(fsm->OpenField);
  EXPECT_EQ(fsm->currentState(), nullptr);  // the server names the first state
  GPhaseFrameMgr* mgr = GPhaseFrameMgr::Get();
  mgr->PreLoadNpc();
  EXPECT_TRUE(Log().empty());  // an open field preloads no battle units
  EXPECT_EQ(Spawns(), (std::vector<std::string>{"3001@38", "3002@42"}));
  GUIWorldMapWindow::s_listSpawnInfo.emplace_back();
  mgr->PreLoadOpenFieldNpcGroup();
  EXPECT_TRUE(Log().empty());
  EXPECT_TRUE(GUIWorldMapWindow::s_listSpawnInfo.empty());  // the field map's marks go
  EXPECT_EQ(Groups(), (std::vector<std::string>{"2001,12,0,30"}));
  // The scout's group (the auto play's way to her stage) spawns her too.
  EXPECT_EQ(Spawns(), (std::vector<std::string>{"3001@38", "3002@42", "2001@14", "2002@10", "2003@14"}));
  mgr->PreLoadCinema();
  EXPECT_EQ(mgr->GetPreLoadScene(), (std::vector<std::string>{"Cinema_StoneDesert"}));
  mgr->SequenceTransition(102);
  ASSERT_NE(fsm->currentState(), nullptr);
  EXPECT_EQ(fsm->currentState()->name, "Goblin camp");
}

// The monster book's walk: every state whose main step is a group of the
// NPC's position group runs it, in state order; an NPC without a row, none.
class MonsterBookGroupMoveTest : public PhaseFrameMgrTest {
 protected:
  void SetUp() override {
    PhaseFrameMgrTest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"});
    me.data.Job = 1;
    ASSERT_NE(me.Make(), nullptr);
  }
  Phase::Seq_SpawnNpcGroup* Group(PhaseFSM* fsm, const char* name, float x) {
    auto* step = fsm->CreateState()->AddBehaviour<Phase::Seq_SpawnNpcGroup>();
    step->m_Implement.Reset(Param<Phase::Implement_SpawnNpcGroup>(fsm, {x, 0, 50}));
    step->m_Implement->m_GroupName = name;
    return step;
  }
  testsupport::LocalAvatar me;
};

TEST_F(MonsterBookGroupMoveTest, EveryStateOfTheNpcsGroupRunsInStateOrder) {
  PhaseFSM* fsm = MakeGraph();
  Group(fsm, "Spawn_Gate", 40);  // NPC 60002's position group
  fsm->CreateState()->AddBehaviour<Phase::Seq_PhaseStart>();
  Group(fsm, "Spawn_Gate", 80);
  Group(fsm, "Elsewhere", 60);  // another group, after the NPC's: not walked to
  Step();
  GPhaseFrameMgr* mgr = GPhaseFrameMgr::Get();
  mgr->OnMonsterBookGroupMove(60002, true);
  ASSERT_NE(GUIInfoMgr::Get()->Npc(), nullptr);  // the walk's NPC, kept for the arrival
  EXPECT_EQ(GUIInfoMgr::Get()->Npc()->ID, 60002);
  // The last walk asked for is the one the avatar makes: the later state's group.
  EXPECT_NEAR(GAvatar::Get()->GetArrivalCtrl().GetDestination().x, 80, 3.5);
  Log().clear();
  GUIInfoMgr::Get()->SetNpcGroup(nullptr);
  mgr->OnMonsterBookGroupMove(99999, true);
  EXPECT_EQ(GUIInfoMgr::Get()->Npc(), nullptr);
  EXPECT_TRUE(fsm->currentState() == nullptr);
}

}  // namespace
