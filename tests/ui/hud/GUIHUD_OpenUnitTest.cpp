// The open field's unit frames: the avatar's frame (portrait, name, combat
// point, experience bar and percentage read from the avatar itself, a level
// without its experience row leaving both as they were) and the party frames
// (leader first, the leader mark arriving as its own change after the
// registration).

#include <gtest/gtest.h>

#include <string>

#include "net/protocol/records/SocialMessages.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/hud/GHUDMgr.h"
#include "ui/hud/GUIHUD_OpenBase.h"
#include "ui/hud/GUIHUD_OpenUnit.h"
#include "ui/hud/GUIHUD_UnitSerialize.h"
#include "ui/hud/map/GUIMapButton.h"
#include "ui/hud/map/GUIMinimap.h"
#include "ui/hud/GUIOpenFieldWindow.h"
#include "world/UIUnitType.h"
#include "ui/widgets/gauge/GUIGageBase.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

namespace {

// Feeds avatar and group data into the open field's HUD and reads the resulting widgets. SetUp
// installs the tables and the avatar's fixed values, but the avatar itself is made in ShowHud,
// once level and experience are known. RegisterAvatar needs that avatar and HUD, so it comes after
// ShowHud. The party test goes through the avatar's group instead, and the map test needs just the
// HUD.
class GUIHUD_OpenUnitTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    // Game string 170003 leads to UI string 97301, the format "Lv.{0}", so a level of 12 reads
    // "Lv.12" in the party test.
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql",
                                    "masterdata/content_fields.sql", "masterdata/quest_spell_reward_store.sql"},
                                   R"SQL(
      INSERT INTO "Lang_UIString_Kor" VALUES (97301, 'Lv.{0}');
      INSERT INTO "Type_UIGameString" VALUES (170003, 'OpenFieldHUD_PartyLevel', '', 97301, '', 'FFFFFF', 0);
    )SQL");
    me.data.Job = 1;
    me.data.Name = "나";
    me.data.CombatPoint = 1234;
  }
  void TearDown() override {
    me.Remove();
    UITest::TearDown();
  }
  // Level and experience are written before Make. An avatar that already exists is kept and no
  // second one is made, so a test that wants a new one must remove the old one first. A null
  // window gives a null HUD.
  GUIHUD_OpenBase* ShowHud(int level, int exp) {
    me.data.Level = level;
    me.data.Exp = exp;
    if (!GAvatar::IsCreated()) { EXPECT_NE(me.Make(), nullptr); }
    GUIOpenFieldWindow* wnd = mgr->ShowUI<GUIOpenFieldWindow>();
    StepUntil([&] { return !mgr->IsShowPending(wnd); }, 5);
    GUIHUD_OpenBase* hud = wnd ? wnd->GetHud() : nullptr;
    GHUDMgr::Get()->CurHUD.Reset(hud);  // the open field's mode makes it the current HUD
    return hud;
  }
  // Registers the avatar, then looks its frame up again by object id. The cast gives null when no
  // frame was bound or the bound one is of another type.
  GUIHUD_OpenAvatar* RegisterAvatar(GUIHUD_OpenBase* hud) {
    hud->RegisterUI(GAvatar::Get()->GetUnitData(), UIUnitType::Avatar, false, nullptr);
    return dynamic_cast<GUIHUD_OpenAvatar*>(hud->UnitData->Find(GAvatar::Get()->GetObjectID()));
  }
  static std::string Text(const engine::Ref<GUIKavraFont>& l) { return l ? l->GetText() : "<none>"; }

  testsupport::LocalAvatar me;
};

// The percentage is experience over the level's requirement, to two decimals: 1 of 250 is 0.40%,
// 50 of 100 is 50.00%.
TEST_F(GUIHUD_OpenUnitTest, TheAvatarsFrameShowsItsOwnExperienceWhateverTheChangeCarries) {
  struct Case {
    int level, exp;
    const char* percent;
  };
  // Level 1 needs 100, level 2 250 (the unit fixture's rows).
  for (const Case& c : {Case{1, 0, "0.00%"}, Case{2, 1, "0.40%"}, Case{1, 50, "50.00%"}}) {
    SCOPED_TRACE(c.exp);
    GUIHUD_OpenBase* hud = ShowHud(c.level, c.exp);
    ASSERT_NE(hud, nullptr);
    GUIHUD_OpenAvatar* frame = RegisterAvatar(hud);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(Text(frame->m_MyName), "나");
    EXPECT_EQ(Text(frame->m_BattlePoint), "1234");
    EXPECT_EQ(Text(frame->m_Percent), c.percent);
    EXPECT_EQ(frame->m_Job, 1);
    // The value a change carries is not read.
    frame->OnChangeExp(99999.f);
    EXPECT_EQ(Text(frame->m_Percent), c.percent);
    // Clearing unbinds the frame but leaves the object readable: its id returns to 0 and its job
    // to -1.
    hud->ClearUnitByType(UIUnitType::Avatar);
    EXPECT_EQ(frame->ObjectID(), 0u);
    EXPECT_EQ(frame->m_Job, -1);
    // Without this, ShowHud would find the avatar still created and skip Make for the next case.
    me.Remove();
  }
}

// Starts from a half-filled bar, so that values left alone can be told from values reset to zero.
TEST_F(GUIHUD_OpenUnitTest, ALevelWithoutItsExperienceRowLeavesTheBarAndThePercentage) {
  GUIHUD_OpenBase* hud = ShowHud(1, 50);
  GUIHUD_OpenAvatar* frame = RegisterAvatar(hud);
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(Text(frame->m_Percent), "50.00%");
  const int width = frame->m_Gage->m_WidgetGage->width();
  EXPECT_EQ(width, 100);  // half of 200
  // Changes the avatar's own data in place, because the frame reads level and experience from
  // there and not from the argument of OnChangeExp.
  const_cast<GPlayerData*>(GAvatar::FindPlayerData())->Level = 9;
  frame->OnChangeExp(0);
  EXPECT_EQ(Text(frame->m_Percent), "50.00%");
  EXPECT_EQ(frame->m_Gage->m_WidgetGage->width(), width);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Player_LevelEXP does not exit Id : 9"));
}

TEST_F(GUIHUD_OpenUnitTest, PartyFramesListTheOthersLeaderFirstAndTheMarkFollowsTheRegistration) {
  auto party = std::make_shared<NDGroupUpdate>();
  party->LeaderId = 9;
  // The leader, player 9, is listed second, so finding it in the first frame proves that frames
  // are ordered by leadership and not by member order.
  party->Members = {NDGroupMemberInfo{.Name = "둘", .PlayerId = 8, .Level = 7, .Job = 2},
                    NDGroupMemberInfo{.Name = "셋", .PlayerId = 9, .Level = 12, .Job = 3},
                    NDGroupMemberInfo{.Name = "나", .PlayerId = static_cast<uint32_t>(me.objectId), .Level = 1}};
  GUIHUD_OpenBase* hud = ShowHud(1, 0);
  ASSERT_NE(hud, nullptr);
  // The group must be on the avatar before the update command, which carries no member data
  // itself.
  GAvatar::Get()->PartyEnter(party);
  hud->Command(GUIHUD_Command::UnitUpdate, {});
  const auto& frames = hud->UnitData->m_UIDatas[GUIHUD_Unit::eType::Open_Party];
  // The list may hold more frames than there are other members, so just the first two are
  // required.
  ASSERT_GE(frames.size(), 2u);
  auto* first = dynamic_cast<GUIHUD_OpenUnit*>(frames[0].Get());
  auto* second = dynamic_cast<GUIHUD_OpenUnit*>(frames[1].Get());
  ASSERT_TRUE(first && second);
  EXPECT_EQ(Text(first->m_MyName), "셋");
  EXPECT_EQ(Text(first->m_MyLevel), "Lv.12");
  EXPECT_TRUE(first->m_IsLeader);
  EXPECT_EQ(Text(second->m_MyName), "둘");
  EXPECT_FALSE(second->m_IsLeader);
  if (frames.size() > 2) { EXPECT_EQ(frames[2]->ObjectID(), 0u); }  // the avatar has no party frame
  // The registration alone never marks a leader.
  first->Initialize(std::any(party->Members[1]));
  // Members[1] is the leader, and this frame was marked a moment ago, so false shows that
  // Initialize also drops an earlier mark.
  EXPECT_FALSE(first->m_IsLeader);
  // Data of another kind is refused.
  EXPECT_FALSE(first->Initialize(std::any(42)));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "This Data is Null"));
}

// Walks the corner through its states in order, each step starting where the last one ended.
TEST_F(GUIHUD_OpenUnitTest, TheHudsMapCornerShowsTheMinimapOrTheRowOfMapButtons) {
  GUIHUD_OpenBase* hud = ShowHud(1, 0);
  ASSERT_NE(hud, nullptr);
  auto* corner = hud->gameObject()->GetComponentInChildren<GUIMapButton>(true);
  ASSERT_NE(corner, nullptr);
  auto* minimap = corner->MiniMap->GetComponent<GUIMinimap>();
  ASSERT_NE(minimap, nullptr);
  EXPECT_TRUE(corner->MiniMap->activeSelf());
  EXPECT_FALSE(corner->ButtonRoot->activeSelf());
  corner->Minimap();  // the row opens on the world map's button
  EXPECT_FALSE(corner->MiniMap->activeSelf());
  EXPECT_TRUE(corner->ButtonRoot->activeSelf());
  EXPECT_TRUE(corner->WorldMapButton->activeSelf());
  EXPECT_FALSE(corner->LocalMapButton->activeSelf());
  // Swaps the button inside the row.
  corner->LocalMap();
  EXPECT_TRUE(corner->LocalMapButton->activeSelf());
  EXPECT_FALSE(corner->WorldMapButton->activeSelf());
  // Called from the local map's button, Back goes straight to the minimap, without passing the
  // world map's button again.
  corner->Back();
  EXPECT_TRUE(corner->MiniMap->activeSelf());
  EXPECT_FALSE(corner->ButtonRoot->activeSelf());
}

}  // namespace
