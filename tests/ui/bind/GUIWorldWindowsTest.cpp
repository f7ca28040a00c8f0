// The world's window binding: the field touch mode it hands to the
// background catcher is the one the catcher holds, the world map forgets its
// marks (all, or one NPC's) when asked, and an NPC's dialogue opens on the
// line of its script.

#include <gtest/gtest.h>

#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/hud/GUIDialogBase.h"
#include "ui/hud/GUIHUD_OpenDialogWindow.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/GUITouchEventHandler.h"
#include "ui/hud/map/GUIWorldMapWindow.h"
#include "ui/bind/GUIWorldWindows.h"
#include "world/touch/IGTouchType.h"

namespace {

// Every handler is empty because the test only compares this object's address; no touch is ever
// sent through it.
struct QuietTouch : IGTouchType {
  void onClick() override {}
  void onPress(bool) override {}
  void onDragStart() override {}
  void onDrag() override {}
  void onDragEnd() override {}
};

class GUIWorldWindowsTest : public testsupport::UITest {
 protected:
  // GoogleTest builds a new fixture for each test, so this binding starts fresh each time, while
  // the static mark list of GUIWorldMapWindow does not.
  GUIWorldWindows windows;
};

TEST_F(GUIWorldWindowsTest, TheFieldTouchModeIsTheCatchersAndNoneClearsIt) {
  GUITouchEventHandler* catcher = mgr->TouchEventHandler();
  ASSERT_NE(catcher, nullptr);
  QuietTouch mode;
  // The catcher keeps this raw pointer to a local, so the null set further down also stops it from
  // pointing at a dead object once the test returns.
  windows.SetFieldTouch(&mode);
  EXPECT_EQ(catcher->CurrentTouchType(), &mode);
  EXPECT_EQ(windows.FieldTouch(), &mode);
  windows.SetFieldTouch(nullptr);
  EXPECT_EQ(catcher->CurrentTouchType(), nullptr);
  EXPECT_EQ(windows.FieldTouch(), nullptr);
}

TEST_F(GUIWorldWindowsTest, TheWorldMapForgetsEveryMarkWhenAsked) {
  // Two blank marks, so that dropping just one of them would still fail the check for an empty
  // list.
  GUIWorldMapWindow::s_listSpawnInfo.emplace_back();
  GUIWorldMapWindow::s_listSpawnInfo.emplace_back();
  windows.ClearNpcsFromMap();
  EXPECT_TRUE(GUIWorldMapWindow::s_listSpawnInfo.empty());
}

TEST_F(GUIWorldWindowsTest, TheWorldMapForgetsOnlyTheNamedNpcsMark) {
  // The list is static and may hold marks from an earlier test, which would upset the exact size
  // expected below.
  GUIWorldMapWindow::s_listSpawnInfo.clear();
  for (int32_t npc : {60101, 60103}) GUIWorldMapWindow::s_listSpawnInfo.emplace_back().m_NpcId = npc;
  // Naming the second of the two leaves 60101 at index 0; removing by position from the front
  // would leave 60103 and fail.
  windows.RemoveNpcFromMap(60103);
  ASSERT_EQ(GUIWorldMapWindow::s_listSpawnInfo.size(), 1u);
  EXPECT_EQ(GUIWorldMapWindow::s_listSpawnInfo[0].m_NpcId, 60101);
  GUIWorldMapWindow::s_listSpawnInfo.clear();
}

TEST_F(GUIWorldWindowsTest, AnNpcsDialogueOpensOnTheLineOfItsScript) {
  testsupport::SetUpWorldContent();
  // The two scripts differ in line, speaker and animation, so opening the wrong row fails all
  // three checks: 5002 leads to text 97502, speaker 60002 and "Bow".
  testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"}, R"SQL(
    CREATE TABLE "Event_Script" ("ID" INT PRIMARY KEY, "EventDevName" TEXT, "SpeakerNPC" INT, "ScriptPhase" INT,
      "Script_Lang" INT, "ButtonType" INT, "ScriptType" INT, "Animation" TEXT);
    INSERT INTO "Lang_ContentString_Kor" VALUES (97501, '좋은 날이네요'), (97502, '어서 오세요');
    INSERT INTO "Event_Script" VALUES (5001, 'hello', 60003, 1, 97501, 0, 0, 'Talk'),
      (5002, 'welcome', 60002, 1, 97502, 0, 0, 'Bow');)SQL");
  testsupport::LocalAvatar me;
  me.data.Job = 1;
  ASSERT_NE(me.Make(), nullptr);
  windows.ShowNpcDialog(5002);
  auto* w = mgr->GetUI<GUIHUD_OpenDialogWindow>();
  ASSERT_NE(w, nullptr);
  // The window can exist while its show is still pending, so this steps until it is visible,
  // within a limit of 10; the assertion after it decides the outcome.
  StepUntil([&] { return !mgr->IsShowPending(w) && w->IsVisible(); }, 10);
  ASSERT_TRUE(w->IsVisible());
  ASSERT_NE(w->m_Dialog.Get(), nullptr);
  EXPECT_EQ(w->m_Dialog->m_LabelContext->GetText(), "어서 오세요");
  EXPECT_EQ(w->m_Speaker, 60002);
  EXPECT_EQ(w->m_Anim, "Bow");
  me.Remove();
}

}  // namespace

namespace {

// The map marks the NPC it is given where it stands, with its quest step.
TEST_F(GUIWorldWindowsTest, TheWorldMapMarksTheNpcWhereItStandsWithItsQuestStep) {
  testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"});
  GUIWorldMapWindow::s_listSpawnInfo.clear();
  // Three different coordinates make a swapped axis show up in the position check.
  windows.AddNpcToMap({.npcId = 50002, .pos = {1, 2, 3}, .questStep = Type_QuestStep::StandbyAccept});
  ASSERT_EQ(GUIWorldMapWindow::s_listSpawnInfo.size(), 1u);
  // This refers to the element inside the list, so it must not be read after the removal below.
  const auto& mark = GUIWorldMapWindow::s_listSpawnInfo.front();
  EXPECT_EQ(mark.m_NpcId, 50002);
  EXPECT_EQ(mark.m_vPos, engine::Vector3(1, 2, 3));
  EXPECT_EQ(mark.m_QuestStep, Type_QuestStep::StandbyAccept);
  windows.RemoveNpcFromMap(50002);
  EXPECT_TRUE(GUIWorldMapWindow::s_listSpawnInfo.empty());
}

}  // namespace
