// The dialogue window and its panel: who speaks and which model shows, the
// name line, the avatar's name in a script, the voice clips, a show without
// parameters, the buttons' actions; the cut-scene frame's confirmation and its
// close action.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/Wave.h"
#include "support/WorldFixture.h"
#include "ui/framework/render3d/GUI3dNpc.h"
#include "ui/framework/render3d/GUI3dPlayer.h"
#include "ui/hud/GUICutsceneFrameWindow.h"
#include "ui/hud/GUIDialogBase.h"
#include "ui/hud/GUIDialogBaseWindow.h"
#include "ui/hud/battle/GUIHUD_BattleDialogWindow.h"
#include "ui/widgets/GUIKavraFont.h"

namespace {

// A dialogue whose show parameters are the line: speaker, animation, text, voice.
class LineDialog : public GUIDialogBaseWindow {
 public:
  // Fewer than four parameters returns false before a field is touched, so a show with an empty
  // array leaves the previous line in place. The casts need the exact stored types: an int speaker
  // and three std::string values. A string literal put into the array directly would throw
  // std::bad_any_cast.
  bool UpdateData(const ObjectArray& p) override {
    if (p.size() < 4) return false;
    m_Speaker = std::any_cast<int>(p[0]);
    m_Anim = std::any_cast<std::string>(p[1]);
    m_Context = std::any_cast<std::string>(p[2]);
    m_Voice = std::any_cast<std::string>(p[3]);
    return true;
  }
};

// A dialogue that records its button actions instead of closing.
class ActionDialog : public GUIDialogBaseWindow {
 public:
  // None of the overrides calls the base action, so the window stays open and one show can serve a
  // whole table of buttons. The list only grows; the test clears it before each click.
  std::vector<std::string> calls;
  void On_Next() override { calls.push_back("next"); }
  void On_Close() override { calls.push_back("close"); }
  void On_Skip() override { calls.push_back("skip"); }
  void On_End() override { calls.push_back("end"); }
};

// The arguments are ordered by how often the tests need them, but the array must follow the order
// UpdateData reads: speaker, animation, text, voice. Line(60002, "하나", "Hello") gives {60002, "",
// "하나", "Hello"}.
ObjectArray Line(int speaker, std::string text, std::string voice = "", std::string anim = "") {
  return {speaker, std::move(anim), std::move(text), std::move(voice)};
}

// SetUp only describes the avatar, with class 1 and a name. A test that needs one in the world
// must call me.Make() itself, and without that call speaker 0 has nobody to stand for it.
class GUIDialogBaseWindowTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    // The rows link by ID: string 70406 points to language row 9940, whose '{0} - {1}' joins a
    // speaker's name and title. Script 31 names speaker 60002 and text row 9943. Changing one of
    // these IDs means changing the row that points to it too.
    testsupport::InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"}, R"SQL(
      INSERT INTO "Lang_UIString_Kor" VALUES (9940, '{0} - {1}'), (9941, '알림'), (9942, '영상을 건너뛸까요?');
      INSERT INTO "Type_UIGameString" VALUES (70406, 'Quest_Dialog_NPCName', '', 9940, '', 'FFFFFF', 0),
        (470, 'Title_Notice', '', 9941, '', 'FFFFFF', 0), (9001804, 'Movie_Popup', '', 9942, '', 'FFFFFF', 0);
      CREATE TABLE "Event_Script" ("ID" INT PRIMARY KEY, "EventDevName" TEXT, "SpeakerNPC" INT, "ScriptPhase" INT,
        "Script_Lang" INT, "ButtonType" INT, "ScriptType" INT, "Animation" TEXT);
      INSERT INTO "Event_Script" VALUES (31, 'gate_line', 60002, 1, 9943, 1, 0, '');
      INSERT INTO "Lang_ContentString_Kor" VALUES (9943, '문을 지켜라');)SQL");
    // Each voice is a prefab whose AudioSource refers to the wave file beside it. With playOnAwake
    // off, a playing clip proves that the dialogue started it, and five seconds of sound keep it
    // from running out between the shows of a test.
    for (const char* clip : {"Hello", "Bye"}) {
      const std::string path = std::string("Sound/VOICE/") + clip;
      Put(path + ".wav", testsupport::WaveBytes(5.0f));
      Put(path + ".prefab", R"({"root": {"name": ")" + std::string(clip) +
                                R"(", "components": [{"type": "AudioSource", "fields": {"clip": {"$asset": ")" + path +
                                R"("}, "playOnAwake": false}}]}})");
    }
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
    me.data.Job = 1;
    me.data.Name = "하늘";
  }
  // A requested show can stay pending for some frames, so this steps the engine until it has gone
  // through and the window is visible. Panel fields are read only after that. A wait that fails is
  // recorded as a test failure, but the window pointer is still returned.
  template <class W>
  W* Show(ObjectArray p) {
    W* w = mgr->ShowUI<W>(std::move(p));
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsShowPending(w) && w->IsVisible(); }));
    return w;
  }
  // Waits as Show does, for windows that are started by a typed call on the window instead of an
  // ObjectArray.
  template <class W, class F>
  W* Open(F begin) {
    W* w = mgr->OpenUI<W>(std::move(begin));
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsShowPending(w) && w->IsVisible(); }));
    return w;
  }
  static std::string Name(GUIDialogBase* d) { return d->m_LabelMainName->GetText(); }
  static std::string Text(GUIDialogBase* d) { return d->m_LabelContext->GetText(); }

  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
  testsupport::LocalAvatar me;
};

// The window and its panel are fetched once and read through every later show, so the test also
// relies on a repeated show reusing the same window object.
TEST_F(GUIDialogBaseWindowTest, TheSameSpeakerKeepsItsModelAndAnotherSpeakerRebuildsIt) {
  ASSERT_TRUE(me.Make());
  LineDialog* w = Show<LineDialog>(Line(60002, "어서 오게"));
  GUIDialogBase* d = w->m_Dialog.Get();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Name(d), "문지기 - 사막의 파수꾼");
  EXPECT_EQ(Text(d), "어서 오게");
  EXPECT_TRUE(d->m_NpcBG->activeSelf());
  EXPECT_FALSE(d->m_PlayerBG->activeSelf());
  GUI3dNpc* gate = d->m_Npc3D.Get();
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(d->m_nCurrentSpeakerID, 60002);

  Show<LineDialog>(Line(60002, "조심하게"));
  EXPECT_EQ(d->m_Npc3D.Get(), gate);  // the same model, a new line
  EXPECT_EQ(Text(d), "조심하게");

  // Only the speaker ID proves the change here. The model is checked for being there, not for
  // differing from the first one.
  Show<LineDialog>(Line(60001, "탑이다"));
  EXPECT_NE(d->m_Npc3D.Get(), nullptr);
  EXPECT_EQ(d->m_nCurrentSpeakerID, 60001);

  // Speaker 0 means the local avatar. The NPC model has to go and the player model takes its
  // place, while the panel remembers the avatar's class, 1, instead of the 0 it was asked for.
  Show<LineDialog>(Line(0, "내 차례"));
  EXPECT_EQ(d->m_Npc3D.Get(), nullptr);
  ASSERT_NE(d->m_Player3D.Get(), nullptr);
  EXPECT_EQ(d->m_nCurrentSpeakerID, 1);  // the avatar's class
  EXPECT_TRUE(d->m_PlayerBG->activeSelf());
  EXPECT_EQ(Name(d), "하늘 - ");
  EXPECT_EQ(Text(d), "내 차례");

  // Closing resets the window and its panel to -1, not 0, because 0 already means the avatar.
  mgr->CloseUI<LineDialog>(false);
  EXPECT_EQ(d->m_nCurrentSpeakerID, -1);
  EXPECT_EQ(w->m_Speaker, -1);
  EXPECT_TRUE(w->m_Context.empty());
}

// me.Make() is not called here, so speaker 0 finds no avatar, and 69999 has no NPC row. In both
// cases the window still shows, but the panel keeps the text and model of the last line that could
// be drawn.
TEST_F(GUIDialogBaseWindowTest, AMissingAvatarOrNpcRowWarnsAndKeepsThePreviousLine) {
  LineDialog* w = Show<LineDialog>(Line(60002, "첫 줄"));
  GUIDialogBase* d = w->m_Dialog.Get();
  GUI3dNpc* gate = d->m_Npc3D.Get();
  Show<LineDialog>(Line(0, "아바타 없음"));
  EXPECT_TRUE(m_console->Contains("Avatar is Null"));
  Show<LineDialog>(Line(69999, "없는 NPC"));
  EXPECT_TRUE(m_console->Contains("npc is Null"));
  EXPECT_EQ(Text(d), "첫 줄");
  EXPECT_EQ(d->m_Npc3D.Get(), gate);
}

// For type 1 the name replaces {0} and the result is also stored in m_Context. For type 0 the text
// comes back as it was and m_Context is not written, which is why it still holds the earlier
// greeting after the second call.
TEST_F(GUIDialogBaseWindowTest, ScriptTypeOneNamesTheAvatarAndOtherTypesLeaveThePlaceholder) {
  ASSERT_TRUE(me.Make());
  LineDialog* w = Show<LineDialog>(Line(60002, "시작"));
  EXPECT_EQ(w->GetFinalScript(1, "{0}님, 반갑네"), "하늘님, 반갑네");
  EXPECT_EQ(w->m_Context, "하늘님, 반갑네");
  EXPECT_EQ(w->GetFinalScript(0, "{0}님, 반갑네"), "{0}님, 반갑네");
  EXPECT_EQ(w->m_Context, "하늘님, 반갑네");
  // UpdateContext draws from the window's fields alone, so a changed speaker and the stored script
  // reach the panel without another show.
  w->m_Speaker = 0;
  w->UpdateContext();
  EXPECT_EQ(Name(w->m_Dialog.Get()), "하늘 - ");
  EXPECT_EQ(Text(w->m_Dialog.Get()), "하늘님, 반갑네");
}

TEST_F(GUIDialogBaseWindowTest, ALineWithoutVoiceKeepsTheClipAndALineWithVoiceStopsItFirst) {
  LineDialog* w = Show<LineDialog>(Line(60002, "하나", "Hello"));
  GUIDialogBase* d = w->m_Dialog.Get();
  engine::AudioSource* hello = d->m_Voice.Get();
  ASSERT_NE(hello, nullptr);
  EXPECT_TRUE(hello->isPlaying());
  // An empty voice name means no change, not silence: the clip from the line before plays on under
  // the new text.
  Show<LineDialog>(Line(60002, "둘"));
  EXPECT_EQ(d->m_Voice.Get(), hello);
  EXPECT_TRUE(hello->isPlaying());
  Show<LineDialog>(Line(60002, "셋", "Bye"));
  EXPECT_FALSE(hello->isPlaying());
  ASSERT_NE(d->m_Voice.Get(), nullptr);
  EXPECT_TRUE(d->m_Voice->isPlaying());
  engine::AudioSource* bye = d->m_Voice.Get();
  // Closing stops the voice and also clears the panel's reference to it.
  mgr->CloseUI<LineDialog>(false);
  EXPECT_FALSE(bye->isPlaying());
  EXPECT_EQ(d->m_Voice.Get(), nullptr);
}

TEST_F(GUIDialogBaseWindowTest, AShowWithoutParametersKeepsTheButtonsAndTheLine) {
  LineDialog* w = Show<LineDialog>(Line(60002, "그대로"));
  GUIDialogBase* d = w->m_Dialog.Get();
  for (auto* b : {&d->m_NextBtn, &d->m_AcceptBtn, &d->m_CloseBtn, &d->m_CallResBtn, &d->m_SkipBtn, &d->m_DoneBtn})
    EXPECT_FALSE((*b)->activeSelf());
  // This line shows none of the six buttons, so one is switched on by hand. Otherwise a show that
  // wrongly reset the buttons would look the same as one that left them alone.
  d->m_NextBtn->SetActive(true);
  Show<LineDialog>({});
  EXPECT_TRUE(d->m_NextBtn->activeSelf());
  EXPECT_EQ(Text(d), "그대로");
}

TEST_F(GUIDialogBaseWindowTest, EachButtonRunsItsActionAndTheBaseActionsCloseTheWindow) {
  ActionDialog* w = Show<ActionDialog>({});
  GUIDialogBase* d = w->m_Dialog.Get();
  ASSERT_NE(d, nullptr);
  // Six buttons share four actions: accept runs the same one as next, and done the same one as
  // close. The last row is a panel object that is not a button and must run nothing.
  const std::pair<engine::GameObject*, const char*> cases[] = {
      {d->m_NextBtn.Get(), "next"},    {d->m_AcceptBtn.Get(), "next"}, {d->m_CloseBtn.Get(), "close"},
      {d->m_DoneBtn.Get(), "close"},   {d->m_CallResBtn.Get(), "end"}, {d->m_SkipBtn.Get(), "skip"},
      {d->m_PlayerBG.Get(), nullptr},
  };
  for (const auto& [button, action] : cases) {
    w->calls.clear();
    // onClick returns false whether or not the object had an action, so its result does not tell
    // that a button was hit.
    EXPECT_FALSE(w->onClick(button));
    EXPECT_EQ(w->calls, action ? std::vector<std::string>{action} : std::vector<std::string>{});
  }

  using Action = void (GUIDialogBaseWindow::*)();
  // A call through a member pointer is still virtual, but LineDialog overrides none of these
  // actions, so the base versions run. Each of them closes the window, hence the new show in every
  // round.
  for (Action act : {&GUIDialogBaseWindow::On_Next, &GUIDialogBaseWindow::On_Close, &GUIDialogBaseWindow::On_Skip,
                     &GUIDialogBaseWindow::On_End}) {
    LineDialog* line = Show<LineDialog>({});
    (line->*act)();
    EXPECT_FALSE(line->IsVisible());
  }
  LineDialog* line = Show<LineDialog>({});
  line->onBack();
  EXPECT_FALSE(line->IsVisible());
}

// The battle dialogue shows the event script's line its show names. A line
// the script lacks is warned of and leaves the panel undrawn (not even asked
// for a speaker); the back key closes the dialogue and is handled.
TEST_F(GUIDialogBaseWindowTest, TheBattleDialogueDrawsOnlyTheScriptsLinesAndTheBackKeyClosesIt) {
  EnableLog();
  // The window opens even though script 99 has no row; only the drawing of the panel is skipped.
  auto* w = Open<GUIHUD_BattleDialogWindow>([](GUIHUD_BattleDialogWindow& w) { w.BeginScript(99); });
  GUIDialogBase* d = w->m_Dialog.Get();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(m_console->Contains("DBC_Event_Script does not exit this ID : 99"));
  EXPECT_FALSE(m_console->Contains("npc is Null"));
  EXPECT_EQ(Text(d), "");
  EXPECT_EQ(d->m_Npc3D.Get(), nullptr);

  // The dialogue is still open from the missing script and is reused, so the panel pointer taken
  // above stays valid. Row 31 supplies the speaker, and its language row 9943 the text.
  Open<GUIHUD_BattleDialogWindow>([](GUIHUD_BattleDialogWindow& w) { w.BeginScript(31); });
  EXPECT_EQ(Name(d), "문지기 - 사막의 파수꾼");
  EXPECT_EQ(Text(d), "문을 지켜라");
  EXPECT_NE(d->m_Npc3D.Get(), nullptr);

  EXPECT_TRUE(w->onBack());
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUIHUD_BattleDialogWindow>());
}

TEST_F(GUIDialogBaseWindowTest, ATouchOnTheFrameAsksAndOnlyOkClosesItRunningTheCloseAction) {
  // Counts the runs of the close action, so that a run on Cancel or a second run on OK would show.
  int closes = 0;
  std::function<void()> action = [&] { ++closes; };
  GUICutsceneFrameWindow* frame = Open<GUICutsceneFrameWindow>([&](GUICutsceneFrameWindow& w) { w.Begin(action); });
  EXPECT_EQ(frame->zLayer(), GUIWindowBase::eZLayer::eTopMost);
  EXPECT_EQ(frame->Order(), -10);

  Tap({0, 0});  // not the skip button: the frame itself
  Step(2);
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  EXPECT_EQ(boxes->GetOpenBox()->Box().message, "영상을 건너뛸까요?");
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::Cancel));
  Step(2);
  EXPECT_TRUE(frame->IsVisible());
  EXPECT_EQ(closes, 0);

  Tap({540, 320});  // the skip button
  Step(2);
  ASSERT_TRUE(boxes->Press(GMessageBoxButton::OK));
  Step(2);
  EXPECT_FALSE(mgr->IsVisible<GUICutsceneFrameWindow>());
  EXPECT_EQ(closes, 1);
}

// Running the action does not clear it, and neither does a show without parameters: one
// SetCloseAction and two closes give 2. A caller that wants it to run for a single close has to
// replace it afterwards.
TEST_F(GUIDialogBaseWindowTest, TheCloseActionStaysSetForEveryLaterClose) {
  int closes = 0;
  GUICutsceneFrameWindow* frame = Show<GUICutsceneFrameWindow>({});
  frame->SetCloseAction([&] { ++closes; });
  mgr->CloseUI<GUICutsceneFrameWindow>(false);
  Show<GUICutsceneFrameWindow>({});
  mgr->CloseUI<GUICutsceneFrameWindow>(false);
  EXPECT_EQ(closes, 2);
}

}  // namespace
