// The raid menu against the stand-in game server: the rows' locks and
// today's counts, the selection kept as a data index while rows are rebound,
// the entry's daily limit and the entry window readying the raid (610), the
// closed season's count-down to its opening; the backdrop's own lighting in
// place of the field's and the player's model on it; the entry window's small
// chat view; the phase title.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Shader.h"
#include "masterdata/tables/DBC_Npc.h"
#include "core/codec/GDateTime.h"
#include "net/protocol/OperationCode.h"
#include "core/codec/ProtoJson.h"
#include "net/protocol/records/StageMessages.h"
#include "presentation/rendering/GEnvironmentSetting.h"
#include "stage/entry/GEntryRaidMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MainThreadConnection.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/social/chat/GChatViewTypeSimple.h"
#include "ui/stage/raid/GUIRaidEntryWindow.h"
#include "ui/stage/raid/GUIRaidMenuWindow.h"
#include "ui/stage/raid/GUIRaidPhaseWindow.h"
#include "ui/stage/raid/GUIRaid_MenuList.h"
#include "ui/stage/raid/GUIRaid_PhaseTitle.h"
#include "ui/stage/raid/GUIRaid_Slot.h"
#include "ui/stage/selectlevel/GUISelectLevel.h"
#include "ui/stage/selectlevel/GUISelectLvRight.h"
#include "ui/stage/StageWindowTest.h"
#include "ui/stage/UiTextRows.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "ui/bind/GUIStageWindows.h"
#include "world/avatar/GLobbyPlayer.h"

namespace {

using Op = OperationCode;
int16_t Code(Op op) { return static_cast<int16_t>(op); }

// The tests compare labels with these texts after their placeholders are filled: 203046 with a
// required level of 99 must read "Lv 99 필요", and 203049 with 2 and 3 must read "2/3".
const std::vector<std::pair<int, std::string>> kTexts = {
    {203046, "Lv {0} 필요"}, {203049, "{0}/{1}"}, {203045, "EXP {0}"}, {203076, "오늘 입장 끝"},
    {9001803, "준비 중"},    {203095, "시즌 종료까지 {0}"}, {203094, "시즌 시작까지 {0}"}};

// Eight raids in table order: 801 open, 802 above the player's level, 803
// without its field, 804-808 open; every field allows 3 entries a day.
constexpr const char* kRaids = R"SQL(
  DELETE FROM "Mode_Raid";
  INSERT INTO "Field" ("ID", "StageName", "FieldType", "EnterCount", "VitalPowerCount") VALUES
    (8801, 'Raid_1', 3, 3, 5), (8802, 'Raid_2', 3, 3, 5), (8804, 'Raid_4', 3, 3, 5), (8805, 'Raid_5', 3, 3, 5),
    (8806, 'Raid_6', 3, 3, 5), (8807, 'Raid_7', 3, 3, 5), (8808, 'Raid_8', 3, 3, 5);
  INSERT INTO "Npc" ("ID", "DevName", "NPCType", "OpenFiedID", "FieldNormal", "FieldHard", "FieldHell") VALUES
    (61801, 'Npc_Raid1', 2, 1003, 8801, 0, 0), (61804, 'Npc_Raid4', 2, 1003, 8804, 0, 0),
    (61807, 'Npc_Raid7', 2, 1003, 8807, 0, 0);
  INSERT INTO "Mode_Raid" ("ID", "RaidOrder", "RaidDevName", "ReqLevel", "FieldID", "Icon", "RewardEXP", "RaidNPCID")
    VALUES (801, 1, 'Raid1', 1, 8801, 'mon_1', 500, 61801), (802, 2, 'Raid2', 99, 8802, 'mon_2', 600, 0),
    (803, 3, 'Raid3', 1, 9999, 'mon_3', 700, 0), (804, 4, 'Raid4', 1, 8804, 'mon_4', 800, 61804),
    (805, 5, 'Raid5', 1, 8805, '', 0, 0), (806, 6, 'Raid6', 1, 8806, '', 0, 0),
    (807, 7, 'Raid7', 1, 8807, '', 0, 61807), (808, 8, 'Raid8', 1, 8808, '', 0, 0);
)SQL";

class RaidWindowsTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    // kRaids empties Mode_Raid before it inserts, so data indices 0 to 7 are exactly raids 801 to
    // 808. The tests rely on that: index 3 is raid 804 and index 6 is raid 807.
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                    "masterdata/content_fields.sql"},
                                   testsupport::UiTextRows(kTexts) + kRaids);
    GUtil_MessageBox::SetPresenter(boxes);
    GStageWindows::Bind(std::make_shared<GUIStageWindows>());
    // The source reads the member at each call, so a test moves device time by assigning to clock.
    // It captures this fixture and must therefore be reset before the fixture goes away.
    engine::DeviceClock::SetSource([this] { return clock; }, engine::TimeSpan(0));
    me.data.Job = 1;
    // Level 10 lies between the two required levels in kRaids, 1 and 99, so raid 802 alone is
    // locked by level.
    me.data.Level = 10;
    me.data.Vp = 100;
    ASSERT_NE(me.Make(), nullptr);
    ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
  }
  // The presenter and the clock source are set globally and would outlive the test. The clock is
  // reset last, so the base tear-down still runs with the fixture's time.
  void TearDown() override {
    GUtil_MessageBox::SetPresenter(nullptr);
    UITest::TearDown();
    testsupport::EndMainThreadReads();
    engine::DeviceClock::Reset();
  }
  // Raids pairs a field ID, not a raid ID, with the entries already made today. Against an
  // EnterCount of 3, field 8801 has one entry left and field 8807 has none. OpenDay stays unset
  // here; the closed-season test fills it in.
  static NDStageModeRaid Info(bool open) {
    NDStageModeRaid info;
    info.SeasonOpen = open;
    info.LeftSeconds = 3600;
    info.RaidPoint = 12345;
    info.ClearCount = 7;
    info.Raids = {{8801, 2}, {8807, 3}};
    return info;
  }
  // The menu as the shortcut opens it: the raid information first, then the window.
  GUIRaid_MenuList* OpenMenu(const NDStageModeRaid& info) {
    // The answer has to be scripted before the menu is opened, because opening it sends the
    // request and the window waits for the reply.
    server.Script(Code(Op::STAGE_RAID_INFO), {{Code(Op::STAGE_RAID_INFO), 0, protojson::Write(info)}});
    GEntryRaidMgr::Get()->OpenMenuUI();
    // Null means the window did not show within the time limit, so callers assert on the result
    // before using it.
    if (!testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIRaidMenuWindow>(); }, 5.0)) return nullptr;
    Step(3);
    return mgr->GetUI<GUIRaidMenuWindow>()->GetChildWnd<GUIRaid_MenuList>();
  }
  // The list's rows by the data index each shows now.
  static std::map<int, GUIRaid_Slot*> Rows(GUIRaid_MenuList* menu) {
    // The search includes inactive objects, hence the activeInHierarchy filter below. The map is a
    // snapshot: after a rebind its keys no longer match the slots' m_Index, though the pointers
    // still name the same row objects. Looking up an absent index with [] yields null, so tests
    // check the size or the key first.
    std::map<int, GUIRaid_Slot*> rows;
    for (GUIRaid_Slot* slot : menu->m_Scroll.Get()->gameObject()->GetComponentsInChildren<GUIRaid_Slot>(true))
      if (slot->gameObject()->activeInHierarchy()) rows[slot->m_Index] = slot;
    return rows;
  }
  // This reads the object's own switch, whatever its parents' state, and counts an unset reference
  // as off.
  static bool On(const engine::Ref<engine::GameObject>& go) { return go.Get() && go.Get()->activeSelf(); }
  static std::string Text(const engine::Ref<GUIKavraFont>& label) { return label.Get()->GetText(); }

  testsupport::StandInGameServer server;
  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
  testsupport::LocalAvatar me;
  engine::DateTime clock{2026, 3, 2, 10, 0, 0};
};

TEST_F(RaidWindowsTest, TheRowsShowTheirLocksAndTodaysEntriesAndALockedRaidIgnoresClicks) {
  GUIRaid_MenuList* menu = OpenMenu(Info(true));
  ASSERT_NE(menu, nullptr);
  auto rows = Rows(menu);
  ASSERT_GE(rows.size(), 3u);
  EXPECT_TRUE(On(rows[0]->m_Opened));
  EXPECT_FALSE(On(rows[0]->m_Blocked));
  // Info reports 2 entries for field 8801, and the field's EnterCount is 3.
  EXPECT_EQ(Text(rows[0]->m_TodayCount), "2/3");
  EXPECT_EQ(Text(rows[0]->m_EarnExp), "EXP 500");
  EXPECT_TRUE(On(rows[0]->m_Selected));  // the first raid is selected on opening
  EXPECT_TRUE(On(rows[1]->m_Blocked));
  EXPECT_EQ(Text(rows[1]->m_ProtectedReqLvText), "Lv 99 필요");
  EXPECT_TRUE(On(rows[2]->m_Blocked));
  EXPECT_EQ(Text(rows[2]->m_ProtectedReqLvText), "준비 중");
  EXPECT_EQ(Text(menu->m_RaidScore), "12,345");
  EXPECT_EQ(Text(menu->m_DefenceCount), "7");
  EXPECT_TRUE(menu->IsEntryActive());
  // Just the fixed part of the text is matched, since the remaining time is filled into its
  // placeholder.
  EXPECT_NE(Text(menu->m_RemainSeason).find("시즌 종료까지"), std::string::npos);

  rows[1]->OnClick();  // above the player's level
  rows[2]->OnClick();  // no field
  EXPECT_EQ(menu->m_SelectIndex, 0);
  EXPECT_TRUE(On(rows[0]->m_Selected));
}

TEST_F(RaidWindowsTest, TheSelectionFollowsItsRaidWhenRowsAreReboundAndTheEntryReadiesThatRaid) {
  GUIRaid_MenuList* menu = OpenMenu(Info(true));
  ASSERT_NE(menu, nullptr);
  auto rows = Rows(menu);
  // The fourth row must be in view, or there is no slot to click for raid 804.
  ASSERT_TRUE(rows.count(3));
  GUIRaid_Slot* row = rows[3];
  row->OnClick();
  EXPECT_EQ(menu->m_SelectIndex, 3);
  EXPECT_TRUE(On(row->m_Selected));
  EXPECT_FALSE(On(rows[0]->m_Selected));

  // A scroll rebinds the row to raid 7 (today's entries used up): the mark
  // stays with raid 4, which no row shows now.
  menu->ChangeScroll(row->gameObject(), 0, 6);
  EXPECT_EQ(row->m_Index, 6);
  EXPECT_FALSE(On(row->m_Selected));
  EXPECT_EQ(menu->m_SelectIndex, 3);
  // Scrolling back binds raid 4 to another row, marked.
  GUIRaid_Slot* other = rows[0];
  // This row showed index 0 and was unmarked. Binding it to index 3, which equals m_SelectIndex,
  // must switch the mark on, just as binding the other row to 6 switched it off.
  menu->ChangeScroll(other->gameObject(), 0, 3);
  EXPECT_TRUE(On(other->m_Selected));

  // Raid 7's entries are used up; raid 4 opens its entry window on Normal with the fixed flag.
  row->OnClick();
  // The row now stands for index 6, field 8807, with 3 of 3 entries used. The limit does not lock
  // the row against clicks; it is the entry that is refused, with a message box.
  menu->On_Entry();
  ASSERT_FALSE(boxes->History().empty());
  EXPECT_EQ(boxes->History().back().message, "오늘 입장 끝");
  boxes->Press(GMessageBoxButton::OnlyOK);
  EXPECT_FALSE(mgr->IsVisible<GUIRaidEntryWindow>());
  // The click on raid 7 moved the selection to index 6, so raid 4 has to be selected again before
  // entering.
  other->OnClick();
  menu->On_Entry();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIRaidEntryWindow>(); }));
  Step(3);
  GUISelectLevel* entry = mgr->GetUI<GUIRaidEntryWindow>()->Entry();
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(entry->Npc, nullptr);
  // 61804 is the RaidNPCID of raid 804, and that Npc's FieldNormal is 8804, the field looked for
  // in the message below.
  EXPECT_EQ(entry->Npc->ID, 61804);
  // The small chat view sits where the level select's chat anchor is.
  const GChatViewTypeSimple* chat = mgr->GetUI<GUIRaidEntryWindow>()->Chat();
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(chat->transform()->position(), entry->ChatPosition->transform()->position());

  entry->m_Right.Get()->Accept();
  // The first ready message decides the result. Its body is searched for field ID 8804, and the
  // check is polled because the message reaches the server some time after Accept.
  auto readied = [&] {
    for (const auto& frame : server.Messages())
      if (frame.opCode == Code(Op::STAGE_ENTRY_READY)) return frame.body.find("8804") != std::string::npos;
    return false;
  };
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, readied));
}

TEST_F(RaidWindowsTest, AClosedSeasonCountsDownToItsOpeningAndThenAsksAgain) {
  NDStageModeRaid info = Info(false);
  // The opening is set 15 seconds after the fixture's clock, so the season is still closed when
  // the menu opens.
  info.OpenDay = GDateTime::FromDateTime(clock.AddSeconds(15), GDateTime::Kind::Local);
  GUIRaid_MenuList* menu = OpenMenu(info);
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->IsEntryActive());
  EXPECT_NE(Text(menu->m_RemainSeason).find("시즌 시작까지"), std::string::npos);
  // The count is cumulative: one request comes from opening the menu, so waiting for two further
  // down proves that the menu asked again by itself.
  ASSERT_TRUE(server.WaitForMessages(Code(Op::STAGE_RAID_INFO), 1));
  // The opening passes; the next round of the routine asks for the information again.
  server.Script(Code(Op::STAGE_RAID_INFO), {{Code(Op::STAGE_RAID_INFO), 0, protojson::Write(Info(true))}});
  // Twenty seconds pass the opening by five. Stepping the engine does not move this clock, so it
  // is advanced by hand.
  clock = clock.AddSeconds(20);
  // 310 steps of a thirtieth of a second give the routine a little over ten seconds of engine time
  // to come round again.
  Step(31 * 10, 1.0f / 30.0f);
  ASSERT_TRUE(server.WaitForMessages(Code(Op::STAGE_RAID_INFO), 2));
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return menu->IsEntryActive(); }));
  EXPECT_NE(Text(menu->m_RemainSeason).find("시즌 종료까지"), std::string::npos);
}

TEST_F(RaidWindowsTest, TheBackdropLightsTheMenuInPlaceOfTheFieldAndGivesItBackOnEachClose) {
  Put("UI3dRes/Raid_UI_BG.prefab", stagetest::DataFile("UI3dRes/Raid_UI_BG.prefab"));
  // The fog is read from the shader global, which shows whose lighting is in effect rather than
  // what a component holds.
  auto fog = [] { return engine::Shader::GetGlobalFloat("_GFogMinDist"); };
  engine::GameObject* field = engine::GameObject::Create("FieldEnvironment");
  field->SetTag("EnvironmentSetting");
  GEnvironmentSetting* fieldLight = field->AddComponent<GEnvironmentSetting>();
  // The field's 12 differs from the backdrop's 20, so one value tells which of the two settings
  // was applied last.
  fieldLight->FogMinDistance = 12;
  fieldLight->SetInfo();
  // The second visit shows that the first close put everything back: the menu must find the
  // field's setting again and build its backdrop and model anew.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    GUIRaid_MenuList* menu = OpenMenu(Info(true));
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->m_CurrentEnv.Get(), nullptr);
    EXPECT_NE(menu->m_CurrentEnv.Get(), fieldLight);
    // While open, the menu keeps a reference to the field's setting, which it needs to restore the
    // lighting on closing.
    EXPECT_EQ(menu->m_GlobalEnv.Get(), fieldLight);
    EXPECT_FALSE(field->activeSelf());
    EXPECT_FLOAT_EQ(fog(), 20);  // the backdrop's fog
    // The model on the backdrop's mark, facing the camera.
    GLobbyPlayer* model = menu->m_CurrentPlayer.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->transform()->position(), menu->m_Fx3D.FixedPos() + engine::Vector3(0, 0, 3));
    // The yaw is worked back from a quaternion, so it is compared with a tolerance.
    EXPECT_NEAR(model->transform()->rotation().eulerAngles().y, 180, 0.01);

    mgr->CloseUI<GUIRaidMenuWindow>(false);
    Step(2);
    EXPECT_TRUE(field->activeSelf());
    EXPECT_FLOAT_EQ(fog(), 12);
    // The menu object is still readable after the close, but it must have dropped its references
    // and backdrop objects.
    EXPECT_EQ(menu->m_GlobalEnv.Get(), nullptr);
    EXPECT_EQ(menu->m_CurrentPlayer.Get(), nullptr);
    EXPECT_TRUE(menu->m_Fx3D.m_Objects.empty());
  }
}

TEST_F(RaidWindowsTest, APhaseOutsideOneToThreeShowsEmptyTexts) {
  // Phase 4 is the first value above the valid range. The window is returned before it is visible,
  // hence the wait.
  auto* window = GUIRaidPhaseWindow::ShowPhase(801, 4);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return window->IsVisible(); }));
  Step(2);
  GUIRaid_PhaseTitle* title = window->GetChildWnd<GUIRaid_PhaseTitle>();
  EXPECT_EQ(Text(title->m_PhaseTitle), "");
  EXPECT_EQ(Text(title->m_Context), "");
  // The bad index is also reported on the console with its value, so the empty title does not go
  // unnoticed.
  EXPECT_TRUE(m_console->Contains("Phase Index is wrong. 4"));
}

}  // namespace
