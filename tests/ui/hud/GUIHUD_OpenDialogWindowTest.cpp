// The open-field dialogue of an environment NPC: the line of its event
// script with the close and done buttons; a script id without a row warns
// and leaves the panel's line as it was.

#include <gtest/gtest.h>

#include <string>

#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/hud/GUIDialogBase.h"
#include "ui/hud/GUIHUD_OpenDialogWindow.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

// Opens the dialog window by script id and reads its labels and buttons back. SetUp supplies world
// content, one event-script row and a local avatar, which supplies the name in the spoken line.
// Show does the opening and waiting, so a test can inspect widgets as soon as it returns. TearDown
// removes the avatar before the base fixture goes down.
class GUIHUD_OpenDialogWindowTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    // Script 5001 finds its text through Script_Lang, 97501, and its speaker through SpeakerNPC,
    // 60002. Event_Script is created here, but Lang_ContentString_Kor must already exist when this
    // SQL runs.
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"}, R"SQL(
      CREATE TABLE "Event_Script" ("ID" INT PRIMARY KEY, "EventDevName" TEXT, "SpeakerNPC" INT, "ScriptPhase" INT,
        "Script_Lang" INT, "ButtonType" INT, "ScriptType" INT, "Animation" TEXT);
      INSERT INTO "Lang_ContentString_Kor" VALUES (97501, '{0}님, 좋은 날이네요');
      INSERT INTO "Event_Script" VALUES (5001, 'hello', 60002, 1, 97501, 0, 1, 'Talk');)SQL");
    me.data.Job = 1;
    me.data.Name = "하늘";
    ASSERT_NE(me.Make(), nullptr);
  }
  void TearDown() override {
    me.Remove();
    UITest::TearDown();
  }
  GUIHUD_OpenDialogWindow* Show(int32_t script) {
    auto* w = mgr->ShowUI<GUIHUD_OpenDialogWindow>({script});
    // The check is non-fatal because gtest's ASSERT macros need a void function, and this one
    // returns the window.
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsShowPending(w) && w->IsVisible(); }));
    return w;
  }
  static bool Shows(const engine::Ref<engine::GameObject>& button) { return button && button->activeSelf(); }
  testsupport::LocalAvatar me;
};

TEST_F(GUIHUD_OpenDialogWindowTest, TheScriptsLineShowsWithTheCloseAndDoneButtonsAndAMissingScriptWarns) {
  GUIHUD_OpenDialogWindow* w = Show(5001);
  ASSERT_NE(w, nullptr);
  GUIDialogBase* dialog = w->m_Dialog.Get();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->m_LabelContext->GetText(), "하늘님, 좋은 날이네요");
  EXPECT_EQ(w->m_Speaker, 60002);
  EXPECT_TRUE(Shows(dialog->m_CloseBtn));
  EXPECT_TRUE(Shows(dialog->m_DoneBtn));
  EXPECT_FALSE(Shows(dialog->m_NextBtn));
  EXPECT_FALSE(Shows(dialog->m_SkipBtn));

  mgr->CloseUI<GUIHUD_OpenDialogWindow>(false);
  Step(2);
  w = Show(4040);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "DBC_Event_Script does not exit this ID : 4040"));
  // dialog is still the pointer from the first showing, so this relies on the panel outliving the
  // close.
  EXPECT_EQ(dialog->m_LabelContext->GetText(), "하늘님, 좋은 날이네요");
  EXPECT_TRUE(Shows(dialog->m_CloseBtn));
  EXPECT_TRUE(Shows(dialog->m_DoneBtn));
}

}  // namespace
