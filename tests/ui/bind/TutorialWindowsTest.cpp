// The tutorial's window requests as the interface binds them: a tutorial's
// start takes the level-up result off the screen, the guide shows its record's
// text, target and mode and calls back once at its close, the dialogue shows
// its script line with its skip flag and answers Next, each movement lesson
// opens its own window and hears only its own touches until it is closed, the
// guide and dialogue load hidden, the notices wait while a tutorial runs, and
// the entry question asks the stage entry's NPC.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/tables/DBC_TutorialScript.h"
#include "player/GUserDataMgr.h"
#include "support/LocalAvatar.h"
#include "support/StepUntil.h"
#include "tutorial/GTutorialWindows.h"
#include "tutorial/TutorialTest.h"
#include "ui/stage/battleresult/GUIWindowBattleResultFrames.h"
#include "ui/stage/entry/GUIEntryCommonWindow.h"
#include "ui/stage/selectlevel/GUISelectLevel.h"
#include "ui/tutorial/GUITutorialDialog.h"
#include "ui/tutorial/GUITutorialGuideWindow.h"
#include "ui/tutorial/TutorialMoveWindows.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "world/GWorldWindows.h"

namespace tutorialtest {
namespace {

class TutorialWindowsTest : public GuideTutorialTest {
 protected:
  GTutorialWindows& Windows() { return GTutorialWindows::Get(); }
  // The window once its pending show is done.
  template <class W>
  W* Shown() {
    W* w = GUIMgr::Get()->GetUI<W>();
    testsupport::StepUntil(*m_engine, [&] { return !w || !GUIMgr::Get()->IsShowPending(w); });
    Step();
    return w;
  }
  template <class W>
  bool Visible() {
    return GUIMgr::Get()->IsVisible<W>();
  }
};

TEST_F(TutorialWindowsTest, ATutorialsStartClosesTheLevelUpResult) {
  Quest::QuestFSM* fsm = MakeGraph();
  MarkStep* lesson = AddMark(fsm, "lesson");
  // The avatar has just gone from level 2 to 3: the level-up result stays up.
  testsupport::LocalAvatar me;
  me.data.Job = 1;
  me.data.Level = 3;
  ASSERT_NE(me.Make(), nullptr);
  GUserDataMgr::Get()->m_OldLevel = 2;
  GWorldWindows::Get().ShowLevelUp();
  ASSERT_NE(Shown<GUIWindowBattleResultLevelUp>(), nullptr);
  ASSERT_TRUE(Visible<GUIWindowBattleResultLevelUp>());

  ASSERT_TRUE(StartGuideAt(fsm, lesson));
  EXPECT_FALSE(Visible<GUIWindowBattleResultLevelUp>());
}

TEST_F(TutorialWindowsTest, TheGuideShowsItsRecordsTextTargetAndModeAndCallsBackOnceAtItsClose) {
  engine::GameObject::Create("GuideTarget");
  struct Case {
    TutorialGuideArgs guide;
    const char* target;  // the object the window points at, "" for none
  };
  for (const Case& c : std::vector<Case>{{{"Look here", "", false}, ""}, {{"Press it", "GuideTarget", true}, "GuideTarget"}}) {
    SCOPED_TRACE(c.guide.text);
    int closed = 0;
    ASSERT_TRUE(Windows().ShowTutorialGuide(c.guide, [&closed] { ++closed; }));
    GUITutorialGuideWindow* wnd = Shown<GUITutorialGuideWindow>();
    ASSERT_NE(wnd, nullptr);
    ASSERT_TRUE(wnd->IsVisible());
    auto* label = wnd->gameObject()->GetComponentInChildren<GUIKavraFont>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), c.guide.text);
    EXPECT_EQ(wnd->IsTypeClick(), c.guide.click);
    EXPECT_EQ(wnd->TargetObj() ? wnd->TargetObj()->GetName() : std::string(), c.target);

    Windows().CloseTutorialGuide();
    Step();
    EXPECT_FALSE(Visible<GUITutorialGuideWindow>());
    EXPECT_EQ(closed, 1);
    // A show without a callback: the last one's has run and is not run again.
    ASSERT_TRUE(Windows().ShowTutorialGuide({"Again", "", false}, nullptr));
    Shown<GUITutorialGuideWindow>();
    Windows().CloseTutorialGuide();
    Step();
    EXPECT_EQ(closed, 1);
  }
}

TEST_F(TutorialWindowsTest, TheDialogueShowsItsScriptLineWithItsSkipFlagAndNextAnswersTheStep) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip);
    std::vector<bool> answers;
    ASSERT_TRUE(Windows().ShowTutorialDialog({1, skip}, [&answers](bool ok) { answers.push_back(ok); }));
    GUITutorialDialog* dialog = Shown<GUITutorialDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->IsVisible());
    ASSERT_NE(dialog->Script(), nullptr);
    EXPECT_EQ(dialog->Script()->ID, 1);
    EXPECT_EQ(dialog->EnableSkip(), skip);
    EXPECT_FALSE(Visible<GUITutorialGuideWindow>());
    dialog->On_Next();
    EXPECT_EQ(answers, std::vector<bool>{true});

    Windows().CloseTutorialDialog();
    Step();
    EXPECT_FALSE(Visible<GUITutorialDialog>());
  }
  // A line without a script row shows nothing.
  EXPECT_FALSE(Windows().ShowTutorialDialog({7199, false}, [](bool) {}));
}

TEST_F(TutorialWindowsTest, EachLessonOpensItsOwnWindowAndHearsItsTouchesUntilItCloses) {
  using Tutorial::GUITutorialMoveWindow;
  using Tutorial::GUITutorialWindow_ClickMove;
  using Tutorial::GUITutorialWindow_Joystick;
  struct Case {
    eTutorialMoveWindow window;
    std::vector<eTutorialTouch> heard;
  };
  const std::vector<eTutorialTouch> drags{eTutorialTouch::DragStart, eTutorialTouch::Drag, eTutorialTouch::DragEnd};
  for (const Case& c : std::vector<Case>{{eTutorialMoveWindow::ClickMove, {eTutorialTouch::Click}},
                                         {eTutorialMoveWindow::Joystick, drags}}) {
    SCOPED_TRACE(static_cast<int>(c.window));
    const bool click = c.window == eTutorialMoveWindow::ClickMove;
    std::vector<eTutorialTouch> heard;
    Windows().ShowTutorialMoveWindow(c.window, [&heard](eTutorialTouch t) { heard.push_back(t); });
    GUITutorialMoveWindow* wnd = click ? static_cast<GUITutorialMoveWindow*>(Shown<GUITutorialWindow_ClickMove>())
                                       : Shown<GUITutorialWindow_Joystick>();
    ASSERT_NE(wnd, nullptr);
    EXPECT_TRUE(wnd->IsVisible());
    EXPECT_EQ(Visible<GUITutorialWindow_Joystick>(), !click);
    EXPECT_EQ(Visible<GUITutorialWindow_ClickMove>(), click);
    auto touch = [&] {
      if (click) {
        static_cast<GUITutorialWindow_ClickMove*>(wnd)->OnClick();
      } else {
        auto* pad = static_cast<GUITutorialWindow_Joystick*>(wnd);
        pad->OnDragStart();
        pad->OnDrag({1, 0});
        pad->OnDragEnd();
      }
    };
    touch();
    EXPECT_EQ(heard, c.heard);

    Windows().CloseTutorialMoveWindow(c.window);
    Step();
    EXPECT_FALSE(wnd->IsVisible());
    touch();
    EXPECT_EQ(heard, c.heard);

    Windows().DestroyTutorialMoveWindow(c.window);
    Step();
    EXPECT_EQ(GUIMgr::Get()->GetUI<GUITutorialWindow_ClickMove>(), nullptr);
    EXPECT_EQ(GUIMgr::Get()->GetUI<GUITutorialWindow_Joystick>(), nullptr);
  }
}

TEST_F(TutorialWindowsTest, TheGuideAndTheDialogueLoadHiddenAndNoticesWaitWhileATutorialRuns) {
  Windows().LoadTutorialWindows();
  Step();
  for (GUIWindow* wnd : std::vector<GUIWindow*>{GUIMgr::Get()->GetUI<GUITutorialGuideWindow>(),
                                                 GUIMgr::Get()->GetUI<GUITutorialDialog>()}) {
    ASSERT_NE(wnd, nullptr);
    EXPECT_FALSE(wnd->IsVisible());
  }

  GNoticePopupMgr* notices = GNoticePopupMgr::Get();
  ASSERT_NE(notices, nullptr);
  ASSERT_FALSE(notices->IsPaused());
  Windows().PauseNoticesForTutorial(true);
  EXPECT_TRUE(notices->IsPaused());
  // The pause is the tutorial's own: another requester's resume leaves it.
  notices->SetPause("GAutoPlayMgr", false);
  EXPECT_TRUE(notices->IsPaused());
  Windows().PauseNoticesForTutorial(false);
  EXPECT_FALSE(notices->IsPaused());
}

TEST_F(TutorialWindowsTest, TheEntryQuestionAsksTheStageEntrysNpc) {
  EXPECT_FALSE(Windows().IsStageEntryForNpc(60002));  // made by the question, with no entry yet
  auto* entry = GUIMgr::Get()->GetUI<GUIEntryCommonWindow>();
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(entry->Entry(), nullptr);
  entry->Entry()->Npc = DBC_Npc::GetById(60002);
  ASSERT_NE(entry->Entry()->Npc, nullptr);
  EXPECT_TRUE(Windows().IsStageEntryForNpc(60002));
  EXPECT_FALSE(Windows().IsStageEntryForNpc(60001));
}

}  // namespace
}  // namespace tutorialtest
