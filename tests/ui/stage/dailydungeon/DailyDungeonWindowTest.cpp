// The weekday dungeon window: its show asks the server for today (631) and
// its answer shows today's three difficulties (Hard unlocked by the Normal
// field's clear, Hell by the Hard field's), other days dead; entering checks
// the day's count before the raw VP cost and sends 632 with the difficulty
// from the single-entry wait; the background scene keeps the field's lighting
// off from its first show to the close, also across a cover.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "net/protocol/GStageClearInfo.h"
#include "net/protocol/OperationCode.h"
#include "player/GUserDataMgr.h"
#include "presentation/rendering/GEnvironmentSetting.h"
#include "stage/entry/GDailyDungeonMgr.h"
#include "startup/GSceneSettingMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MainThreadConnection.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/WireWaits.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/framework/GUIMgr.h"
#include "ui/social/msn/GUIMsnButtonController.h"
#include "ui/social/SocialTestTexts.h"
#include "ui/stage/dailydungeon/GUIDailyDungeon.h"
#include "ui/stage/dailydungeon/GUIDailyDungeonSlot.h"
#include "ui/stage/entry/GUIEntryWaitWindow.h"
#include "ui/stage/entry/GUIEntry_Wait.h"
#include "ui/stage/dailydungeon/GUIWindowDailyDungeon.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

using Op = OperationCode;
int16_t Code(Op op) { return static_cast<int16_t>(op); }

class DailyDungeonWindowTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                    "masterdata/content_fields.sql"},
                                   socialtest::UIStringRows({{201031, 0}, {201032, 0}, {201039, 1}, {201041, 2}}));
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
    me.data.Job = 1;
    me.data.Level = 20;
    me.data.Vp = 100;
    ASSERT_NE(me.Make(), nullptr);
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
    // The background scene is a 3D resource of the project's data.
    std::ifstream in(std::filesystem::path(CLIENT_DATA_DIR) / "Resources/UI3dRes/Dungeon_Week.prefab");
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_FALSE(text.str().empty());
    Put("UI3dRes/Dungeon_Week.prefab", text.str());
  }
  void TearDown() override {
    UITest::TearDown();
    testsupport::EndMainThreadReads();
  }
  // Opens the window with the server answering 631 with that day and count.
  GUIDailyDungeon* Open(int day, int count) {
    server.Script(Code(Op::STAGE_MODE_WEEKDAY),
                  {{Code(Op::STAGE_MODE_WEEKDAY), 0,
                    "{\"Day\":" + std::to_string(day) + ",\"EnterCount\":" + std::to_string(count) + "}"}});
    GDailyDungeonMgr::Get()->Day = 0;  // the last opening's day must not pass for this answer
    auto* w = mgr->ShowUI<GUIWindowDailyDungeon>({});
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsShowPending(w) && w->IsVisible(); }));
    auto* part = w->GetChildWnd<GUIDailyDungeon>();
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return GDailyDungeonMgr::Get()->Day == day; }));
    Step(2);
    return part;
  }
  static void Clear(int32_t field) {
    auto info = std::make_shared<GStageClearInfo>();
    info->FieldId = field;
    info->Score = 1;
    GUserDataMgr::Get()->UpdateStageClearInfo(info);
  }
  static std::string Live(const GUIDailyDungeon* part) {
    std::string out;
    for (const auto& ref : part->Slots) out += ref->OnButton->activeSelf() ? "+" : "-";
    return out;
  }
  // The requests of that op code the server holds, once it holds at least
  // `n`, and a few frames more (for one that should not come).
  size_t Sent(Op op, size_t n = 0) {
    testsupport::StepUntil(*m_engine, [&] { return server.Bodies(Code(op)).size() >= n; });
    EXPECT_TRUE(testsupport::SettleSent(*m_engine, server));
    return server.Bodies(Code(op)).size();
  }

  testsupport::LocalAvatar me;
  testsupport::StandInGameServer server;
  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
};

TEST_F(DailyDungeonWindowTest, TodaysDifficultiesUnlockOnTheClearOfTheOneBeforeAndOtherDaysAreDead) {
  struct Case {
    std::vector<int32_t> cleared;
    const char* live;
  };
  const Case cases[] = {{{}, "+--"}, {{90011}, "++-"}, {{90013}, "+--"}, {{90011, 90012}, "+++"}};
  for (const Case& c : cases) {
    GUserDataMgr::Get()->ClearStageClearInfo();
    for (int32_t f : c.cleared) Clear(f);
    GUIDailyDungeon* part = Open(1, 0);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(Live(part), c.live);
    EXPECT_EQ(part->EnterCount->GetText(), "201041 0 1");
    mgr->CloseUI<GUIWindowDailyDungeon>(false);
    Step(2);
  }
  GUIDailyDungeon* part = Open(1, 0);
  const GUIDailyDungeonSlot* hard = part->Slots[1].Get();
  EXPECT_EQ(hard->m_FieldId, 90012);
  EXPECT_EQ(hard->m_RequireVP, 8);
  EXPECT_EQ(hard->ReqVitalPointOff->GetText(), "201039 8");
  EXPECT_TRUE(part->ButtonCtrl->OnButtons[0]->activeSelf());
  // Tuesday: its fields have no rows; Monday again, but browsing: dead.
  part->OnTuesDay();
  EXPECT_TRUE(part->ButtonCtrl->OnButtons[1]->activeSelf());
  EXPECT_FALSE(part->ButtonCtrl->OnButtons[0]->activeSelf());
  EXPECT_EQ(part->Slots[0]->m_FieldId, 0);
  EXPECT_EQ(Live(part), "---");
  GDailyDungeonMgr::Get()->SetDay(3);
  part->OnMonDay();
  EXPECT_EQ(part->Slots[0]->m_FieldId, 90011);
  EXPECT_EQ(Live(part), "---");
}

TEST_F(DailyDungeonWindowTest, EnteringChecksTheDaysCountBeforeTheRawVpAndSendsTheDifficulty) {
  Clear(90011);
  GUIDailyDungeon* part = Open(1, 1);
  part->Slots[1]->OnEntrance();
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  EXPECT_EQ(boxes->GetOpenBox()->Box().message, "201032");
  boxes->Press(GMessageBoxButton::OnlyOK);

  GDailyDungeonMgr::Get()->SetEntranceCount(0);
  me.data.Vp = 7;  // the Hard field costs 8
  GUserDataMgr::Get()->VP = 7;
  part->Slots[1]->OnEntrance();
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  EXPECT_EQ(boxes->GetOpenBox()->Box().message, "201031");
  boxes->Press(GMessageBoxButton::Cancel);
  EXPECT_FALSE(mgr->IsVisible<GUIEntryWaitWindow>());

  GUserDataMgr::Get()->VP = 8;
  part->Slots[1]->OnEntrance();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIEntryWaitWindow>(); }));
  auto* wait = mgr->GetUI<GUIEntryWaitWindow>()->GetChildWnd<GUIEntry_Wait>();
  ASSERT_NE(wait, nullptr);
  wait->Entry();
  ASSERT_EQ(Sent(Op::STAGE_MODE_WEEKDAY_START, 1), 1u);
  EXPECT_NE(server.Bodies(Code(Op::STAGE_MODE_WEEKDAY_START))[0].find("\"Difficulty\":1"), std::string::npos);
}

TEST_F(DailyDungeonWindowTest, TheBackgroundKeepsTheFieldsLightingOffFromItsFirstShowToTheClose) {
  engine::GameObject* lights = engine::GameObject::Create("FieldLights");
  lights->AddComponent<GEnvironmentSetting>();
  GUIDailyDungeon* part = Open(1, 0);
  ASSERT_NE(part->bgCtrl.BGObject.Get(), nullptr);
  EXPECT_EQ(part->bgCtrl.BGObject->transform()->position(), engine::Vector3(1000, 1000, 1000));
  EXPECT_FALSE(lights->activeSelf());
  part->onVisible();  // uncovered: loaded again, the field's lighting still known and off
  EXPECT_FALSE(lights->activeSelf());
  EXPECT_EQ(part->bgCtrl.m_CurrentEnv.Get(), lights->GetComponent<GEnvironmentSetting>());
  mgr->CloseUI<GUIWindowDailyDungeon>(false);
  Step(2);
  EXPECT_TRUE(lights->activeSelf());
  EXPECT_EQ(part->bgCtrl.BGObject.Get(), nullptr);
  EXPECT_EQ(part->Slots[0]->ItemIcon.Get(), nullptr);
}

}  // namespace
