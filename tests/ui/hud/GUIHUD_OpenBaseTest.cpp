// The open-field HUD: the auto-battle recommendation's search (each level
// from the player's down to 1 once, then region 1's field), the level gates
// of the mission box and the challenge and adventure buttons, the hot-time
// button by weekday and hour, the right menu's slide with the account link,
// and the notices of auto battle in a party and of attendance.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/DPLoginType.h"
#include "account/DPAccountSettings.h"
#include "account/GDPCtrl.h"
#include "engine/android/AccountPluginConfig.h"
#include "engine/android/AccountPluginStandIn.h"
#include "core/ObjectArray.h"
#include "core/GTimeScheduler.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/widgets/Sprite.h"
#include "masterdata/tables/DBC_Field.h"
#include "net/protocol/OperationCode.h"
#include "net/protocol/records/QuestMessages.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/GUserDataMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/InstantModes.h"
#include "support/LocalAvatar.h"
#include "support/MainThreadConnection.h"
#include "support/MasterData.h"
#include "support/StandInGameServer.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/quest/GUIAttendance_SpecialWindow.h"
#include "ui/hud/GUIHUD_OpenBase.h"
#include "ui/hud/GUIOpenFieldWindow.h"
#include "world/avatar/GAvatar.h"

namespace {

// Regions: 1 -> 1001, 2 -> 1002, 3 -> 1003, 4 -> a field that does not exist,
// 5 -> 3005 (a stage, not a world field). Stages at levels 15, 13, 10 and 8.
const char* const kFields = R"SQL(
  DELETE FROM "Field";
  DELETE FROM "Type_ScenarioField";
  INSERT INTO "Type_ScenarioField" ("ID", "DevName", "OpenFieldID") VALUES
    (1, 'Start', 1001), (2, 'Forest', 1002), (3, 'Castle', 1003), (4, 'Lost', 9999), (5, 'Odd', 3005);
  INSERT INTO "Lang_ContentString_Kor" VALUES (97201, '시작 마을'), (97202, '숲'), (97203, '성');
  INSERT INTO "Lang_UIString_Kor" VALUES (97204, '{0}(으)로 이동할까요?'), (97205, '파티 중에는 할 수 없어요');
  INSERT INTO "Type_UIGameString" VALUES (170082, 'OpenFieldHUD_PopUp_AutoPlay_AreaSearch', '', 97204, '', 'FFFFFF', 0),
    (170068, 'OpenFieldHUD_PopUp_AutoPlayParty', '', 97205, '', 'FFFFFF', 0);
  INSERT INTO "Field" ("ID", "StageName", "StageTitle_Lang", "FieldType", "OpenFieldType", "ScenarioField", "MinLevel") VALUES
    (1001, 'Start', 97201, 1, 1, 1, 99), (1002, 'Forest', 97202, 1, 1, 2, 99), (1003, 'Castle', 97203, 1, 1, 3, 99),
    (3005, 'Odd', 0, 2, 0, 5, 99),
    (2015, 'S15', 0, 2, 0, 3, 15), (2013, 'S13', 0, 2, 0, 5, 13), (2010, 'S10', 0, 2, 0, 2, 10), (2008, 'S8', 0, 2, 0, 4, 8);
)SQL";

// The avatar is made by the first ShowHud of a test, not by SetUp, so the tests of the static
// search run without an avatar or a HUD.
class GUIHUD_OpenBaseTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    // ExtraSql comes after kFields so that a derived fixture can change or delete the rows just
    // inserted. It is called from SetUp, not from a constructor, so the derived override is the
    // one that runs.
    Install(std::string(kFields) + ExtraSql());
    GUtil_MessageBox::SetPresenter(boxes);
    me.data.Job = 1;
  }
  // The avatar is removed while the base fixture is still up, and reading on the main thread ends
  // last. This runs after every test, including those that never connected to a server.
  void TearDown() override {
    me.Remove();
    UITest::TearDown();
    testsupport::EndMainThreadReads();
  }
  // The fixture files load first and the given SQL runs on top of them, which is why kFields
  // starts by emptying the two tables it fills.
  void Install(const std::string& extra) {
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                    "masterdata/content_fields.sql", "masterdata/quest_spell_reward_store.sql"},
                                   extra);
  }
  // SQL run after kFields.
  virtual std::string ExtraSql() const { return ""; }
  // The level is written before the avatar is made, so a new avatar starts with it. On later calls
  // the avatar already exists and only its data changes. The wait for the show is bounded, and the
  // result is null if no window came back, so callers check it before use.
  GUIHUD_OpenBase* ShowHud(int level) {
    me.data.Level = level;
    if (!GAvatar::IsCreated()) { EXPECT_NE(me.Make(), nullptr); }
    GUIOpenFieldWindow* wnd = mgr->ShowUI<GUIOpenFieldWindow>();
    StepUntil([&] { return !mgr->IsShowPending(wnd); }, 5);
    return wnd ? wnd->GetHud() : nullptr;
  }

  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
  testsupport::LocalAvatar me;
};

// Stages are matched by their exact MinLevel, and the world fields carry 99 so that they do not
// match a level tried here. From 12 the search passes 12 and 11, finds the stage at 10 in region
// 2, and returns that region's field, 1002.
TEST_F(GUIHUD_OpenBaseTest, TheRecommendationTriesEachLevelDownToOneOnceThenRegionOnesField) {
  struct Case {
    int32_t level, field;
  };
  // The search stops at the first region whose field exists, even if that field is a stage: 14
  // gives 3005 and does not go on to level 10. A region whose field is missing, as at level 8,
  // does not stop it. For 0 and -4 there is no level to try, so only region 1 is left.
  const std::vector<Case> cases = {
      {15, 1003},  // its own level
      {14, 3005},  // 13 leads to a stage, which the HUD then refuses
      {12, 1002},  // 12 and 11 have no stage, 10 leads to region 2
      {9, 1001},   // 8 leads to a region without a field, 7 to 1 to nothing: region 1
      {8, 1001},
      {3, 1001},   // no stage at 3, 2 or 1
      {0, 1001},   // no level to try
      {-4, 1001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const DBC_Field* field = GUIHUD_OpenBase::FindRecommendField(c.level);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->ID, c.field);
  }
}

// Region 1 leads to no field, or there is no region 1.
class BrokenRegionOneTest : public GUIHUD_OpenBaseTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // The parameter is one SQL statement that breaks region 1, run after the normal rows are in
  // place.
  std::string ExtraSql() const override { return GetParam(); }
};

// Levels 3, 9 and 0 all fall through to region 1, and when that fails too the answer must be null
// instead of another round. Level 12 still finds 1002, because it never reaches the last try.
TEST_P(BrokenRegionOneTest, TheRecommendationOffersNothingOnceItsLastTryFailsAndNeverHangs) {
  for (int32_t level : {3, 9, 0}) EXPECT_EQ(GUIHUD_OpenBase::FindRecommendField(level), nullptr) << level;
  EXPECT_EQ(GUIHUD_OpenBase::FindRecommendField(12)->ID, 1002);
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  GUIHUD_OpenBase* hud = ShowHud(3);
  ASSERT_NE(hud, nullptr);
  // With no field found the HUD only warns; no question box may appear, as there is nowhere to
  // offer.
  hud->OnAutoBattle();
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "AutoPlay_RecommendField Error"));
  EXPECT_TRUE(boxes->History().empty());
}

// The first statement leaves the region pointing at a field ID without a row, the second removes
// the region itself. They fail at different lookups and must end alike.
INSTANTIATE_TEST_SUITE_P(Rows, BrokenRegionOneTest,
                         ::testing::Values(R"SQL(UPDATE "Type_ScenarioField" SET "OpenFieldID" = 9998 WHERE "ID" = 1;)SQL",
                                           R"SQL(DELETE FROM "Type_ScenarioField" WHERE "ID" = 1;)SQL"));

// A connected server is needed because accepting the offer sends a real request, whose body is
// checked below.
TEST_F(GUIHUD_OpenBaseTest, AutoBattleOffersTheWorldFieldFoundAndWarnsOfAnythingElse) {
  testsupport::StandInGameServer server;
  ASSERT_TRUE(testsupport::ConnectOnMainThread(*m_engine, server));
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  GUIHUD_OpenBase* hud = ShowHud(12);
  ASSERT_NE(hud, nullptr);
  // Level 12 leads to field 1002, whose title '숲' fills {0} in the question, giving "숲(으)로
  // 이동할까요?".
  hud->OnAutoBattle();
  auto* box = boxes->GetOpenBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Box().type, MessageBoxType::OK_Cancel);
  EXPECT_EQ(box->Box().message, "숲(으)로 이동할까요?");
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  // Polls while the engine steps, since the request arrives some frames after the press. The first
  // move request decides: with another body the condition stays false and the wait fails.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] {
    for (const auto& f : server.Messages())
      if (f.opCode == static_cast<int16_t>(OperationCode::MOVE_OPEN_FIELD)) return f.body == R"({"FieldId":1002})";
    return false;
  }));

  Step(5);  // the server's answer to the move has come
  // Level 14 finds the stage of region 5: a warning, no box, no request.
  me.data.Level = 14;
  // The history keeps every box shown so far, including the move question, so the checks compare
  // its size before and after the call.
  size_t shown = boxes->History().size();
  hud->OnAutoBattle();
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "AutoPlay_RecommendField Error"));
  EXPECT_EQ(boxes->History().size(), shown);

  // In a party: the party notice, whatever the field holds.
  auto party = std::make_shared<NDGroupUpdate>();
  // The leader is another player, and the avatar appears among the members under the low 32 bits
  // of its object ID.
  party->LeaderId = 5;
  party->Members = {NDGroupMemberInfo{.Name = {}, .PlayerId = 5}, NDGroupMemberInfo{.Name = {}, .PlayerId = static_cast<uint32_t>(me.objectId & 0xFFFFFFFF)}};
  GAvatar::Get()->PartyEnter(party);
  ASSERT_TRUE(GAvatar::Get()->HasParty());
  // The level is still 14, for which the search ends in a warning without a box. Exactly one new
  // box therefore shows that the party is checked before the recommendation.
  shown = boxes->History().size();
  hud->OnAutoBattle();
  ASSERT_EQ(boxes->History().size(), shown + 1);
  EXPECT_EQ(boxes->History().back().type, MessageBoxType::Only_OK);
  EXPECT_EQ(boxes->History().back().message, "파티 중에는 할 수 없어요");
}

// Level 4 is below both gates. At 5 only the adventure button opens, and by 7 the challenge button
// has followed.
TEST_F(GUIHUD_OpenBaseTest, LevelGatesGreyTheButtonsAndHideTheMissionBoxUntilTheLevelIsReached) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  GUIHUD_OpenBase* hud = ShowHud(4);
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hud->m_ChallangeGrayTarget->grayscale());
  EXPECT_TRUE(hud->m_AdventureGrayTarget->grayscale());
  // This runs the callbacks waiting for a level without changing the avatar's data, which still
  // says 4. The buttons must react to the callback alone, with no new show.
  GAvatar::Get()->RunLevelSubscriptions(5);
  EXPECT_FALSE(hud->m_AdventureGrayTarget->grayscale());
  EXPECT_TRUE(hud->m_ChallangeGrayTarget->grayscale());
  GAvatar::Get()->RunLevelSubscriptions(7);
  EXPECT_FALSE(hud->m_ChallangeGrayTarget->grayscale());
  // Shown again at level 7: nothing grey, nothing subscribed again.
  me.data.Level = 7;
  // The HUD is closed and shown again so that the colours come from the show itself, which now
  // reads level 7, and not from a callback.
  mgr->CloseUI<GUIOpenFieldWindow>(false);
  Step(2);
  hud = ShowHud(7);
  EXPECT_FALSE(hud->m_ChallangeGrayTarget->grayscale());
  EXPECT_FALSE(hud->m_AdventureGrayTarget->grayscale());
}

// The start hour counts and the end hour does not: for the 12-14 row, 12:00 and 13:59 show the
// button and 14:00 hides it. On Monday, 12:30 hides it although the same time on Sunday would show
// it, so rows of other days must not leak in.
TEST_F(GUIHUD_OpenBaseTest, TheHotTimeButtonShowsFromTheStartHourUpToTheEndHourOfTodaysRows) {
  // Sunday 27 December 2026; the rows of weekday 7: 8-10, 12-14 and 18-20.
  struct Case {
    int day, hour, minute;
    bool shows;
  };
  const std::vector<Case> cases = {
      {27, 12, 0, true},  {27, 13, 59, true}, {27, 14, 0, false}, {27, 11, 59, false},
      {27, 9, 30, true},  {27, 19, 0, true},  {28, 12, 30, false},  // Monday: only 18-20
      {28, 18, 0, true},  {30, 3, 0, true},                        // Wednesday: 0-24
  };
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  for (const Case& c : cases) {
    // The trace packs day, hour and minute into one number, so a failure at 13:59 on the 27th is
    // labelled 271359.
    SCOPED_TRACE(c.day * 10000 + c.hour * 100 + c.minute);
    // The clock is set before the HUD is shown, so the show already runs at the time of the case.
    GTimeScheduler::Get()->Initialize(engine::DateTime(2026, 12, c.day, c.hour, c.minute, 0));
    GUIHUD_OpenBase* hud = ShowHud(10);
    ASSERT_NE(hud, nullptr);
    // The window stays open from one case to the next, so its rows may belong to the previous day.
    // They have to be read again before UpdateHotMark compares the hour with them.
    hud->InitHotTimeDBC();  // the day's rows, as at midnight
    hud->UpdateHotMark();
    EXPECT_EQ(hud->m_HotTimeBtn->activeSelf(), c.shows);
  }
}

// The link button is there for a guest and only while the right menu is not slid out. The slide
// belongs to the HUD's state and must outlive closing and showing the window.
TEST_F(GUIHUD_OpenBaseTest, TheRightMenuSlideSurvivesAShowAndTheGuestsLinkButtonFollowsIt) {
  constexpr const char* kPlugin = "com.publisher.hud.AccountPlugin";
  std::string error;
  auto config = engine::AccountPluginConfig::LoadFile(std::string(TEST_FIXTURES_DIR) + "/account/guest.json", error);
  ASSERT_TRUE(config) << error;
  config->signedIn = true;
  config->loginType = static_cast<int32_t>(DPLoginType::DPLoginTypeGuest);
  auto plugin = engine::AccountPluginStandIn::Register(kPlugin, *config);
  DPAccountSettings::Get()->pluginClassName = kPlugin;
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  GUIHUD_OpenBase* hud = ShowHud(10);
  ASSERT_NE(hud, nullptr);
  // Taken before any slide, as the reference for both position checks.
  const engine::Vector3 orig = hud->m_RightPanel->transform()->localPosition();
  EXPECT_TRUE(hud->m_AccountSync->activeSelf());
  // The flag and the link button change at once, while the panel needs the steps below to travel
  // its 323 units.
  hud->OnMenuMainBtn();
  EXPECT_TRUE(hud->m_IsRightMenuSlided);
  EXPECT_FALSE(hud->m_AccountSync->activeSelf());
  Step(10);
  EXPECT_NEAR(hud->m_RightPanel->transform()->localPosition().x, orig.x + 323, 1e-3f);
  mgr->CloseUI<GUIOpenFieldWindow>(false);
  Step(2);
  hud = ShowHud(10);
  EXPECT_TRUE(hud->m_IsRightMenuSlided);
  // After the second show the panel is still 323 from its first position. Adding the offset again
  // on show would give 646.
  EXPECT_NEAR(hud->m_RightPanel->transform()->localPosition().x, orig.x + 323, 1e-3f);
  hud->OnMenuMainBtn();
  EXPECT_TRUE(hud->m_AccountSync->activeSelf());

  // The menu is back in place here, so only the login type can hide the button. The HUD learns of
  // the changed type when CheckAccountSync asks again.
  plugin->config().loginType = static_cast<int32_t>(DPLoginType::DPLoginTypeNaverChannel);
  hud->CheckAccountSync();
  EXPECT_FALSE(hud->m_AccountSync->activeSelf());
  engine::AccountPluginStandIn::Unregister(kPlugin);
}

TEST_F(GUIHUD_OpenBaseTest, AttendanceOutsideItsSixEventDaysGivesTheNotice) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  GUIHUD_OpenBase* hud = ShowHud(10);
  ASSERT_NE(hud, nullptr);
  // The values lie on both sides of each limit: 1 and 6 open the window, 0 and 7 give the notice.
  for (int32_t count : {0, 1, 6, 7}) {
    SCOPED_TRACE(count);
    auto info = std::make_shared<NDAttend>();
    info->EventCount = count;
    GUserDataMgr::Get()->AttendanceInfo = info;
    // Closes the window left by the case before, which would otherwise count as opened by this
    // one. On the first pass there is none yet.
    mgr->CloseUI<GUIAttendance_SpecialWindow>(false);
    Step(2);
    const size_t boxesBefore = boxes->History().size();
    hud->OnLeftMenu_Attendance();
    const bool opens = count >= 1 && count <= 6;
    GUIAttendance_SpecialWindow* wnd = mgr->GetUI<GUIAttendance_SpecialWindow>();
    // No frame is stepped after the call, so a show that is still pending counts as open. The
    // window can exist and be closed, as for 7, so its existence alone says nothing.
    EXPECT_EQ(wnd && (wnd->IsVisible() || mgr->IsShowPending(wnd)), opens);
    // Exactly one of the two happens: the window without a box, or one box without the window.
    EXPECT_EQ(boxes->History().size(), boxesBefore + (opens ? 0 : 1));
  }
}

}  // namespace
