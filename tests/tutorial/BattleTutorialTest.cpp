// The battle tutorial of the sample content (the graph "TutorialFSM/
// BattleTutorial" and the tutorial's master-data rows, as they ship) played
// headless on the tutorial field's map from the field's start to its end,
// against the simulated server, with a driver that touches the screen where
// each step wants the player: the dialogue's Next, the field for the walk, a
// drag held for the joystick, the shuffle control, the guided card and the
// ground under the goblins.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "ui/cards/hand/GUI3DCard.h"
#include "ui/cards/hand/GUICard.h"
#include "ui/cards/hand/GUICardHands.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "combat/battle/GBattleControl.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/widgets/InterfaceCamera.h"
#include "masterdata/tables/DBC_Tutorial.h"
#include "player/GUserDataMgr.h"
#include "startup/eModeType.h"
#include "support/InstantModes.h"
#include "support/SampleField.h"
#include "ui/tutorial/GUITutorialDialog.h"
#include "ui/tutorial/GUITutorialGuideWindow.h"
#include "ui/hud/GUIJoyStick.h"
#include "ui/widgets/GUIKavraFont.h"
#include "masterdata/tables/DBC_TutorialScript.h"
#include "net/protocol/GUnitData.h"
#include "tutorial/TutorialBattleSteps.h"
#include "tutorial/TutorialCardSteps.h"
#include "tutorial/TutorialMoveSteps.h"
#include "ui/tutorial/TutorialMoveWindows.h"
#include "tutorial/TutorialTest.h"
#include "tutorial/simulation/CardDeckCollection.h"
#include "tutorial/simulation/GVirtualServer.h"
#include "tutorial/simulation/Spell.h"
#include "world/avatar/GAvatar.h"
#include "world/monsters/GMonster.h"
#include "world/objects/GObjectMgr.h"
#include "world/touch/GTouchCtrl.h"
#include "presentation/camera/GGameCameraManager.h"
#include "masterdata/tables/DBC_Field.h"

namespace tutorialtest {
namespace {

using ::testing::IsSupersetOf;

std::string ReadContent(const std::string& relative) {
  std::ifstream in(std::string(CLIENT_DATA_DIR) + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class BattleTutorialTest : public TutorialTest {
 protected:
  std::string ExtraSql() const override {
    // With the Warrior's first level as the sample content has it (its shuffles).
    return SimulationTest::ExtraSql() + ReadContent("MasterData/31_tutorial.sql") + R"SQL(
      INSERT OR REPLACE INTO "Player_LevelAbility" ("ID", "Job", "Level", "MP", "RegenMP", "CardCount", "ShuffleMax")
        VALUES (1, 1, 1, 50, 5, 4, 3);
    )SQL";
  }
  void SetUp() override {
    TutorialTest::SetUp();
    namespace fs = std::filesystem;
    const fs::path target = fs::path(engine::Resources::RootFolder()) / "TutorialFSM";
    fs::create_directories(target);
    fs::copy(fs::path(CLIENT_DATA_DIR) / "Resources" / "TutorialFSM", target,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }
  // The name of the current state of the held graph ("" without one).
  static std::string StateName() {
    Quest::QuestFSMInternal* fsm = FrameMgr()->GetTutorialFSM();
    Quest::State* s = fsm ? fsm->currentState() : nullptr;
    return s ? s->name : "";
  }
  static Tutorial_StateBase* CurrentStep() {
    Quest::QuestFSMInternal* fsm = FrameMgr()->GetTutorialFSM();
    Quest::State* s = fsm ? fsm->currentState() : nullptr;
    return s ? dynamic_cast<Tutorial_StateBase*>(s->GetMainBehaviour()) : nullptr;
  }
  // A finger down at a screen point, lifted in the next frame.
  void Touch(engine::Vector2 at) {
    engine::Input::InjectTouchDown(0, at);
    Frames(1);
    engine::Input::InjectTouchUp(0, at);
    Frames(1);
  }
  // The screen point of an interface object, through the camera drawing its layer.
  static std::optional<engine::Vector2> ScreenOf(engine::GameObject* go) {
    for (engine::InterfaceCamera* ic : engine::GameObject::FindObjectsOfType<engine::InterfaceCamera>()) {
      engine::Camera* cam = ic->gameObject()->GetComponent<engine::Camera>();
      if (!cam || !(cam->cullingMask & (1 << go->layer()))) continue;
      const engine::Vector3 s = cam->WorldToScreenPoint(go->transform()->position());
      return engine::Vector2{s.x, s.y};
    }
    return std::nullopt;
  }
  // The screen point of a place on the ground, through the main camera.
  static std::optional<engine::Vector2> ScreenOfGround(engine::Vector3 at) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return std::nullopt;
    const engine::Vector3 s = cam->WorldToScreenPoint(at);
    return engine::Vector2{s.x, s.y};
  }
  // The object the guide window wants pressed.
  static engine::GameObject* GuideTarget() {
    auto* guide = GUIMgr::Get()->GetUI<GUITutorialGuideWindow>();
    return guide && guide->IsTypeClick() ? guide->TargetObj() : nullptr;
  }
  // What the player does in the current step, by its kind; the name of the
  // touch ("" when the step wants nothing or is not ready for it yet).
  std::string Press() {
    Tutorial_StateBase* step = CurrentStep();
    if (dynamic_cast<Tutorial_Dialog*>(step)) {
      auto* dialog = GUIMgr::Get()->GetUI<GUITutorialDialog>();
      if (!dialog || !dialog->Script()) return "";
      dialog->On_Next();
      return "next";
    }
    if (dynamic_cast<Tutorial_ClickMove*>(step)) {
      // Two to the right of the avatar: the window takes the touch and hands
      // it on to the field, which walks the avatar there.
      auto at = GUIMgr::Get()->GetUI<Tutorial::GUITutorialWindow_ClickMove>() && GAvatar::IsCreated()
                    ? ScreenOfGround(GAvatar::Get()->GetPos() + engine::Vector3{2, 0, 0})
                    : std::nullopt;
      if (!at) return "";
      Touch(*at);
      return "click-move";
    }
    if (dynamic_cast<Tutorial_UseJoystick*>(step)) {
      if (!GUIMgr::Get()->GetUI<Tutorial::GUITutorialWindow_Joystick>()) return "";
      const engine::Vector2 from{300, 200};
      const engine::Vector3 before = GAvatar::Get()->GetPos();
      engine::Input::InjectTouchDown(0, from);
      Frames(1);
      for (int i = 1; i <= 4; ++i) {
        engine::Input::InjectTouchMove(0, from + engine::Vector2{20.0f * static_cast<float>(i), 0});
        Frames(1);
      }
      for (GUIJoyStick* stick : engine::GameObject::FindObjectsOfType<GUIJoyStick>(false))
        stickShown = stickShown || stick->gameObject()->activeInHierarchy();
      Frames(8);  // held 1.2 s in all
      engine::Input::InjectTouchUp(0, from + engine::Vector2{80, 0});
      Frames(1);
      steered = engine::Vector3::Distance(before, GAvatar::Get()->GetPos());
      return "joystick";
    }
    if (dynamic_cast<Tutorial_CardGuideHandsShuffleFocus*>(step) || dynamic_cast<Tutorial_CardUseWaiting*>(step)) {
      engine::GameObject* target = GuideTarget();
      auto at = target ? ScreenOf(target) : std::nullopt;
      if (!at) return "";
      Touch(*at);
      return dynamic_cast<Tutorial_CardUseWaiting*>(step) ? "card" : "shuffle";
    }
    if (dynamic_cast<Tutorial_CardGuideTouchPosition*>(step)) {
      // The ground where the first goblin stands, once the aim has begun.
      const std::vector<GMonster*> goblins = GObjectMgr::Get()->FindMonster(3101);
      GBattleControl* control = GBattleControl::IsSafe() ? GBattleControl::Get() : nullptr;
      auto at = !goblins.empty() && control && control->m_ActiveGuide == &control->m_Ground
                    ? ScreenOfGround(goblins.front()->GetPos())
                    : std::nullopt;
      if (!at) return "";
      Touch(*at);
      return "target";
    }
    return "";
  }
  // The joystick lesson: whether the on-screen stick showed under the finger,
  // and how far the held drag steered the avatar.
  bool stickShown = false;
  float steered = 0;
};

TEST_F(BattleTutorialTest, TheWholeBattleTutorialRunsHeadlessToItsEndAndHandsOverToTheGameServer) {
  // The tutorial field's begin, as the mode does it: the log of 1000 goes to
  // the game server, then the simulated server takes over and the graph loads
  // with the field's map.
  ASSERT_TRUE(testsupport::EnterInstantCombatField(eModeType::TutorialField));
  ASSERT_TRUE(testsupport::LoadSampleField());
  GUserDataMgr::Get()->SetCurrentField(120001, 0);
  GTutorialMgr* tutorials = Tutorials();
  tutorials->InitTutorialData(std::vector<int32_t>{});
  tutorials->SetSkipEnable(false);
  server->SetEnable(false);
  tutorials->CompleteBattleTutorial();
  ASSERT_TRUE(game.WaitForMessages(static_cast<int16_t>(OperationCode::TUTORIAL_LOG), 1));
  server->SetEnable(true);
  Tutorial::GTutorialFrameMgr* frames = FrameMgr();
  frames->PreLoad(Tutorial::GTutorialFrameMgr::kBattleTutorial);
  ASSERT_NE(frames->GetTutorialFSM(), nullptr);
  frames->PreLoad();
  frames->PreLoadBattleField();
  frames->PreLoadCard();
  frames->PreLoadCinema();
  ASSERT_NE(Tutorial::AvatarPlayer(), nullptr);  // made by the player spawn's preload
  Step();
  // The end of the field's loading: the camera on the avatar as the field
  // sets it, the avatar's phase, the card hand, the touches.
  ASSERT_TRUE(GAvatar::IsCreated());
  GGameCameraManager* camera = GGameCameraManager::Get();
  camera->SetFieldCameraInfo(DBC_Field::GetById(120001));
  camera->ChangeTarget(GAvatar::Get(), 0.0f);
  GAvatar::Get()->SetPhaseStart(true);
  GUICardMgr* cards = GUICardMgr::Get();
  cards->Create();
  ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return cards->GetHost() && cards->GetHost()->m_bInit; }));
  GTouchCtrl::Get()->Init(false);

  tutorials->Event_ModeIn("GModeTutorialField");
  ASSERT_TRUE(tutorials->IsPlaying());
  EXPECT_EQ(tutorials->CurrentTutorial()->ID, GTutorialMgr::BattleTutorialID);

  // The driver: frames of 100 ms until the end (at most four minutes of game
  // time), noting each state entered and, a few frames into each state that
  // waits for the player, doing what it asks (again after a while when the
  // state stays).
  std::vector<std::string> visited{StateName()};
  std::vector<std::string> pressed;
  int inState = 0;
  engine::Vector3 beforeWalk;
  std::vector<uint32_t> handAfterShuffle;
  uint32_t played = 0;
  std::optional<engine::Vector3> aimedAt;
  std::string guideText, strikeBackText;  // the lines shown before the fight and after its first hit
  int32_t chiefMax = 0, chiefLowest = 0;    // the chief's health while its fight runs
  for (int frame = 0; frame < 2400 && StateName() != "End"; ++frame) {
    Frames(1);
    if (StateName() == "Guide" && guideText.empty())
      if (auto* guide = GUIMgr::Get()->GetUI<GUITutorialGuideWindow>())
        for (GUIKavraFont* label : guide->gameObject()->GetComponentsInChildren<GUIKavraFont>(false))
          guideText += label->GetText();
    if (StateName() == "Strike back" && strikeBackText.empty())
      if (auto* dialog = GUIMgr::Get()->GetUI<GUITutorialDialog>(); dialog && dialog->Script())
        strikeBackText = dialog->Script()->Script();
    // The chief's fight: from its entrance to the fight's end (which then clears it).
    static const std::set<std::string> kChiefFight = {"Chief", "Entrance", "Boss line", "Smash", "Finish"};
    const std::vector<GMonster*> chief = GObjectMgr::Get()->FindMonster(3199);
    if (kChiefFight.count(StateName()) && !chief.empty() && chief.front()->GetUnitData()) {
      if (!chiefMax) chiefLowest = chiefMax = chief.front()->GetUnitData()->HpMax;
      chiefLowest = std::min(chiefLowest, chief.front()->GetUnitData()->Hp);
    }
    if (visited.back() != StateName()) {
      if (visited.back() == "Aim")
        if (Tutorial::CardDeckCollection* deck = Tutorial::AvatarPlayer()->Cards()) {
          played = deck->CurrCardId();
          if (deck->TargetInfo) aimedAt = deck->TargetInfo->DestPos;
        }
      visited.push_back(StateName());
      inState = 0;
      if (StateName() == "Use a card")
        for (const auto& card : cards->GetCardHands()->GetHands()) handAfterShuffle.push_back(card ? card->CardID : 0);
    }
    if (++inState % 20 != 5) continue;
    if (dynamic_cast<Tutorial_ClickMove*>(CurrentStep())) beforeWalk = GAvatar::Get()->GetPos();
    const std::string press = Press();
    if (!press.empty()) pressed.push_back(press);
    if (press == "click-move") {
      ASSERT_TRUE(testsupport::StepUntil(*m_engine, [&] { return StateName() != "Click move"; }));
      EXPECT_GT(engine::Vector3::Distance(beforeWalk, GAvatar::Get()->GetPos()), 0.1f);  // the touch walked it
    }
  }
  ASSERT_EQ(StateName(), "End") << ::testing::PrintToString(visited) << ::testing::PrintToString(pressed);
  EXPECT_THAT(visited, IsSupersetOf({"Player", "Wake up", "Walk", "Click move", "Joystick", "Hold the stick",
                                     "Goblins", "First hit", "Strike back", "Deal", "Shuffle", "Use a card", "Aim",
                                     "Fight", "Well done", "Chief", "Entrance", "Boss line", "Smash", "Finish",
                                     "Goodbye", "Fade", "End"}));
  // Each lesson took one touch: none was missed and none ended by itself.
  EXPECT_EQ(pressed, (std::vector<std::string>{"next", "next", "click-move", "next", "joystick", "next", "shuffle",
                                               "card", "target", "next", "next", "next"}));
  // The joystick lesson's drag shows the stick and steers the avatar with it.
  EXPECT_TRUE(stickShown);
  EXPECT_GT(steered, 0.5f);
  // The guide before the fight does not tell of the hit that comes after it.
  EXPECT_FALSE(guideText.empty());
  ASSERT_FALSE(strikeBackText.empty());
  EXPECT_EQ(guideText.find(strikeBackText), std::string::npos) << guideText;
  // After the guided card's dash the Warrior fights on: the chief takes its
  // hits before the fight's end clears it.
  ASSERT_GT(chiefMax, 0);
  EXPECT_LT(chiefLowest, chiefMax);
  // The shuffle brought the guided card (not in the opening hand), which was
  // played on the ground under the goblins.
  EXPECT_THAT(handAfterShuffle, ::testing::Contains(14002u));
  EXPECT_EQ(played, 14002u);
  ASSERT_TRUE(aimedAt.has_value());
  EXPECT_LT(engine::Vector3::Distance(*aimedAt, {12, 0, 9}), 1.5f);  // the first goblin's place
  // The card and the shuffle went to the simulated server, never to the game server.
  EXPECT_TRUE(game.Bodies(static_cast<int16_t>(OperationCode::CARD_USE)).empty());
  EXPECT_TRUE(game.Bodies(static_cast<int16_t>(OperationCode::CARD_SHUFFLE)).empty());

  // The hand-over: the tutorial is over, the simulated server is off and
  // removed, and the character list goes on the real connection.
  EXPECT_FALSE(tutorials->IsPlaying());
  EXPECT_TRUE(tutorials->GetSkipEnable());
  Step();
  EXPECT_FALSE(GVirtualServer::IsServerOn());
  EXPECT_FALSE(GVirtualServer::IsSafe());
  EXPECT_TRUE(game.WaitForMessages(static_cast<int16_t>(OperationCode::PLAYER_LIST), 1));
}

}  // namespace
}  // namespace tutorialtest
