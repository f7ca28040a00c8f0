// The open-field quest tracker and banners, the chapter title and the screen
// capture, stepped at fixed frames of 1/30 s: the tracker's texts, backgrounds
// and effects per step and what a touch does; the banner's fade in, hold and
// fade out; the chapter title's texts, burn and close; the captured frame.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QuestTestRows.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/Widget.h"
#include "masterdata/tables/DBC_Quest.h"
#include "player/GUserDataMgr.h"
#include "stage/missions/GQuestMgr.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/MasterData.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/framework/GUIFxMgr.h"
#include "ui/framework/GUIMgr.h"
#include "support/LocalAvatar.h"
#include "ui/hud/GUIHUD_OpenBase.h"
#include "ui/hud/GUIOpenFieldWindow.h"
#include "ui/quest/GUIQuestChapterWindow.h"
#include "ui/quest/GUIQuestEpicPopUpWindow.h"
#include "ui/quest/GUIQuest_Chapter.h"
#include "ui/quest/GUIQuest_OpenFieldBox.h"
#include "ui/quest/GUIQuest_Title.h"
#include "ui/quest/GUIScreenEffectWindow.h"
#include "ui/widgets/notice/GNoticePopupMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/button/GUIManySprBtns.h"

namespace {

using namespace questwintest;
// The time checks below use multiples of this as their tolerance, because a change can only be
// seen at the end of a frame. It has to equal the time one Step() advances, or the frame counts in
// Record no longer match the seconds asked for.
constexpr float kFrame = 1.0f / 30.0f;

class QuestBannersTest : public testsupport::UITest {
 protected:
  // The presenter goes in before any window is built, so message boxes can be read and pressed
  // through `boxes`.
  void SetUp() override {
    UITest::SetUp();
    InstallQuestContent();
    boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
    GUtil_MessageBox::SetPresenter(boxes);
    GUIFxMgr::Get();  // the interface effects, as the client makes them at start-up
    // Each prefab is only a bare root that carries the effect's own name. That name is what lets a
    // test tell which effect is playing, so the path and the root name are built from the same
    // string.
    for (const char* fx : {"EF_UI_HUD_SideBar_Quest_Start", "EF_UI_HUD_SideBar_Quest_Progress",
                           "EF_UI_HUD_SideBar_Quest_End", "EF_UI_HUD_Quest_Chapter_01", "EF_UI_HUD_Quest_Start"})
      Put(std::string("UI3dRes/") + fx + ".prefab", std::string(R"({"root": {"name": ")") + fx + R"("}})");
  }
  engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    return engine::GameObject::Create(name, parent->transform());
  }
  GUIKavraFont* Label(engine::GameObject* parent, const char* name) {
    return Child(parent, name)->AddComponent<GUIKavraFont>();
  }
  // Steps frame by frame for `seconds`, calling `probe` after each frame with
  // the time since `start`.
  void Record(float start, float seconds, const std::function<void(float)>& probe) {
    // Adding 0.5 rounds to the nearest frame. A plain cast could lose one when the float division
    // lands just under a whole number: 2.5 s must give 75 frames and 7.5 s must give 225.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) {
      Step();
      probe(engine::Time::time() - start);
    }
  }
  // The first recorded time at which `pred` held, -1 if never.
  struct FirstTime {
    // The value stays -1 for an event that never happens, which then fails the EXPECT_NEAR on it,
    // so no separate check is needed.
    float at = -1;
    void Note(bool holds, float t) {
      // Only the first hit is kept. Later frames on which the condition still holds must not move
      // the time.
      if (holds && at < 0) at = t;
    }
  };

  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes;
};

// --- the tracker

class QuestTrackerTest : public QuestBannersTest {
 protected:
  // The tree is put together under an inactive root and switched on once every reference is set,
  // so no part of it becomes active half wired. The last Step() gives it one frame before the test
  // begins.
  void SetUp() override {
    QuestBannersTest::SetUp();
    engine::GameObject* root = engine::GameObject::Create("QuestPopUp");
    root->SetActive(false);
    engine::GameObject* boxObj = Child(root, "Box");
    box = boxObj->AddComponent<GUIQuest_OpenFieldBox>();
    box->m_Title.Reset(Label(boxObj, "Title"));
    box->m_SubScript.Reset(Label(boxObj, "SubScript"));
    auto* bgs = Child(boxObj, "Bgs")->AddComponent<GUIManySprBtns>();
    // The order is the contract with Lit(): start, progress, end. A progress step therefore reads
    // "010".
    for (const char* name : {"Bg_Start", "Bg_Progress", "Bg_End"})
      bgs->m_Datas.emplace_back(Child(bgs->gameObject(), name)->AddComponent<engine::Sprite>());
    box->m_Bgs.Reset(bgs);
    box->m_FxBG.Reset(Child(boxObj, "FxBG")->AddComponent<engine::Widget>());
    popup = root->AddComponent<GUIQuest_OpenFieldPopUp>();
    popup->m_OutLine.Reset(Child(root, "OutLine")->AddComponent<engine::Widget>()->gameObject());
    popup->m_UIData.Reset(box);
    root->SetActive(true);
    Step();
  }
  // Gives one digit per background in m_Datas order. It reads activeSelf, so the answer does not
  // depend on whether the popup around the box is showing.
  std::string Lit() const {
    std::string out;
    for (const auto& s : box->m_Bgs->m_Datas) out += s->gameObject()->activeSelf() ? "1" : "0";
    return out;
  }
  // Empty while there is no effect or the effect has no object yet. Callers search this name for
  // the prefab's name instead of comparing the whole, so extra text on the instance's name does no
  // harm.
  std::string FxName() const {
    return box->m_Fx && box->m_Fx->GetObj() ? box->m_Fx->GetObj()->GetName() : "";
  }

  GUIQuest_OpenFieldBox* box = nullptr;
  GUIQuest_OpenFieldPopUp* popup = nullptr;
};

// Every case stores the counts 3 and 10, but only the progress step prints them. The other two
// titles end in the space that separates the name from the absent count, so the trailing blank in
// the expected text is intended.
TEST_F(QuestTrackerTest, TheBoxShowsNameCountHintBackgroundAndEffectOfTheStep) {
  struct Case {
    Type_QuestStep step;
    std::string title, hint, lit, fx;
  };
  const Case cases[] = {
      {Type_QuestStep::Progress, "우물 조사 70518 3 10", "우물을 살펴라", "010", "EF_UI_HUD_SideBar_Quest_Progress"},
      {Type_QuestStep::StandbyAccept, "우물 조사 ", "70519", "100", "EF_UI_HUD_SideBar_Quest_Start"},
      {Type_QuestStep::StandbyComplete, "우물 조사 ", "촌장에게 돌아가라", "001", "EF_UI_HUD_SideBar_Quest_End"},
  };
  ASSERT_TRUE(GUIFxMgr::IsSafe());
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    // Any entry from the previous case is dropped first, so the popup reads this case's step and
    // not an older one. On the first pass there is nothing to remove.
    GQuestMgr::Get()->RemoveActiveData(kQuest);
    GQuestMgr::Get()->AddActiveData(GQuestData{kQuest, static_cast<int32_t>(c.step), 3, 10});
    popup->Show();
    EXPECT_EQ(box->m_Title->GetText(), c.title);
    EXPECT_EQ(box->m_SubScript->GetText(), c.hint);
    EXPECT_EQ(Lit(), c.lit);
    EXPECT_NE(FxName().find(c.fx), std::string::npos) << FxName();
  }
  EXPECT_EQ(GUIFxMgr::Get()->List().size(), 1u);  // each step's effect replaces the last
  // A step outside 1 to 3 keeps the effect, hides the backgrounds and shows the name only.
  box->UpdateData(kQuest, Type_QuestStep::None, 0, 0);
  EXPECT_EQ(Lit(), "000");
  EXPECT_EQ(box->m_Title->GetText(), "우물 조사 ");
  EXPECT_EQ(box->m_SubScript->GetText(), "");
  // An unknown quest leaves the box as it was.
  box->UpdateData(4242, Type_QuestStep::Progress, 1, 2);
  EXPECT_TRUE(m_console->Contains("DBC_Quest is Not Invaliable. ID : 4242"));
  EXPECT_EQ(box->m_Title->GetText(), "우물 조사 ");
  // Without an active quest Show keeps the texts and hides the popup.
  GQuestMgr::Get()->RemoveActiveData(kQuest);
  popup->Show();
  EXPECT_EQ(box->m_Title->GetText(), "우물 조사 ");
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

// The step reaches the box once, through UpdateData. Going inactive releases the effect from both
// the box and the effect manager, and the next activation makes it again from what the box
// remembers, with no second UpdateData and no active quest.
TEST_F(QuestTrackerTest, EachActivationRestartsTheOutlineBlinkAndTheStepEffect) {
  box->UpdateData(kQuest, Type_QuestStep::Progress, 1, 5);
  popup->gameObject()->SetActive(false);
  EXPECT_EQ(box->m_Fx, nullptr);
  EXPECT_TRUE(GUIFxMgr::Get()->List().empty());
  popup->gameObject()->SetActive(true);
  ASSERT_NE(box->m_Fx, nullptr);
  // The tween is fetched after the reactivation, so the samples below come from the blink that
  // this activation started.
  engine::TweenAlpha* blink = popup->m_AlphaCtrl.Tween();
  ASSERT_NE(blink, nullptr);
  EXPECT_EQ(blink->style, engine::TweenStyle::PingPong);
  // Starting at the opposite ends lets the first sample set both values. The 120 frames must hold
  // a swing from below 0.1 to above 0.9; the exact ends 0 and 1 are not demanded, since a frame
  // may fall just beside them.
  float low = 1, high = 0;
  Record(engine::Time::time(), 4.0f, [&](float) {
    low = std::min(low, blink->value());
    high = std::max(high, blink->value());
  });
  EXPECT_LT(low, 0.1f);
  EXPECT_GT(high, 0.9f);
}

// The same touch has three outcomes, chosen by the stored step and by the field the player stands
// in. Step 1 opens the information popup wherever the player is, while step 2 compares the current
// field with the quest's field first.
TEST_F(QuestTrackerTest, ATouchOpensThePopupRunsTheStepOrAsksToMove) {
  GQuestMgr::Get()->AddActiveData(GQuestData{kQuest, 1, 0, 1});
  popup->Show();
  box->On_Click();  // waiting to be accepted: the information popup
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIQuestEpicPopUpWindow>(); }));
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);
  // Closed by hand so that the wait at the end of the test can only succeed on a new opening.
  mgr->CloseUI<GUIQuestEpicPopUpWindow>(false);

  GQuestMgr::Get()->RemoveActiveData(kQuest);
  GQuestMgr::Get()->AddActiveData(GQuestData{kQuest, 2, 0, 1});
  popup->Show();
  GUserDataMgr::Get()->SetCurrentField(kField, 1);
  box->On_Click();  // in its field: no question
  EXPECT_EQ(boxes->GetOpenBox(), nullptr);
  // Any field other than the quest's own brings up the question. Only the current field differs
  // from the touch before; the quest and its step are unchanged.
  GUserDataMgr::Get()->SetCurrentField(10012, 1);
  box->On_Click();
  ASSERT_NE(boxes->GetOpenBox(), nullptr);
  EXPECT_EQ(boxes->GetOpenBox()->Box().message, "70503 돌사막");
  boxes->Press(GMessageBoxButton::OK);
  // Agreeing leaves this flag set, so that the step is carried on once the player has arrived in
  // the field.
  EXPECT_TRUE(GQuestMgr::Get()->AutoStateExec());
  // This handler also leads to the information popup, even for a quest in progress with the player
  // in another field, and it asks nothing first.
  box->On_Exit();
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIQuestEpicPopUpWindow>(); }));
}

// --- the banners

class QuestTitleTest : public QuestBannersTest {
 protected:
  // The texts and both decorations hang below BG, so switching that one object shows or hides the
  // whole banner. The root stays active throughout, and BG starts hidden as it does between
  // banners.
  void SetUp() override {
    QuestBannersTest::SetUp();
    engine::GameObject* root = engine::GameObject::Create("QuestTitle");
    title = root->AddComponent<GUIQuest_Title>();
    engine::GameObject* bg = Child(root, "BG");
    title->m_BG.Reset(bg->AddComponent<engine::Widget>());
    title->m_Title.Reset(Label(bg, "Title"));
    title->m_TitleSub.Reset(Label(bg, "TitleSub"));
    title->m_Start.Reset(Child(bg, "Start"));
    title->m_End.Reset(Child(bg, "End"));
    bg->SetActive(false);
    Step();
  }
  // Looks up the hierarchy, so it is false when either BG or the banner's root is off. A test that
  // wants to know about BG alone has to turn the root on again first.
  bool Shown() const { return title->m_BG->gameObject()->activeInHierarchy(); }
  float Alpha() const { return title->m_BG->alpha(); }

  GUIQuest_Title* title = nullptr;
};

TEST_F(QuestTitleTest, ABannerFadesInForOneSecondHoldsAndFadesOutUntilSevenSeconds) {
  const float start = engine::Time::time();
  title->UpdateData("우물 조사", true);
  EXPECT_TRUE(title->m_Start->activeSelf());
  EXPECT_FALSE(title->m_End->activeSelf());
  EXPECT_EQ(title->m_Title->GetText(), "우물 조사");
  EXPECT_EQ(title->m_TitleSub->GetText(), "70520");
  std::vector<std::pair<float, float>> alphas;  // (time, alpha) while shown
  FirstTime gone;
  // Recording runs half a second past the expected end at 7 s, so the moment of disappearing falls
  // inside the samples. Alpha is only kept while the banner shows; a hidden banner's alpha means
  // nothing here.
  Record(start, 7.5f, [&](float t) {
    if (Shown()) alphas.emplace_back(t, Alpha());
    gone.Note(!Shown(), t);
  });
  // Finds the sample closest to `t`: the first one not earlier than half a frame before it.
  // Without such a sample it returns -1, which no alpha check accepts.
  auto at = [&](float t) {
    for (const auto& [time, a] : alphas)
      if (time >= t - kFrame / 2) return a;
    return -1.0f;
  };
  // Halfway through the one-second fade-in alpha should be 0.5. One frame changes it by about
  // 0.033, so the tolerance of 0.1 allows roughly three frames.
  EXPECT_NEAR(at(0.5f), 0.5f, 0.1f);
  for (float t : {1.1f, 2.0f, 3.4f}) EXPECT_NEAR(at(t), 1.0f, 0.01f) << t;
  // The fade-out runs from 3.5 s to 7 s, so its middle is at 3.5 + 1.75 = 5.25 s, where alpha is
  // back at 0.5.
  EXPECT_NEAR(at(3.5f + 1.75f), 0.5f, 0.1f);
  EXPECT_NEAR(gone.at, 7.0f, 2 * kFrame);
  EXPECT_TRUE(title->m_CoroutineBegin.IsDone());
}

TEST_F(QuestTitleTest, AnEndBannerShowsItsDecorationAndHidingEndsItAtOnce) {
  title->UpdateData("성문", false);
  EXPECT_FALSE(title->m_Start->activeSelf());
  EXPECT_TRUE(title->m_End->activeSelf());
  EXPECT_EQ(title->m_TitleSub->GetText(), "70521");
  Step(30);
  EXPECT_TRUE(Shown());
  // One second has passed, so the fade-in is over and the fade-out is still to come. The 120
  // frames after this carry the clock to about 5 s, well past 3.5 s, where a sequence that had
  // survived would show the banner again.
  title->ForciblyEnd();
  EXPECT_FALSE(Shown());
  Step(120);  // the stopped fade-out never shows it again
  EXPECT_FALSE(Shown());

  // The banner's object going inactive ends it as well.
  title->UpdateData("성문", false);
  title->gameObject()->SetActive(false);
  // The root comes back on before the check. While it is off Shown() is false anyway, so only now
  // does the result prove that BG itself was switched off.
  title->gameObject()->SetActive(true);
  EXPECT_FALSE(Shown());
}

TEST_F(QuestTitleTest, TheTitleNoticeShowsWithItsEffectAndGoesAfterTwoSeconds) {
  engine::GameObject* root = engine::GameObject::Create("Notice");
  GUINoticeBase* notice = root->AddComponent<GUINoticeBase>();
  GUIKavraFont* label = Label(root, "Title");
  // The label starts hidden, so that finding it active after Show proves that Show turned it on.
  label->gameObject()->SetActive(false);
  notice->m_Title.Reset(label);
  root->SetActive(false);
  root->SetActive(true);  // bound to its title when it first wakes
  const float start = engine::Time::time();
  notice->Show("퀘스트 시작");
  EXPECT_TRUE(label->gameObject()->activeSelf());
  EXPECT_EQ(label->GetText(), "퀘스트 시작");
  ASSERT_NE(notice->m_Fx, nullptr);
  FirstTime gone;
  // Runs longer than kShowTime so the hiding is seen. It shows up at the end of the frame in which
  // it happens, hence the tolerance of one and a half frames.
  Record(start, 2.5f, [&](float t) { gone.Note(!label->gameObject()->activeSelf(), t); });
  EXPECT_NEAR(gone.at, GUINoticeBase::kShowTime, 1.5f * kFrame);
  EXPECT_EQ(notice->m_Fx, nullptr);
  EXPECT_TRUE(GUIFxMgr::Get()->List().empty());
}

// The open-field HUD's quest parts, from its own layout.
TEST_F(QuestBannersTest, TheOpenFieldHudFillsTheTrackerAndShowsAndEndsTheBanners) {
  testsupport::LocalAvatar me;
  me.data.Job = 1;
  me.data.Level = 12;
  ASSERT_NE(me.Make(), nullptr);
  // The quest is active before the window opens. The filled tracker below is therefore the work of
  // the showing itself, since no command has been sent yet.
  GQuestMgr::Get()->AddActiveData(GQuestData{kQuest, 2, 3, 10});
  GUIOpenFieldWindow* wnd = mgr->ShowUI<GUIOpenFieldWindow>();
  // ShowUI hands back the window before it is on screen, so its parts are read only after the
  // pending show has ended.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !mgr->IsShowPending(wnd) && wnd->IsVisible(); }));
  GUIHUD_OpenBase* hud = wnd->GetHud();
  ASSERT_NE(hud, nullptr);
  // The HUD holds this part through a more general type. A null result here would mean that the
  // layout carries some other kind of popup.
  auto* popup = dynamic_cast<GUIQuest_OpenFieldPopUp*>(hud->m_QuestPopUp.Get());
  GUIQuest_Title* title = hud->m_QuestTitle.Get();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(title, nullptr);
  GUIQuest_OpenFieldBox* box = popup->m_UIData.Get();
  EXPECT_EQ(box->m_Title->GetText(), "우물 조사 70518 3 10");  // filled when the HUD showed
  EXPECT_FALSE(title->m_BG->gameObject()->activeSelf());

  // Changes the stored count from 3 to 5. The command after it names no quest, so the tracker has
  // to look the new count up itself.
  GQuestMgr::Get()->UpdateActiveData(GQuestData{kQuest, 2, 5, 10});
  hud->Command(GUIHUD_Command::QuestPopUpUpdate, {});
  EXPECT_EQ(box->m_Title->GetText(), "우물 조사 70518 5 10");

  hud->Command(GUIHUD_Command::QuestBeginTitleShow, kQuest);
  EXPECT_TRUE(title->m_BG->gameObject()->activeSelf());
  EXPECT_EQ(title->m_Title->GetText(), "우물 조사");
  EXPECT_TRUE(title->m_Start->activeSelf());
  // Sent while the first banner is still up. The new one takes over at once and does not wait for
  // the seven seconds to pass.
  hud->Command(GUIHUD_Command::QuestEndTitleShow, kChapter);
  EXPECT_EQ(title->m_Title->GetText(), "성문");
  EXPECT_TRUE(title->m_End->activeSelf());
  // An unknown quest is logged and the banner on screen keeps its text.
  hud->Command(GUIHUD_Command::QuestEndTitleShow, 4242);
  EXPECT_TRUE(m_console->Contains("DBC Quest is Empty. ID : 4242"));
  EXPECT_EQ(title->m_Title->GetText(), "성문");

  // The HUD going inactive ends the banner at once.
  hud->gameObject()->SetActive(false);
  // Checks activeSelf on purpose: an inactive HUD hides everything below it, and only BG's own
  // flag shows that the banner was really ended and will not return with the HUD.
  EXPECT_FALSE(title->m_BG->gameObject()->activeSelf());
  hud->gameObject()->SetActive(true);

  // The quest done, the tracker leaves the screen.
  GQuestMgr::Get()->RemoveActiveData(kQuest);
  hud->Command(GUIHUD_Command::QuestPopUpUpdate, {});
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  me.Remove();
}

// --- the chapter title

class QuestChapterTest : public QuestBannersTest {
 protected:
  // The burn lives in global shader state (a keyword, a start time and a texture), which outlasts
  // the windows of a test. Without this reset a test that stops in mid-burn would leave the next
  // one burning.
  void TearDown() override {
    GUIQuest_Chapter::ResetTransition();
    QuestBannersTest::TearDown();
  }
  static bool Burning() { return engine::Shader::IsKeywordEnabled(GUIQuest_Chapter::kKeyword); }
  static float BurnStart() { return engine::Shader::GetGlobalFloat(GUIQuest_Chapter::kTime); }
};

TEST_F(QuestChapterTest, TheTitleFadesItsTextsInBurnsAtFourSecondsAndClosesAtFiveAndAHalf) {
  // Only this test supplies the pattern. The next one depends on its absence to reach the branch
  // that logs and goes on without it.
  Put("UI/Textures/BurnTransition.png", "pattern");
  const DBC_Quest* quest = DBC_Quest::GetById(kChapter);
  ASSERT_NE(quest, nullptr);
  GUIQuestChapterWindow* wnd = mgr->OpenUI<GUIQuestChapterWindow>([quest](GUIQuestChapterWindow& w) { w.Begin(quest); });
  float start = -1;
  GUIQuest_Chapter* part = nullptr;
  FirstTime chapter, name, burn, closed;
  float burnStart = 0, burnTime = 0;
  bool paused = false, burnBeforeClose = true, pattern = false;
  // At most 240 frames, or 8 s, which covers the opening and the 5.5 s of the title. The loop ends
  // early on closing; if that never comes, closed.at stays -1 and the check on it fails.
  for (int i = 0; i < 30 * 8 && closed.at < 0; ++i) {
    Step();
    // The clock starts at the first frame on which the window is visible, not at OpenUI. Frames
    // spent on opening are skipped and do not count towards the times below.
    if (start < 0) {
      if (!wnd->IsVisible()) continue;
      start = engine::Time::time();
      part = wnd->GetChildWnd<GUIQuest_Chapter>();
      ASSERT_NE(part, nullptr);
      EXPECT_EQ(part->m_Chapter->GetText(), "9002001 3");
      EXPECT_EQ(part->m_Title->GetText(), "사막의 문");
      paused = GNoticePopupMgr::Get()->IsPaused();
    }
    const float t = engine::Time::time() - start;
    chapter.Note(part->m_ChapterObj->activeSelf(), t);
    name.Note(part->m_TitleObj->activeSelf(), t);
    // Must come before burn.Note below: that call sets burn.at, after which this block would never
    // run. It takes the start time and the level clock in the same frame, so the two can be
    // compared exactly.
    if (Burning() && burn.at < 0) {
      burnStart = BurnStart();
      burnTime = engine::Time::timeSinceLevelLoad();
      pattern = engine::Shader::GetGlobalTexture(GUIQuest_Chapter::kTexture) != nullptr;
    }
    burn.Note(Burning(), t);
    closed.Note(!wnd->IsVisible(), t);
    // Comes after closed.Note, so that the burn going off in the very frame of closing is allowed.
    // Going off in any earlier frame is not.
    if (closed.at < 0 && burn.at >= 0 && !Burning()) burnBeforeClose = false;
  }
  EXPECT_TRUE(paused);
  EXPECT_NEAR(chapter.at, 1.0f, 1.5f * kFrame);
  // Measured from the chapter text and not from the start, so a late first text cannot hide a
  // wrong gap. Together they place the name at about 1.3 s.
  EXPECT_NEAR(name.at - chapter.at, 0.3f, 1.5f * kFrame);
  EXPECT_NEAR(burn.at, 4.0f, 1.5f * kFrame);
  EXPECT_FLOAT_EQ(burnStart, burnTime);
  EXPECT_TRUE(pattern);
  EXPECT_TRUE(burnBeforeClose);
  EXPECT_NEAR(closed.at, 5.5f, 1.5f * kFrame);
  // Closed: the burn is off and the notices go on.
  EXPECT_FALSE(Burning());
  EXPECT_EQ(BurnStart(), GUIQuest_Chapter::kNoBurn);
  EXPECT_EQ(engine::Shader::GetGlobalTexture(GUIQuest_Chapter::kTexture), nullptr);
  EXPECT_FALSE(GNoticePopupMgr::Get()->IsPaused());
}

TEST_F(QuestChapterTest, ClosingBeforeTheBurnLeavesItOffAndBadInputOnlyLogs) {
  GUIQuestChapterWindow* wnd = mgr->OpenUI<GUIQuestChapterWindow>(
      [](GUIQuestChapterWindow& w) { w.Begin(DBC_Quest::GetById(kChapter)); });
  // Closed after about 2 s, before the burn at 4 s. The 150 frames that follow reach about 7 s,
  // past both the burn and the normal close, so a timer left running would be noticed.
  Step(60);
  mgr->CloseUI(wnd, false);
  Step(150);
  EXPECT_FALSE(Burning());
  EXPECT_EQ(BurnStart(), GUIQuest_Chapter::kNoBurn);

  // Without the dissolve pattern the burn still starts and the title closes on time.
  mgr->OpenUI<GUIQuestChapterWindow>(
      [](GUIQuestChapterWindow& w) { w.Begin(DBC_Quest::GetById(kChapter)); });
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [] { return Burning(); }, 6.0));
  EXPECT_TRUE(m_console->Contains("TexNULLLLLLLLLLLLLLLLLLLL"));
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !wnd->IsVisible(); }));
  EXPECT_FALSE(Burning());
  EXPECT_EQ(BurnStart(), GUIQuest_Chapter::kNoBurn);

  wnd = mgr->OpenUI<GUIQuestChapterWindow>([](GUIQuestChapterWindow& w) { w.Begin(nullptr); });
  Step(2);
  EXPECT_TRUE(m_console->Contains("QuestChapter Need questID"));
  EXPECT_TRUE(wnd->onBack());  // consumed
  // Seven seconds is longer than a whole title of 5.5 s. The window still being there shows that a
  // null quest starts no timer at all, so it has to be closed by hand.
  Step(30 * 7);
  EXPECT_TRUE(wnd->IsVisible());
  EXPECT_FALSE(Burning());
  mgr->CloseUI(wnd, false);
}

TEST_F(QuestChapterTest, TheCaptureBurnsTheCapturedFrameOverItsFadeTimeAndCloses) {
  engine::Camera* cam = mgr->GetCam_ScreenEffect();
  ASSERT_NE(cam, nullptr);
  int renders = 0;
  // Counts only the renders of the screen-effect camera, ignoring the others. The listener refers
  // to locals of this test and therefore has to be removed before the test returns.
  const int listener = engine::Camera::AddPostRenderListener([&](engine::Camera* c) { renders += c == cam; });
  GUIQuesChapterFxWindow* fx = mgr->ShowUI<GUIQuesChapterFxWindow>();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return fx->IsVisible(); }));
  const float shown = engine::Time::time();
  ASSERT_TRUE(fx->IsSafe());
  engine::TextureWidget* tex = fx->m_TargetTexture.Get();
  ASSERT_NE(tex, nullptr);
  EXPECT_TRUE(tex->gameObject()->activeSelf());
  ASSERT_NE(fx->m_RenderTarget, nullptr);
  EXPECT_EQ(tex->mainTexture(), fx->m_RenderTarget);
  EXPECT_EQ(renders, 1);  // drawn once, then off
  EXPECT_FALSE(cam->isActiveAndEnabled());
  // With the target detached, a later render of this camera cannot draw over the captured frame.
  EXPECT_EQ(cam->targetTexture, nullptr);
  EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIPostEffectSubWindow>(); }));
  ASSERT_NE(tex->material, nullptr);
  // The burn is set on this widget's own material, unlike the chapter title's, which goes through
  // the global shader state.
  EXPECT_TRUE(tex->material->IsKeywordEnabled(GUIQuest_Chapter::kKeyword));
  EXPECT_GT(tex->material->GetFloat(GUIQuest_Chapter::kTime), 0.0f);
  // Twenty more frames without another render show that the picture stays frozen while it burns.
  Step(20);
  EXPECT_EQ(renders, 1);
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return !fx->IsVisible(); }));
  EXPECT_NEAR(engine::Time::time() - shown, fx->m_FadeTime, 2 * kFrame);
  EXPECT_FALSE(mgr->IsVisible<GUIPostEffectSubWindow>());
  // Closing lets go of the captured texture on both sides: the window's own field and the widget
  // that displayed it.
  EXPECT_EQ(fx->m_RenderTarget, nullptr);
  EXPECT_EQ(tex->mainTexture(), nullptr);
  engine::Camera::RemovePostRenderListener(listener);
}

}  // namespace
