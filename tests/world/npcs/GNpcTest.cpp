// NPCs: what each kind does when the avatar reaches it, their trigger
// spheres, their small state machine, the quest mark's map entry and the find
// marker.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/physics/Collider.h"
#include "masterdata/tables/DBC_Npc.h"
#include "net/protocol/GNpcData.h"
#include "startup/GPathUtil.h"
#include "support/StateTable.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "masterdata/store/GGameConst.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/framework/GUIMgr.h"
#include "ui/bind/GUIWorldWindows.h"
#include "world/GWorldWindows.h"
#include "world/npcs/GNpc.h"
#include "world/npcs/GNpcFindEffectCtrl.h"
#include "world/npcs/GNpcTriggerMenu.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GObjectResProxy.h"
#include "world/players/GSimplePlayerCreator.h"
#include "ui/hud/map/GUIWorldMapWindow.h"

namespace {

using testsupport::RecordingRes;

// The windows the NPCs ask for: "FadeUI <window>" for one behind the fade,
// "ShowWindow <window>" for one shown at once; the world map's marks are the
// map's own.
struct Recorder : GUIWorldWindows {
  std::vector<std::string> calls;
  StageEntryArgs lastEntry;
  int32_t lastScript = 0;
  void FadeStageEntry(const StageEntryArgs& args) override {
    calls.push_back("FadeUI GUIEntryCommonWindow");
    lastEntry = args;
  }
  void ShowNpcDialog(int32_t script) override {
    calls.push_back("ShowWindow GUIHUD_OpenDialogWindow");
    lastScript = script;
  }
};

class GNpcTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // A quest giver beside the fixture's NPCs.
    InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"}, R"SQL(
      INSERT INTO "Npc" ("ID", "DevName", "NPCType", "Prefab", "Scale", "RunSpeed", "Event_ScriptID1",
        "Event_ScriptID2") VALUES (60010, 'Npc_Elder', 1, 'Npc_Elder', 1.5, 2.0, 0, 0);
      UPDATE "Npc" SET "AnimationName" = 'NPC_Gate' WHERE "ID" = 60002;
    )SQL");
    m_rec = std::make_shared<Recorder>();
    GWorldWindows::Bind(m_rec);
  }
  GNpc* MakeNpc(int32_t tableId, float x = 0) {
    auto data = GNpc::IndexToNpcData(tableId);
    data->X = x;
    return GObjectMgr::Get()->CreateNpc(data->ObjectId, data);
  }
  static engine::SphereCollider* Sphere(GNpc* npc) {
    for (engine::Transform* child : npc->transform()->children())
      if (auto* sphere = child->gameObject()->GetComponent<engine::SphereCollider>()) return sphere;
    return nullptr;
  }

  std::shared_ptr<Recorder> m_rec;
};

TEST_F(GNpcTest, ReachingAnNpcDoesWhatItsKindDoes) {
  struct Case {
    int32_t tableId;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {60010, {}},  // a quest NPC no quest step placed: the quest graph's warning
      {60002, {"FadeUI GUIEntryCommonWindow"}},
      {50002, {}},  // a trigger-menu NPC without its button shown does nothing
      {60005, {"ShowWindow GUIHUD_OpenDialogWindow"}},
  };
  testsupport::InstallInterfaceTemplates();  // the fade window's
  ASSERT_TRUE(GUIMgr::Get()->LoadUI<GUIFadeWindow>()->IsSafe());
  const auto arrive = [&](GNpc* npc) {
    npc->OnArrivedEvent();
    m_engine->StepSeconds(0.7f, 0.05f);  // a fade to its end
  };
  for (const Case& c : cases) {
    GNpc* npc = MakeNpc(c.tableId);
    ASSERT_NE(npc, nullptr) << c.tableId;
    m_rec->calls.clear();
    m_console->Clear();
    arrive(npc);
    EXPECT_EQ(m_rec->calls, c.calls) << c.tableId;
    EXPECT_EQ(m_console->Contains(engine::LogLevel::Warning, "SetQuest Seq Error"), c.tableId == 60010) << c.tableId;
  }

  // The stage entry: the row, no automatic play, the five-second wait, Normal.
  GNpc* gate = MakeNpc(60002, 4);
  arrive(gate);
  EXPECT_EQ(m_rec->lastEntry.npc, gate->GetNpcTable());
  EXPECT_EQ(m_rec->lastEntry.portal, nullptr);
  EXPECT_FALSE(m_rec->lastEntry.autoEntry);
  EXPECT_FLOAT_EQ(m_rec->lastEntry.autoEntryWait, 5.0f);
  EXPECT_EQ(m_rec->lastEntry.difficulty, Type_DifficultyBattle::Normal);
  EXPECT_FALSE(m_rec->lastEntry.fixedLevel);

  // The environment NPC tells one of its two scripts, both in time.
  GNpc* well = MakeNpc(60005, 8);
  std::set<int32_t> scripts;
  for (int i = 0; i < 64; ++i) {
    well->OnArrivedEvent();
    scripts.insert(m_rec->lastScript);
  }
  EXPECT_EQ(scripts, (std::set<int32_t>{7, 8}));
}

TEST_F(GNpcTest, OnlyShopKindsWithAButtonRowGetATriggerSphere) {
  GNpc* relic = MakeNpc(50002);
  ASSERT_NE(relic, nullptr);
  ASSERT_NE(relic->GetTriggerMenu(), nullptr);
  engine::SphereCollider* sphere = Sphere(relic);
  ASSERT_NE(sphere, nullptr);
  EXPECT_TRUE(sphere->isTrigger);
  EXPECT_FLOAT_EQ(sphere->radius, 5.0f);  // the first button row of the NPC
  EXPECT_TRUE(sphere->gameObject()->CompareTag(GGameConst::NpcTriggerTagName));
  EXPECT_EQ(sphere->gameObject()->layer(), engine::LayerMask::NameToLayer(GGameConst::BgTriggerLayerName));

  for (int32_t plain : {60010, 60002, 60005}) {
    GNpc* npc = MakeNpc(plain);
    EXPECT_EQ(npc->GetTriggerMenu(), nullptr) << plain;
    EXPECT_EQ(Sphere(npc), nullptr) << plain;
  }

  // The card-making NPC has no button row: a warning, no menu, still an NPC.
  m_console->Clear();
  GNpc* making = MakeNpc(50001);
  ASSERT_NE(making, nullptr);
  EXPECT_EQ(making->GetTriggerMenu(), nullptr);
  EXPECT_EQ(Sphere(making), nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Npc_Button not find 50001"));
  making->OnEventNpcTriggerEnter();
  making->EventAction();
  making->OnArrivedEvent();

  // Destroying the NPC takes its menu's sphere along (the NPC itself is gone
  // after the step: only a reference can tell).
  engine::Ref<engine::SphereCollider> kept(sphere);
  relic->Destroy();
  Step();
  EXPECT_EQ(kept.Get(), nullptr);
}

TEST_F(GNpcTest, TheNpcSpawnsStandsWalksAndItsQuestMarkListsItOnTheMap) {
  GNpcStateCtrl table;
  ASSERT_TRUE(table.Init(nullptr));
  std::vector<eNpcState> all;
  for (int32_t v = 1; v < static_cast<int32_t>(eNpcState::Max); ++v) all.push_back(static_cast<eNpcState>(v));
  std::map<eNpcState, std::vector<eNpcState>> everything;
  for (eNpcState s : all) everything[s] = all;
  const std::string wrong = testsupport::TransitionMismatches(table, all, everything);
  EXPECT_TRUE(wrong.empty()) << wrong;

  GNpc* gate = MakeNpc(60002, 3);
  ASSERT_TRUE(gate && StepUntil([&] { return gate->IsSafeRes(); }, 10));
  auto* model = dynamic_cast<RecordingRes*>(gate->GetObjectRes()->GetRes());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(gate->GetStateCtrl().GetCurrentStateType(), eNpcState::Spawn);
  EXPECT_EQ(model->m_LastPlay.m_AnimationName, "NPC_Gate_World_Spawn");
  model->EndClip();
  Step();
  EXPECT_EQ(gate->GetStateCtrl().GetCurrentStateType(), eNpcState::Stand);
  EXPECT_EQ(model->m_LastPlay.m_AnimationName, "NPC_Gate_World_Stand");
  EXPECT_TRUE(model->m_LastPlay.m_IsLoop);
  gate->OnMoveStart(gate->GetPos(), MoveFlags::Straight);
  EXPECT_TRUE(gate->IsMove());
  EXPECT_EQ(model->m_LastPlay.m_AnimationName, "NPC_Gate_World_Move_Walk");
  gate->OnMoveStop(gate->GetPos());
  EXPECT_FALSE(gate->IsMove());

  // A quest mark lists a quest NPC on the field map (a field monster never).
  GUIWorldMapWindow::ClearNpcSpawnInfo();
  gate->ChangeQuestState(Type_QuestStep::Progress, true);
  EXPECT_TRUE(GUIWorldMapWindow::s_listSpawnInfo.empty());
  GNpc* elder = MakeNpc(60010, 3);
  elder->ChangeQuestState(Type_QuestStep::Progress, true);
  elder->ChangeQuestState(Type_QuestStep::StandbyComplete, true);
  ASSERT_EQ(GUIWorldMapWindow::s_listSpawnInfo.size(), 1u);
  EXPECT_EQ(GUIWorldMapWindow::s_listSpawnInfo[0].m_tblNPC->ID, 60010);
  EXPECT_EQ(GUIWorldMapWindow::s_listSpawnInfo[0].m_vPos.x, 3);
  EXPECT_EQ(GUIWorldMapWindow::s_listSpawnInfo[0].m_QuestStep, Type_QuestStep::StandbyComplete);
  elder->ChangeQuestState(Type_QuestStep::Progress, false);
  EXPECT_TRUE(GUIWorldMapWindow::s_listSpawnInfo.empty());

  // The despawn fades the NPC out and gives it back to its pool after 2 s.
  gate->Despawn();
  EXPECT_EQ(model->Calls().back(), "EnableGhost 0 1");
  Step(57);
  EXPECT_TRUE(gate->gameObject()->activeSelf());
  Step(4);
  const std::vector<std::string> calls = model->Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "DisableGhost 0 100"), calls.end());
  EXPECT_FALSE(gate->gameObject()->activeSelf());
}

TEST_F(GNpcTest, TheFindMarkerIsReplacedNotPiledUp) {
  const std::string path = GPathUtil::Get()->BuildUI3dResPath("EF_UI_HUD_NPC_Navigate");
  const std::string file = engine::Application::dataPath() + "/Resources/" + path + ".prefab";
  std::filesystem::create_directories(std::filesystem::path(file).parent_path());
  std::ofstream(file) << R"({"version": 1, "root": {"name": "EF_UI_HUD_NPC_Navigate", "id": 1}})";

  GNpc* a = MakeNpc(60002);
  GNpc* b = MakeNpc(60005, 5);
  GNpcFindEffectCtrl find;
  find.Begin(a);
  engine::GameObject* first = find.GetEffect();
  ASSERT_NE(first, nullptr);
  engine::Ref<engine::GameObject> firstRef(first);
  find.Begin(b);
  EXPECT_EQ(find.GetTarget(), b);
  ASSERT_NE(find.GetEffect(), nullptr);
  EXPECT_NE(find.GetEffect(), first);
  Step();
  EXPECT_EQ(firstRef.Get(), nullptr);
  find.End();
  EXPECT_EQ(find.GetEffect(), nullptr);
  EXPECT_EQ(find.GetTarget(), nullptr);
}

TEST_F(GNpcTest, ASimpleNpcLivesOutsideTheRegistryAndAFailedOneLeavesNothing) {
  GNpc* gate = GSimplePlayerCreator::Get()->CreateSimpleNpc(60002);
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(GObjectMgr::Get()->Find(gate->GetObjectID()), nullptr);
  EXPECT_EQ(gate->GetStateCtrl().GetCurrentStateType(), eNpcState::Spawn);
  EXPECT_EQ(gate->gameObject()->GetName().rfind("Npc_Gate_60002_", 0), 0u);

  m_console->Clear();
  EXPECT_EQ(GSimplePlayerCreator::Get()->CreateSimpleNpc(99999), nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Npc not find 99999"));
  Step();
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<GNpc>(true).size(), 1u);
}

}  // namespace
