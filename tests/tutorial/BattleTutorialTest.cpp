// The battle tutorial of the sample content (the graph "TutorialFSM/
// BattleTutorial" and the tutorial's master-data rows, as they ship) played
// headless from the tutorial field's start to its end, against the simulated
// server, with a driver that answers what each step waits for.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Resources.h"
#include "masterdata/tables/DBC_Tutorial.h"
#include "player/GUserDataMgr.h"
#include "startup/eModeType.h"
#include "support/InstantModes.h"
#include "tutorial/GUITutorialDialog.h"
#include "tutorial/TutorialBattleSteps.h"
#include "tutorial/TutorialTest.h"
#include "tutorial/simulation/GVirtualServer.h"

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
    return SimulationTest::ExtraSql() + ReadContent("MasterData/31_tutorial.sql");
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
};

TEST_F(BattleTutorialTest, TheWholeBattleTutorialRunsHeadlessToItsEndAndHandsOverToTheGameServer) {
  // The tutorial field's begin, as the mode does it: the log of 1000 goes to
  // the game server, then the simulated server takes over and the graph loads.
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::TutorialField));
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

  tutorials->Event_ModeIn("GModeTutorialField");
  ASSERT_TRUE(tutorials->IsPlaying());
  EXPECT_EQ(tutorials->CurrentTutorial()->ID, GTutorialMgr::BattleTutorialID);

  // The driver: frames of 100 ms until the end (at most three minutes of game
  // time), noting each state entered and pressing Next on each line shown.
  std::vector<std::string> visited{StateName()};
  int lines = 0;
  for (int frame = 0; frame < 1800 && StateName() != "End"; ++frame) {
    Frames(1);
    if (visited.back() != StateName()) visited.push_back(StateName());
    auto* dialog = GUIMgr::Get()->GetUI<GUITutorialDialog>();
    Quest::State* state = FrameMgr()->GetTutorialFSM()->currentState();
    if (dialog && dialog->Script() && state && dynamic_cast<Tutorial_Dialog*>(state->GetMainBehaviour())) {
      dialog->On_Next();
      ++lines;
    }
  }
  ASSERT_EQ(StateName(), "End") << ::testing::PrintToString(visited);
  EXPECT_THAT(visited, IsSupersetOf({"Player", "Wake up", "Goblins", "First hit", "Strike back", "Fight",
                                     "Well done", "Chief", "Entrance", "Boss line", "Smash", "Finish", "Goodbye",
                                     "Fade", "End"}));
  EXPECT_EQ(lines, 5);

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
