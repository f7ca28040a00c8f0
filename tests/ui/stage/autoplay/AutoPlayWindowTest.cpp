// The auto-play window driven by the real GAutoPlayMgr on fixed frame steps:
// the setup popups and their refusals, the running display and the ready
// count-down of the training loop, the stop question and the back key, the
// automatic entry stopped with the run, and the open field's button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/auto/GAutoPlayMgr.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/widgets/InterfaceCamera.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetCollider.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Npc.h"
#include "net/protocol/GNpcData.h"
#include "player/GUserDataMgr.h"
#include "startup/eModeType.h"
#include "support/GHeadlessMessageBoxPresenter.h"
#include "support/InstantModes.h"
#include "support/LocalAvatar.h"
#include "support/MasterData.h"
#include "support/StepUntil.h"
#include "support/UITest.h"
#include "support/WorldFixture.h"
#include "ui/bind/GUICombatWindows.h"
#include "ui/bind/GUIStageWindows.h"
#include "ui/bind/GUIWorldWindows.h"
#include "ui/stage/autoplay/GUIAutoPlay.h"
#include "ui/stage/autoplay/GUIAutoPlayIcon.h"
#include "ui/stage/autoplay/GUIAutoPlayIconCtrl.h"
#include "ui/stage/entry/GUIEntryCommonWindow.h"
#include "ui/stage/entry/GUIEntryWaitWindow.h"
#include "ui/stage/selectlevel/GUISelectLevel.h"
#include "ui/stage/autoplay/GUIWindowAutoPlay.h"
#include "ui/stage/train/GUIWindowTrainMode.h"
#include "ui/stage/UiTextRows.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/npcs/GNpc.h"
#include "world/objects/GObjectMgr.h"

namespace {

const std::vector<std::pair<int, std::string>> kTexts = {
    {170034, "연속전투 {0}회"}, {203088, "훈련 {0}회"},   {170067, "연속전투를 멈출까요?"}, {203084, "훈련을 멈출까요?"},
    {170078, "가능한 난이도 없음"}, {170080, "근처에 NPC 없음"}, {170063, "연속전투"}, {170064, "설명"},
    {203021, "반복 훈련"},     {203022, "{0}층 반복"},     {203087, "활력 부족: 상점으로?"}};

class AutoPlayWindowTest : public testsupport::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    testsupport::SetUpWorldContent();
    testsupport::InstallMasterData(
        {"masterdata/lang.sql", "masterdata/content_units.sql", "masterdata/content_fields.sql"},
        testsupport::UiTextRows(kTexts) + R"SQL(
          UPDATE "Field" SET "FieldType" = 0 WHERE "FieldType" = 4;
          INSERT INTO "Field" ("ID", "StageName", "FieldType", "VitalPowerCount", "TrainNumber") VALUES
            (9310, 'Train_1', 4, 4, 7);
        )SQL");
    GUtil_MessageBox::SetPresenter(boxes);
    GCombatWindows::Bind(std::make_shared<GUICombatWindows>());
    GWorldWindows::Bind(std::make_shared<GUIWorldWindows>());
    GStageWindows::Bind(std::make_shared<GUIStageWindows>());
    me.data.Job = 1;
    me.data.Vp = 100;  // the training window checks the player's own VP
    ASSERT_TRUE(me.Make());
    GUserDataMgr::Get()->VP = 100;
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
    play = GAutoPlayMgr::Get();
    Step(2);  // the manager's machine enters its idle state (which closes the window) before the window opens
  }
  void TearDown() override {
    GUtil_MessageBox::SetPresenter(nullptr);
    UITest::TearDown();
  }
  // The window as the HUD's button or the training window's repeat button
  // opens it; the training window (its one floor, the seventh, selected) stays
  // open below.
  GUIAutoPlay* OpenSetup(GAutoPlayMode mode) {
    if (mode == GAutoPlayMode::TrainField) {
      auto* train = mgr->ShowUI<GUIWindowTrainMode>();
      EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return train->IsVisible(); }));
    }
    auto* window = mgr->OpenUI<GUIWindowAutoPlay>([mode](GUIWindowAutoPlay& w) { w.Begin(mode); });
    EXPECT_TRUE(testsupport::StepUntil(*m_engine, [&] { return window->IsVisible(); }));
    Step(2);
    return window->GetController();
  }
  GUIWindowAutoPlay* Window() const { return mgr->GetUI<GUIWindowAutoPlay>(); }
  static bool On(const engine::Ref<engine::GameObject>& go) { return go.Get() && go.Get()->activeSelf(); }
  std::vector<bool> Covers(GUIAutoPlay* c) const {
    return {On(c->RejectDiffBtn_Normal), On(c->RejectDiffBtn_Hard), On(c->RejectDiffBtn_Hell)};
  }
  std::vector<bool> Ticks(GUIAutoPlay* c) const {
    return {On(c->m_SelectDiffSprite[0]), On(c->m_SelectDiffSprite[1]), On(c->m_SelectDiffSprite[2])};
  }
  GNpc* PlaceGate() {
    play->AddOpenFieldNpcGroup(60002, {1, 0, 0});
    auto data = GNpc::IndexToNpcData(60002);
    data->X = 2;
    return GObjectMgr::Get()->CreateNpc(data->ObjectId, data);
  }

  // The training window's start is up: its single-entry wait shows.
  bool TrainingStarted() const {
    GUIEntryWaitWindow* wait = mgr->GetUI<GUIEntryWaitWindow>();
    return wait && (wait->IsVisible() || mgr->IsShowPending(wait));
  }

  std::shared_ptr<GHeadlessMessageBoxPresenter> boxes = std::make_shared<GHeadlessMessageBoxPresenter>();
  testsupport::LocalAvatar me;
  GAutoPlayMgr* play = nullptr;
};

TEST_F(AutoPlayWindowTest, TheFieldSetupStartsFromNormalAloneAndCoversWhatTheAreaLacks) {
  struct Case {
    int32_t field;
    std::vector<bool> covers;  // Normal, Hard, Hell
  };
  const Case cases[] = {
      {1002, {false, true, false}},  // the underground's area: Normal and Hell
      {10011, {true, true, true}},   // a stage field without an area
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    ASSERT_TRUE(GUserDataMgr::Get()->SetCurrentField(c.field, 1));
    play->m_SelectDiff[Type_DifficultyBattle::Hard] = true;
    GUIAutoPlay* control = OpenSetup(GAutoPlayMode::BattleField);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(On(control->MainPopup_Battlefield));
    EXPECT_FALSE(On(control->MainPopup_TrainField));
    EXPECT_FALSE(On(control->BattleFieldGroup));
    EXPECT_EQ(Ticks(control), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(play->m_SelectDiff[Type_DifficultyBattle::Hard]);
    EXPECT_EQ(Covers(control), c.covers);
    EXPECT_EQ(control->TitleLabel.Get()->GetText(), "연속전투");
    control->OnSelectHell();
    EXPECT_EQ(Ticks(control), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(play->m_SelectDiff[Type_DifficultyBattle::Hell]);
    // The play type and auto revive are kept for the next opening.
    control->OnRadioBtn2();
    control->OnAutoReviveToggle();
    Window()->onBack();  // no run: closes
    Step(2);
    EXPECT_FALSE(Window()->IsVisible());
    control = OpenSetup(GAutoPlayMode::BattleField);
    EXPECT_EQ(control->m_PlayType, GAutoPlayType::UntilEmptyVP);
    EXPECT_TRUE(On(control->Sprite_Radio_UntilVP));
    EXPECT_FALSE(On(control->Sprite_Radio_FiveTimes));
    EXPECT_TRUE(control->m_AutoRevive);
    control->OnRadioBtn1();
    control->OnAutoReviveToggle();
    mgr->CloseUI<GUIWindowAutoPlay>(false);
    Step(2);
  }
}

TEST_F(AutoPlayWindowTest, AConfirmWithoutAGroupNearOrWithoutAPlayableDifficultyIsRefused) {
  GUIAutoPlay* control = OpenSetup(GAutoPlayMode::BattleField);
  control->OnConfirm();
  ASSERT_FALSE(boxes->History().empty());
  EXPECT_EQ(boxes->History().back().message, "근처에 NPC 없음");
  EXPECT_FALSE(play->IsStart());
  boxes->Press(GMessageBoxButton::OnlyOK);

  PlaceGate();
  control->OnSelectNormal();  // off
  control->OnSelectHell();    // on, but the gate's hard stage is not cleared
  control->OnConfirm();
  EXPECT_EQ(boxes->History().back().message, "가능한 난이도 없음");
  EXPECT_FALSE(play->IsStart());
  boxes->Press(GMessageBoxButton::OnlyOK);

  control->OnSelectNormal();
  control->OnConfirm();
  EXPECT_TRUE(play->IsStart());
  // The run's first state shows the running display with the first repeat.
  EXPECT_FALSE(On(control->MainPopup_Battlefield));
  EXPECT_TRUE(On(control->BattleFieldGroup));
  EXPECT_EQ(control->AutoPlayLabel.Get()->GetText(), "연속전투 1회");
  play->StopAutoPlay();
}

TEST_F(AutoPlayWindowTest, TheTrainingLoopCountsFiveNumberPicturesBeforeEachStart) {
  GUIAutoPlay* control = OpenSetup(GAutoPlayMode::TrainField);
  EXPECT_TRUE(On(control->MainPopup_TrainField));
  EXPECT_EQ(control->ExplaneLabel_Train.Get()->GetText(), "7층 반복");
  control->OnConfirm();
  ASSERT_TRUE(play->IsStart());
  EXPECT_TRUE(On(control->BattleFieldGroup));
  EXPECT_EQ(control->AutoPlayLabel.Get()->GetText(), "훈련 1회");
  EXPECT_TRUE(On(control->ReadyCountGroup));
  auto* collider = Window()->gameObject()->GetComponent<engine::WidgetCollider>();
  ASSERT_NE(collider, nullptr);
  EXPECT_TRUE(collider->enabled());

  std::vector<std::string> shown;
  std::vector<float> fades;
  const float dt = 0.1f;
  for (int frame = 0; frame < 60 && !TrainingStarted(); ++frame) {
    const std::string name = control->ReadyLabel.Get()->spriteName();
    if (shown.empty() || shown.back() != name) {
      shown.push_back(name);
      fades.push_back(control->ReadyTimeFadeAlpha.Get()->tweenFactor());
    }
    Step(1, dt);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Count_num_05", "Count_num_04", "Count_num_03", "Count_num_02",
                                             "Count_num_01"}));
  for (float f : fades) EXPECT_LT(f, 0.2f);  // each number fades in from the start
  EXPECT_TRUE(TrainingStarted());
  Step(1, dt);
  EXPECT_FALSE(On(control->ReadyCountGroup));
  play->StopAutoPlay();
  Step(2);
  EXPECT_FALSE(Window()->IsVisible());
}

TEST_F(AutoPlayWindowTest, ATapAfterTheFirstSecondAsksOnceAndOkStopsTheRun) {
  GUIAutoPlay* control = OpenSetup(GAutoPlayMode::TrainField);
  control->OnAutoReviveToggle();
  control->OnConfirm();
  ASSERT_TRUE(play->IsStart());
  EXPECT_TRUE(play->IsAutoRevive);
  GUIWindowAutoPlay* window = Window();
  // A tap on the window's touch blocker, as the dispatcher delivers it (the
  // press selects the touched object).
  auto tap = [&] {
    engine::InterfaceCamera::SetSelectedObject(window->gameObject());
    window->onClick(window->gameObject());
  };
  tap();  // within the first second: no question
  EXPECT_TRUE(boxes->History().empty());
  Step(40);  // 1.4 s
  ASSERT_FALSE(play->M_Is_FirstStart);
  tap();
  ASSERT_EQ(boxes->History().size(), 1u);
  EXPECT_EQ(boxes->History().back().message, "훈련을 멈출까요?");
  tap();  // one question at a time
  EXPECT_TRUE(window->onBack());
  EXPECT_EQ(boxes->History().size(), 1u);
  // Cancel forgets the question; the next tap asks again; OK stops.
  boxes->Press(GMessageBoxButton::Cancel);
  EXPECT_TRUE(play->IsStart());
  tap();
  ASSERT_EQ(boxes->History().size(), 2u);
  boxes->Press(GMessageBoxButton::OK);
  EXPECT_FALSE(play->IsStart());
  EXPECT_FALSE(play->IsAutoRevive);
  Step(2);
  EXPECT_FALSE(window->IsVisible());
  EXPECT_EQ(control->myMsgPopup, nullptr);
}

// A run until the vitality runs out, confirmed with too little for the floor,
// ends at once with its message; the click of its confirm, which the window
// hears after the button, asks nothing of a run that is over.
TEST_F(AutoPlayWindowTest, ARunThatEndsAtItsStartShowsItsEndAndTheConfirmsClickAsksNothingElse) {
  GUIAutoPlay* control = OpenSetup(GAutoPlayMode::TrainField);
  control->OnRadioBtn2();
  GUserDataMgr::Get()->VP = 3;  // the floor costs 4
  engine::GameObject* confirm = engine::GameObject::Find("TrainConfirm");
  ASSERT_NE(confirm, nullptr);
  // The click as the dispatcher delivers it: the button's handler, then the
  // window's, with the pressed button still the selected object.
  control->OnConfirm();
  engine::InterfaceCamera::SetSelectedObject(confirm);
  Window()->onClick(confirm);
  EXPECT_FALSE(play->IsStart());
  ASSERT_EQ(boxes->History().size(), 1u);
  EXPECT_EQ(boxes->History().back().message, "활력 부족: 상점으로?");
  boxes->Press(GMessageBoxButton::Cancel);
  EXPECT_EQ(boxes->History().size(), 1u);
}

TEST_F(AutoPlayWindowTest, AStopDuringTheStageSelectionStopsTheAutomaticEntry) {
  PlaceGate();
  GUIAutoPlay* control = OpenSetup(GAutoPlayMode::BattleField);
  control->OnConfirm();
  ASSERT_TRUE(play->IsStart());
  // The run walks to the gate and opens its entry window, which readies the entry by itself.
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return mgr->IsVisible<GUIEntryCommonWindow>(); }, 6.0));
  Step(2);
  GUISelectLevel* entry = mgr->GetUI<GUIEntryCommonWindow>()->Entry();
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(play->GetCurrentState(), eGAutoPlayState::StageSelect);
  EXPECT_FALSE(entry->m_AutoStop);
  play->StopAutoPlay();
  EXPECT_FALSE(play->IsStart());
  EXPECT_TRUE(entry->m_AutoStop);
  entry->AutoReadyRecv();  // the ready answer after the stop starts no count-down
  EXPECT_FALSE(entry->IsAutoEntryWaiting());
}

TEST_F(AutoPlayWindowTest, TheOpenFieldButtonGreysWhileARunIsOnAndItsFaceSaysWhatATapDoes) {
  auto* button = engine::GameObject::Create("AutoButton");
  button->SetActive(false);
  button->AddComponent<engine::Widget>();
  auto* collider = button->AddComponent<engine::WidgetCollider>();
  auto* ctrl = button->AddComponent<GUIAutoPlayIconCtrl>();
  ctrl->m_GrayScale.Reset(button);
  ctrl->m_Collider.Reset(collider);
  auto* face = button->AddComponent<GUIAutoPlayIcon>();
  auto* icon = engine::GameObject::Create("Icon", button->transform())->AddComponent<engine::Sprite>();
  auto* label = engine::GameObject::Create("Label", button->transform());
  label->AddComponent<engine::Label>();
  face->EnableIcon.Reset(icon);
  face->Label.Reset(label->AddComponent<GUIKavraFont>());
  face->IconRotate = true;
  button->SetActive(true);
  Step(2);
  EXPECT_EQ(face->Label.Get()->GetText(), "연속전투");
  EXPECT_FALSE(icon->enabled());
  EXPECT_TRUE(collider->enabled());

  GUIAutoPlay* control = OpenSetup(GAutoPlayMode::TrainField);
  control->OnConfirm();
  ASSERT_TRUE(play->IsStart());
  Step(15);
  const float turned = icon->transform()->localRotation().eulerAngles().z;
  Step(15);  // half a second more: 5 degrees more
  EXPECT_NEAR(icon->transform()->localRotation().eulerAngles().z - turned, 5.0f, 0.3f);
  EXPECT_TRUE(button->GetComponent<engine::Widget>()->grayscale());
  EXPECT_FALSE(collider->enabled());
  EXPECT_EQ(face->Label.Get()->GetText(), "연속전투취소");
  EXPECT_TRUE(icon->enabled());

  play->StopAutoPlay();
  Step(2);
  EXPECT_FALSE(button->GetComponent<engine::Widget>()->grayscale());
  EXPECT_TRUE(collider->enabled());
  EXPECT_EQ(face->Label.Get()->GetText(), "연속전투");
}

}  // namespace
