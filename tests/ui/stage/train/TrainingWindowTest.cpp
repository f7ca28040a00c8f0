// The training window over a three-floor tower: the floor chosen on show (the
// first uncleared, the last when all are cleared), the step arrows, the floor
// box and its rewards, the start through the single-entry wait to
// STAGE_MODE_TRAIN, the refusals, the repeat button; and the room scroller
// that keeps the rooms around the floor moved to.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat/GCombatWindows.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/widgets/WidgetCollider.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/protocol/GStageClearInfo.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/GUserDataMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/FieldAutoPlay.h"
#include "support/MainThreadConnection.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/stage/train/GTrainModeRenderInfo.h"
#include "ui/stage/train/GTrainRoomInfo.h"
#include "ui/stage/train/GTrainRoomScroll.h"
#include "ui/stage/entry/GUIEntryWaitWindow.h"
#include "ui/stage/train/GUITrainMainContents.h"
#include "ui/stage/train/GUIWindowTrainMode.h"
#include "ui/stage/StageWindowTest.h"
#include "ui/stage/train/TrainRoomNumberControl.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "world/avatar/GAvatar.h"

namespace {

using Op = OperationCode;
using stagetest::Code;
using stagetest::DataFile;

// Three training floors (VP 5 each), their first-clear rewards and two clear rewards.
constexpr const char* kSql = R"SQL(
  UPDATE "Field" SET "FieldType" = 0 WHERE "FieldType" = 4;
  INSERT INTO "Field" ("ID", "StageName", "FieldType", "TrainNumber", "VitalPowerCount", "OnceReward_Warrior",
    "OnceRewardCount_Warrior", "GuideRewardItem01", "GuideRewardItem02") VALUES
    (95001, 'Tower1', 4, 1, 5, 1001, 2, 1002, 1003), (95002, 'Tower2', 4, 2, 5, 1001, 3, 1002, 1003),
    (95003, 'Tower3', 4, 3, 5, 1001, 4, 1002, 1003);
)SQL";

struct WindowLog : GCombatWindows {
  std::vector<std::string> shown;
  void ShowWindow(std::string_view w, const ObjectArray&) { shown.emplace_back(w); }
  bool ShowAutoPlay(const AutoPlayWindowArgs& window) override {
    if (window.shown) shown.emplace_back("GUIWindowAutoPlay");
    return false;
  }
};

class TrainingWindowTest : public stagetest::StageWindowTest {
 protected:
  void SetUp() override {
    StageWindowTest::SetUp();
    InstallStageData({}, kSql);
    for (const char* rel : {"UI3dRes/Mode_Train_3DBG.prefab", "UI3dRes/TrainMode/TrainRoom.prefab"})
      Put(rel, DataFile(rel));
    GCombatWindows::Borrow(windows);
    me.data.Vp = 100;
    ASSERT_NE(me.Make(), nullptr);
    user = GUserDataMgr::Get();
    Connect();
  }
  GUITrainMainContents* Open() {
    if (GUIWindowTrainMode* old = mgr->GetUI<GUIWindowTrainMode>(); old && old->IsVisible()) mgr->CloseUI(old, false);
    GUIWindowTrainMode* w = Show<GUIWindowTrainMode>();
    return w ? w->Contents() : nullptr;
  }
  static int Arrow(const engine::Ref<GUIActiveMgr>& a) { return a.Get()->m_Data[1].Get()->activeSelf() ? 1 : 0; }

  WindowLog windows;
  GUserDataMgr* user = nullptr;
};

TEST_F(TrainingWindowTest, TheFirstUnclearedFloorIsChosenAndTheArrowsStopAtBothEnds) {
  Clear(95001, 2);
  GUITrainMainContents* train = Open();
  ASSERT_NE(train, nullptr);
  ASSERT_EQ(train->m_TrainFields.size(), 3u);
  EXPECT_EQ(train->m_MaxClear, 1);
  EXPECT_EQ(train->m_SelectNumber, 1);
  EXPECT_EQ(train->GetState(), GUITrain::eState::Current);
  EXPECT_FALSE(train->m_SlotInfo.Get()->AutoplayBtnCollider.Get()->enabled());  // no repeats on the current floor
  EXPECT_FALSE(train->m_GotFirstReward.Get()->activeSelf());

  struct Step {
    const char* what;
    void (GUITrainMainContents::*move)();
    int floor;
    int left, right;  // 1: the arrow's end look
    GUITrain::eState state;
  };
  const Step steps[] = {
      {"back to the first", &GUITrainMainContents::OnMoveBackward, 0, 1, 0, GUITrain::eState::Clear},
      {"not below the first", &GUITrainMainContents::OnMoveBackward, 0, 1, 0, GUITrain::eState::Clear},
      {"on to the second", &GUITrainMainContents::OnMoveToward, 1, 0, 0, GUITrain::eState::Current},
      {"on to the last", &GUITrainMainContents::OnMoveToward, 2, 0, 1, GUITrain::eState::NotClear},
      {"not past the last", &GUITrainMainContents::OnMoveToward, 2, 0, 1, GUITrain::eState::NotClear},
      {"back to the current", &GUITrainMainContents::OnMoveCurrent, 1, 0, 0, GUITrain::eState::Current},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    (train->*s.move)();
    EXPECT_EQ(train->m_SelectNumber, s.floor);
    EXPECT_EQ(Arrow(train->m_Left), s.left);
    EXPECT_EQ(Arrow(train->m_Right), s.right);
    EXPECT_EQ(train->GetState(), s.state);
    // One first-clear icon and the two clear rewards, freed at every step.
    ASSERT_NE(GItemIconMgr::Get()->Group(train->m_FirstKey), nullptr);
    EXPECT_EQ(GItemIconMgr::Get()->Group(train->m_FirstKey)->size(), 1u);
    EXPECT_EQ(GItemIconMgr::Get()->Group(train->m_ClearKey)->size(), 2u);
    EXPECT_EQ(GItemIconMgr::Get()->m_AllocItems.size(), 2u);
    EXPECT_EQ(train->m_GotFirstReward.Get()->activeSelf(), s.floor < 1);
  }
  // The 3D set hangs far above the field and goes with the window.
  ASSERT_NE(train->m_ObjParEmpty.Get(), nullptr);
  EXPECT_FLOAT_EQ(train->m_ObjParEmpty.Get()->transform()->position().y, GUITrainMainContents::kSetHeight);
  ASSERT_NE(train->m_TrainScript.Get(), nullptr);
  mgr->CloseUI(mgr->GetUI<GUIWindowTrainMode>(), false);
  EXPECT_EQ(train->m_TrainScript.Get(), nullptr);
  EXPECT_TRUE(GItemIconMgr::Get()->m_AllocItems.empty());
}

TEST_F(TrainingWindowTest, StartGoesThroughTheWaitToTheRequestAndRefusesWithoutVpOrOutOfOrder) {
  GUITrainMainContents* train = Open();
  train->OnMoveToward();  // floor 2 before floor 1 is cleared
  train->On_StartBattle();
  EXPECT_EQ(BoxText(), GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Contents_Train_StageOpen_PopUp, 1));
  boxes->Press(GMessageBoxButton::OnlyOK);
  train->OnMoveCurrent();
  me.data.Vp = 4;
  train->On_StartBattle();
  EXPECT_EQ(BoxText(), GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::EntryStage_Entry_VitalPower_PopUp));
  boxes->Press(GMessageBoxButton::Cancel);
  EXPECT_FALSE(mgr->IsVisible<GUIEntryWaitWindow>());
  me.data.Vp = 100;
  train->On_StartBattle();
  EXPECT_TRUE(mgr->IsVisible<GUIEntryWaitWindow>() || mgr->IsShowPending(mgr->GetUI<GUIEntryWaitWindow>()));
  // The wait's 5 s count from its show; the request goes at their end.
  ASSERT_TRUE(testsupport::StepStillUntil(*m_engine, [&] { return mgr->IsVisible<GUIEntryWaitWindow>(); }));
  Step(30 * 4 + 15);  // 4.5 s
  EXPECT_TRUE(Sent().empty());
  Step(16);  // 5 s and a frame
  EXPECT_EQ(Sent(1), std::vector<int16_t>{Code(Op::STAGE_MODE_TRAIN)});
  EXPECT_NE(server.Messages().back().body.find("95001"), std::string::npos);
  EXPECT_EQ(train->m_LastIndex, 0);
  EXPECT_FALSE(mgr->GetUI<GUIWindowTrainMode>()->IsVisible());
}

TEST_F(TrainingWindowTest, RepeatsNeedAClearedFloorAndNoPartyAndEveryFloorClearedKeepsTheLastOne) {
  for (int32_t f : {95001, 95002, 95003}) Clear(f, 3);
  GUITrainMainContents* train = Open();
  EXPECT_TRUE(train->AllCleared());
  EXPECT_EQ(train->m_SelectNumber, 2);  // the last floor, counted cleared
  EXPECT_EQ(train->GetState(), GUITrain::eState::Clear);
  EXPECT_TRUE(train->m_SlotInfo.Get()->AutoplayBtnCollider.Get()->enabled());
  EXPECT_EQ(Arrow(train->m_Right), 1);
  ASSERT_NE(train->GetCurrentSelectField(), nullptr);
  train->OnMoveCurrent();
  EXPECT_EQ(train->m_SelectNumber, 2);
  train->On_RepeatBattle();
  EXPECT_EQ(windows.shown, std::vector<std::string>{"GUIWindowAutoPlay"});
  EXPECT_EQ(mgr->GetUI<GUIWindowTrainMode>()->GetCurrentTrainDB()->ID, 95003);

  auto party = std::make_shared<NDGroupUpdate>();
  party->LeaderId = static_cast<uint32_t>(me.objectId);
  party->Members = {{"Hero", static_cast<uint32_t>(me.objectId), 10, 1, 0}, {"Red", 501, 9, 2, 0}};
  GAvatar::Get()->PartyEnter(party);
  windows.shown.clear();
  train->On_RepeatBattle();
  EXPECT_EQ(BoxText(), GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Mode_Train_BattleRepeat_PopUp_Party));
  EXPECT_TRUE(windows.shown.empty());
  mgr->GetUI<GUIWindowTrainMode>()->AutoStart();  // auto play's start: the wait opens
  EXPECT_TRUE(mgr->IsVisible<GUIEntryWaitWindow>() || mgr->IsShowPending(mgr->GetUI<GUIEntryWaitWindow>()));
}

// Repeated battles go on with the floor they were started on: the window of
// the battle's start is gone with the open field's mode by the time the field
// opens the window again, and the new one, while auto play runs, shows that
// floor, not the first.
TEST_F(TrainingWindowTest, WhileAutoPlayRunsANewWindowOpensOnTheFloorOfTheLastStart) {
  for (int32_t f : {95001, 95002}) Clear(f, 3);
  GUITrainMainContents* train = Open();
  train->OnMoveBackward();  // the second floor, cleared
  ASSERT_EQ(train->m_SelectNumber, 1);
  train->SendStartPacket();
  EXPECT_FALSE(mgr->GetUI<GUIWindowTrainMode>()->IsVisible());
  mgr->DestoryInvisibleWindow();  // a mode's end
  Step(2);
  ASSERT_EQ(mgr->GetUI<GUIWindowTrainMode>(), nullptr);
  testsupport::SetFieldAutoPlay(true);
  // Loaded by the field and not yet initialised (auto play asks it for its
  // floor meanwhile, to check the vitality the next repeat needs): the floor
  // it will show, and nothing to warn about; without auto play, none.
  {
    testsupport::ConsoleCapture console;
    GUIWindowTrainMode* loaded = mgr->LoadUI<GUIWindowTrainMode>();
    ASSERT_NE(loaded, nullptr);
    ASSERT_FALSE(loaded->IsInit());
    ASSERT_NE(loaded->GetCurrentTrainDB(), nullptr);
    EXPECT_EQ(loaded->GetCurrentTrainDB()->ID, 95002);
    testsupport::SetFieldAutoPlay(false);
    EXPECT_EQ(loaded->GetCurrentTrainDB(), nullptr);
    testsupport::SetFieldAutoPlay(true);
    for (const auto& line : console.lines()) EXPECT_EQ(line.text.find("SelectField Error"), std::string::npos);
  }
  train = Open();
  ASSERT_NE(train, nullptr);
  EXPECT_EQ(train->m_SelectNumber, 1);
  EXPECT_EQ(mgr->GetUI<GUIWindowTrainMode>()->GetCurrentTrainDB()->ID, 95002);
  testsupport::SetFieldAutoPlay(false);
  // Without auto play a window opens on the current floor.
  mgr->CloseUI(mgr->GetUI<GUIWindowTrainMode>(), false);
  train = Open();
  EXPECT_EQ(train->m_SelectNumber, 2);
}

TEST_F(TrainingWindowTest, TheRoomScrollerKeepsFiveRoomsBehindAndTwoAheadAndNumbersThem) {
  GTrainRoomScroll scroll;
  m_console->Clear();
  EXPECT_FALSE(scroll.Create(0, {1.2f, 0, 0}, 5, 2, nullptr));
  EXPECT_TRUE(m_console->Contains("parentObj is null!"));
  engine::GameObject* parent = engine::GameObject::Create("Set");
  EXPECT_FALSE(scroll.Create(0, {0, 0, 0}, 5, 2, parent));
  EXPECT_TRUE(m_console->Contains("roomOffset is zero!"));
  ASSERT_TRUE(scroll.Create(-3, {1.2f, 0, 0}, 5, 2, parent));
  EXPECT_EQ(scroll.RoomIndexes(), (std::vector<int32_t>{0, 1}));
  scroll.ChangeRoomPos(9, 1.0f);
  for (int i = 0; i < 15; ++i) {  // half-way, then a new request restarts from there
    Step();
    scroll.Update();
  }
  const float halfway = scroll.GetCurrentPos().x;
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 9 * 1.2f);
  scroll.ChangeRoomPos(10, 1.0f);
  for (int i = 0; i < 40; ++i) {
    Step();
    scroll.Update();
  }
  EXPECT_FLOAT_EQ(scroll.GetCurrentPos().x, 12.0f);
  std::vector<int32_t> rooms = scroll.RoomIndexes();
  std::sort(rooms.begin(), rooms.end());
  EXPECT_EQ(rooms, (std::vector<int32_t>{5, 6, 7, 8, 9, 10, 11}));  // the room at the far end stays too
  // Plates: room 5 shows floor 4 (0, 0, 4) at 5 + 1 steps.
  for (const auto& ref : scroll.m_RoomList) {
    GTrainRoomInfo* room = ref.Get();
    if (room->GetRoomIndex() != 5) continue;
    EXPECT_FLOAT_EQ(room->transform()->localPosition().x, 6 * 1.2f);
    EXPECT_FLOAT_EQ(room->m_NumberFirst.Get()->IndexNum, 0);
    EXPECT_FLOAT_EQ(room->m_NumberThird.Get()->IndexNum, 4);
  }
  scroll.Destroy();
  EXPECT_TRUE(scroll.RoomIndexes().empty());
  // Room 0 stands below the first floor: no number.
  ASSERT_TRUE(scroll.Create(0, {1.2f, 0, 0}, 5, 2, parent));
  GTrainRoomInfo* first = scroll.m_RoomList.front().Get();
  EXPECT_EQ(first->GetRoomIndex(), 0);
  EXPECT_FALSE(first->m_NumberThird.Get()->gameObject()->activeSelf());
  scroll.Destroy();
}

}  // namespace
