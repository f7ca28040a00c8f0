// The monster book against the stand-in game server: the model built from
// the master data, the starting field tab, the NPC list and its detail (the
// model kept for the same NPC, covered difficulties, star scores, requirement
// looks), the walk and the walk-and-entry in and out of the NPC's field, and
// the back key.

#include <gtest/gtest.h>

#include "support/GHeadlessMessageBoxPresenter.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Npc.h"
#include "net/KavraEngine.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/GStageClearInfo.h"
#include "net/protocol/OperationCode.h"
#include "player/GUserDataMgr.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/WireWaits.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/framework/render3d/GUI3dNpc.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/framework/GUIMgr.h"
#include "ui/lobby/monsterbook/GInfoMonsterBookWindow.h"
#include "ui/lobby/monsterbook/GInfo_MonsterBookData.h"
#include "ui/lobby/monsterbook/GUIInfo_LevelScoreTap.h"
#include "ui/lobby/monsterbook/GUIInfo_MonsterBookDictionary.h"
#include "ui/lobby/monsterbook/GUIInfo_MonsterBookSlot.h"
#include "ui/lobby/monsterbook/GUIInfo_MonsterBookView.h"
#include "ui/lobby/LobbyComponentTypes.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/tabs/GUIMenuTapChange_Manager.h"
#include "ui/widgets/tabs/GUIMenuTap_Manager.h"
#include "ui/widgets/GUIMultiLabel.h"
#include "stage/phase/Implement_SpawnNpcGroup.h"
#include "stage/phase/PhaseFSM.h"
#include "stage/phase/Seq_SpawnNpcGroup.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "ui/stage/entry/GUIEntryCommonWindow.h"
#include "ui/stage/info/GUIInfoBookWindow.h"
#include "ui/stage/info/GUIInfoMgr.h"
#include "ui/stage/selectlevel/GUISelectLevel.h"
#include "ui/stage/selectlevel/GUISelectLvRight.h"

namespace {

// Book NPCs: 60002 (fixture) and 60011 in the stone desert (1001), 60010 in
// the underground (1002); 60012 stands in a field that is no open field.
const char* const kBookSql = R"SQL(
  INSERT INTO "Npc" ("ID", "DevName", "NPCName_Lang", "SubName_Lang", "OpenFiedID", "Prefab", "Scale",
    "FieldNormal", "FieldHard", "FieldHell", "MonsterBook") VALUES
    (60010, 'Npc_Deep', 0, 0, 1002, 'Npc_Gate', 1.0, 10012, 10013, 0, 1),
    (60011, 'Npc_Sand', 0, 0, 1001, 'Npc_Gate', 1.0, 10011, 0, 0, 1),
    (60012, 'Npc_Lost', 0, 0, 10050, 'Npc_Gate', 1.0, 0, 0, 0, 1);
  UPDATE "Field" SET "ReqPowerPoint" = 500 WHERE "ID" = 10012;
  UPDATE "Npc" SET "MonsterBook" = 0 WHERE "ID" = 60005;
  UPDATE "Npc" SET "PositionGroup" = 'Book_Gate' WHERE "ID" = 60002;
)SQL";

class MonsterBookTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    RegisterLobbyComponentTypes();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData(
        {"masterdata/lang.sql", "masterdata/content_units.sql", "masterdata/content_fields.sql"}, kBookSql);
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
    me.data.Job = 1;
    me.data.Level = 10;
    ASSERT_TRUE(me.Make());
    KavraEngine::Get()->Connect(m_game.address(), m_game.port(), "key-1");
    ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return KavraEngine::Get()->IsConnected(); }));
    user = GUserDataMgr::Get();
    // The open field's graph: one NPC group state whose group is 60002's.
    auto* fsm = engine::GameObject::Create("Graph")->AddComponent<Phase::PhaseFSM>();
    fsm->OpenField = true;
    auto* step = fsm->CreateState()->AddBehaviour<Phase::Seq_SpawnNpcGroup>();
    auto* group = engine::GameObject::Create("Group")->AddComponent<Phase::Implement_SpawnNpcGroup>();
    group->m_GroupName = "Book_Gate";
    group->transform()->SetPosition(engine::Vector3(40, 0, 2));
    step->m_Implement.Reset(group);
  }
  GInfoMonsterBookWindow* Open() {
    GInfoMonsterBookWindow* wnd = mgr->ShowUI<GInfoMonsterBookWindow>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return wnd->IsVisible(); }));
    Step(2);
    return wnd;
  }
  // The book menu shown over the monster book, its page, as the game opens it.
  void ShowBookMenu() {
    GUIInfoBookWindow* menu = mgr->ShowUI<GUIInfoBookWindow>(ObjectArray{0});
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return menu->IsVisible(); }));
  }
  bool BookMenuShown() const { return mgr->IsVisible<GUIInfoBookWindow>(); }
  void Record(int32_t field, int score) {
    auto info = std::make_shared<GStageClearInfo>();
    info->FieldId = field;
    info->Score = score;
    user->UpdateStageClearInfo(info);
  }
  // The requests of that op code the server holds, once it holds at least
  // `n`, and a few frames more (for one that should not come).
  std::vector<std::string> Sent(OperationCode op, size_t n = 0) {
    testsupport::StepUntil(*m_engine, [&] { return m_game.Bodies(static_cast<int16_t>(op)).size() >= n; });
    EXPECT_TRUE(testsupport::SettleSent(*m_engine, m_game));
    return m_game.Bodies(static_cast<int16_t>(op));
  }
  static GUI3dNpc* ModelOf(GUIInfo_MonsterBookView* view) { return view->m_Npc3D.Get(); }
  static GUIInfo_LevelScoreTap* Tab(GUIInfo_MonsterBookView* view, int i) {
    return dynamic_cast<GUIInfo_LevelScoreTap*>(view->m_MenuTap->m_UISlots[static_cast<size_t>(i)].Get());
  }
  static int ShownLook(GUIMultiLabel* label) {
    for (size_t i = 0; i < label->m_UIData.size(); ++i)
      if (label->m_UIData[i]->gameObject()->activeSelf()) return static_cast<int>(i);
    return -1;
  }

  testsupport::StandInGameServer m_game;
  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
  testsupport::LocalAvatar me;
  GUserDataMgr* user = nullptr;
};

TEST_F(MonsterBookTest, TheModelListsOpenFieldsInTableOrderAndTheirBookNpcs) {
  GInfo_MonsterBookData data;
  data.Initialize();
  EXPECT_EQ(data.GetMonsterCount(), 2);
  EXPECT_EQ(data.GetIndexField(0), 1001);
  EXPECT_EQ(data.GetIndexField(1), 1002);
  EXPECT_EQ(data.GetIndexField(2), -1);
  EXPECT_EQ(data.GetFieldOrder(1002), 1);
  EXPECT_EQ(data.GetFieldOrder(10050), INT32_MIN);
  EXPECT_EQ(data.GetCurFieldID(), 1001);
  ASSERT_NE(data.GetFieldDatas(1001), nullptr);
  EXPECT_EQ(*data.GetFieldDatas(1001), (std::vector<int32_t>{60002, 60011}));
  EXPECT_EQ(*data.GetFieldDatas(1002), (std::vector<int32_t>{60010}));
  EXPECT_EQ(data.GetFieldNames(), (std::vector<std::string>{"StoneDesert", "Underground"}));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Dic Must Have all Openfield ID"));  // 60012
}

TEST_F(MonsterBookTest, TheBookStartsOnThePlayersFieldOrTheFirstAndShowsItsFirstNpc) {
  struct Case {
    int32_t currentField;
    int tab;
    int32_t npc;
  };
  for (const Case& c : {Case{1002, 1, 60010}, Case{10011, 0, 60002}}) {
    SCOPED_TRACE(c.currentField);
    user->SetCurrentField(c.currentField, 1);
    GInfoMonsterBookWindow* wnd = Open();
    GUIInfo_MonsterBookDictionary* list = wnd->GetDictionary();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_MenuTap->RealIndex, c.tab);
    EXPECT_EQ(list->GetCurrentNpcId(), c.npc);
    GUIInfo_MonsterBookView* view = wnd->GetView();
    ASSERT_NE(view->m_Data, nullptr);
    EXPECT_EQ(view->m_Data->ID, c.npc);
    ASSERT_NE(ModelOf(view), nullptr);
    EXPECT_EQ(ModelOf(view)->GetTableIndex(), c.npc);
    wnd->CloseWindow(false);
    Step(2);
    EXPECT_EQ(GUI3dRenderMgr::Get()->RenderCount(), 0u);  // closing the detail removes its picture
  }
}

TEST_F(MonsterBookTest, ChoosingTheSameNpcKeepsItsModelAndAnotherMakesANewOne) {
  user->SetCurrentField(1001, 1);
  Record(10011, 2);
  GInfoMonsterBookWindow* wnd = Open();
  GUIInfo_MonsterBookView* view = wnd->GetView();
  engine::Ref<GUI3dNpc> first(ModelOf(view));
  ASSERT_TRUE(first.Get());
  // The stone desert's first area offers only Hard: Normal and Hell are covered,
  // the scores are listed anyway.
  EXPECT_TRUE(Tab(view, 0)->m_Block->activeSelf());
  EXPECT_FALSE(Tab(view, 1)->m_Block->activeSelf());
  EXPECT_TRUE(Tab(view, 2)->m_Block->activeSelf());
  EXPECT_EQ(view->m_MenuTapData, (std::vector<int>{2, 0, 0}));
  EXPECT_EQ(Tab(view, 0)->ShownScore(), 2);
  // The first row carries the record mark and the highlight.
  wnd->SelectUpdate(0);
  EXPECT_EQ(ModelOf(view), first.Get());
  wnd->SelectUpdate(1);
  Step();
  EXPECT_EQ(view->m_Data->ID, 60011);
  ASSERT_NE(ModelOf(view), nullptr);
  EXPECT_NE(ModelOf(view), first.Get());
  EXPECT_FALSE(first.Get());  // the old picture went with its model
}

TEST_F(MonsterBookTest, RequirementLooksCompareTheStageWithThePlayer) {
  EXPECT_EQ(GUIInfo_MonsterBookView::RequirementLook(10, 10), 0);
  EXPECT_EQ(GUIInfo_MonsterBookView::RequirementLook(10, 11), 1);
  EXPECT_EQ(GUIInfo_MonsterBookView::RequirementLook(10, 9), 2);
  user->SetCurrentField(1002, 1);
  me.data.CombatPoint = 700;
  GInfoMonsterBookWindow* wnd = Open();
  GUIInfo_MonsterBookView* view = wnd->GetView();
  EXPECT_EQ(view->m_RequireLv->m_UIData[0]->GetText(), "10");
  EXPECT_EQ(ShownLook(view->m_RequireLv.Get()), 0);      // level 10 of 10
  EXPECT_EQ(ShownLook(view->m_RequireCombat.Get()), 1);  // 500 asked, 700 held
  view->m_MenuTap->UpdateData(1);                        // Hard: level 15
  EXPECT_EQ(ShownLook(view->m_RequireLv.Get()), 2);
  EXPECT_EQ(view->m_PickedLv, Type_DifficultyBattle::Hard);
}

TEST_F(MonsterBookTest, SearchWalksInTheFieldOrAsksTheServerToMoveFirst) {
  user->SetCurrentField(1001, 1);
  GInfoMonsterBookWindow* wnd = Open();
  GUIInfo_MonsterBookView* view = wnd->GetView();
  ShowBookMenu();
  view->On_Search();  // 60002 stands in 1001
  // In the NPC's field the server is asked to walk the avatar to the group.
  EXPECT_FALSE(BookMenuShown());
  auto walks = Sent(OperationCode::MOVE_TO_LOCATION, 1);
  ASSERT_EQ(walks.size(), 1u);
  EXPECT_NE(walks[0].find("40"), std::string::npos) << walks[0];
  ShowBookMenu();
  view->ShowUpdate(60010);  // the underground's NPC
  view->On_Search();
  EXPECT_FALSE(BookMenuShown());
  GUIInfoMgr* search = GUIInfoMgr::Get();  // the walk waits for the field change, without the entry
  EXPECT_TRUE(search->m_AutoSearch);
  EXPECT_EQ(search->m_ID, 60010);
  EXPECT_FALSE(search->m_HasCallBack);
  auto moves = Sent(OperationCode::MOVE_OPEN_FIELD, 1);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_NE(moves[0].find("1002"), std::string::npos);
}

TEST_F(MonsterBookTest, WalkAndEntryChecksTheLevelReservesTheDifficultyAndOnlyRunsWithoutStars) {
  user->SetCurrentField(1001, 1);
  me.data.Level = 5;
  GInfoMonsterBookWindow* wnd = Open();
  GUIInfo_MonsterBookView* view = wnd->GetView();
  ShowBookMenu();
  view->ShowUpdate(60010);  // the underground's challenge asks level 10
  view->SearchAndEntry();
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  EXPECT_TRUE(BookMenuShown());
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OnlyOK));

  me.data.Level = 12;
  view->ShowUpdate(60002);  // Normal score 0: the refused start walks and opens the entry
  view->OnAcceptFailed();
  EXPECT_FALSE(BookMenuShown());
  ASSERT_NE(GUIInfoMgr::Get()->Npc(), nullptr);  // walking to the group, the entry to open on arrival
  EXPECT_EQ(GUIInfoMgr::Get()->Npc()->ID, 60002);
  GUIInfoMgr::Get()->SetNpcGroup(nullptr);
  EXPECT_EQ(GEntryCommonStageMgr::Get()->ReservedLv(), Type_DifficultyBattle::Normal);
  EXPECT_EQ(view->m_PickedLv, Type_DifficultyBattle::None);
  ShowBookMenu();
  Record(10011, 1);
  view->ShowUpdate(60011);  // a star: nothing to do
  view->OnAcceptFailed();
  EXPECT_TRUE(BookMenuShown());
  ASSERT_TRUE(mgr->LoadUI<GUIFadeWindow>()->IsSafe());
  view->On_Battle();
  // The entry window opens behind the fade, on the picked difficulty (Normal, the first tab).
  bool faded = false;
  for (int i = 0; i < 14; ++i) {
    m_engine->StepSeconds(0.05f, 0.05f);
    GUIEntryCommonWindow* entry = mgr->GetUI<GUIEntryCommonWindow>();
    if (entry && entry->IsVisible() && mgr->IsFade()) faded = true;
  }
  EXPECT_TRUE(faded);
  GUIEntryCommonWindow* entry = mgr->GetUI<GUIEntryCommonWindow>();
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->IsVisible());
  ASSERT_NE(entry->Entry(), nullptr);
  ASSERT_NE(entry->Entry()->m_Right.Get(), nullptr);
  EXPECT_EQ(entry->Entry()->m_Right->m_MenuTap->CurIndex(), 0);
}

TEST_F(MonsterBookTest, BackClosesTheBookAndPassesTheKeyOn) {
  GInfoMonsterBookWindow* wnd = Open();
  EXPECT_FALSE(wnd->onBack());
  Step(2);
  EXPECT_FALSE(wnd->IsVisible());
}

}  // namespace
