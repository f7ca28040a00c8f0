// The players of a graph template tried on its own: inside the running game
// they remove their objects before they load anything; in a scene started
// outside the mode flow the phase player loads the master data, makes the
// local warrior at its own place and holds the camera at its angles.

#include <gtest/gtest.h>

#include <string>

#include "core/GTaskGroup.h"
#include "core/GTaskMgr.h"
#include "engine/GameObject.h"
#include "engine/ObjectTemplate.h"
#include "masterdata/tables/DBC_Player.h"
#include "net/protocol/GPlayerData.h"
#include "presentation/camera/GGameCameraManager.h"
#include "stage/phase/GPhasePlayer.h"
#include "stage/quest/GQuestPlayer.h"
#include "startup/eModeType.h"
#include "support/GameCamera.h"
#include "support/InstantModes.h"
#include "support/WorldFixture.h"
#include "world/avatar/GAvatar.h"
#include "world/objects/GObjectMgr.h"

namespace {

// A stage's graph template as authored: the graph's object with the phase
// player on one child (and the quest player on another).
constexpr const char* kPhasePlayer = R"({"name": "PhasePlayer", "position": [3, 0, 4], "rotation": [0, 90, 0],
   "components": [{"type": "GPhasePlayer", "fields": {"m_CameraFov": 40}}]})";
constexpr const char* kQuestPlayer = R"({"name": "QuestPlayer", "components": [{"type": "GQuestPlayer"}]})";

class GPhasePlayerTest : public testsupport::WorldTest {
 protected:
  engine::GameObject* Load(bool withQuestPlayer, bool withPhasePlayer = true) {
    std::string players = withPhasePlayer ? kPhasePlayer : "";
    if (withQuestPlayer) players += (players.empty() ? "" : ", ") + std::string(kQuestPlayer);
    const std::string text =
        std::string(R"({"version": 1, "root": {"name": "Stage_2101", "children": [)") + players + "]}}";
    std::string error;
    auto t = engine::ObjectTemplate::Parse(text, "PhaseFSM/Stage_2101", &error);
    EXPECT_TRUE(t) << error;
    m_template = std::move(t);
    return m_template ? m_template->Instantiate() : nullptr;
  }
  std::shared_ptr<engine::ObjectTemplate> m_template;
};

TEST_F(GPhasePlayerTest, InTheRunningGameBothPlayersRemoveTheirObjectsBeforeLoadingAnything) {
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::BattleField));
  engine::GameObject* root = Load(true);
  ASSERT_NE(root, nullptr);
  engine::Ref<engine::GameObject> phase(root->transform()->Find("PhasePlayer")->gameObject());
  engine::Ref<engine::GameObject> quest(root->transform()->Find("QuestPlayer")->gameObject());
  ASSERT_NE(phase->GetComponent<Phase::GPhasePlayer>(), nullptr);
  ASSERT_NE(quest->GetComponent<Quest::GQuestPlayer>(), nullptr);
  Step();
  Step();
  EXPECT_FALSE(phase.Get());
  EXPECT_FALSE(quest.Get());
  EXPECT_NE(root->transform(), nullptr);  // the graph's object stays
  EXPECT_FALSE(GAvatar::IsCreated());
}

TEST_F(GPhasePlayerTest, OutsideTheGameItMakesTheLocalWarriorAtItsPlaceAndHoldsTheCamera) {
  // The first Warrior row with speeds of its own each: the avatar runs at its
  // open-field speed and walks at its walking speed.
  InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql"},
                    R"SQL(UPDATE "Player" SET "WalkSpeed" = 1.5, "BattleRunSpeed" = 4.5, "OpenRunSpeed" = 6.25
                          WHERE "ID" = 7;)SQL");
  GGameCameraManager* camera = testsupport::MakeGameCamera();
  ASSERT_NE(camera, nullptr);
  engine::GameObject* root = Load(false);
  ASSERT_NE(root, nullptr);
  ASSERT_TRUE(StepUntil([] { return GAvatar::IsCreated(); }, 20));
  GAvatar* avatar = GAvatar::Get();
  const std::shared_ptr<GPlayerData> data = avatar->GetPlayerData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(GObjectMgr::Get()->Find(1), avatar);  // registered as object 1
  EXPECT_EQ(data->Job, 1);
  EXPECT_EQ(data->Hp, 1000);
  EXPECT_FLOAT_EQ(data->X, 3.0f);
  EXPECT_FLOAT_EQ(data->Z, 4.0f);
  EXPECT_NEAR(data->Head, 90.0f, 0.01f);
  const DBC_Player* warrior = DBC_Player::First([](const DBC_Player& r) { return r.Job == 1; });
  ASSERT_NE(warrior, nullptr);
  EXPECT_FLOAT_EQ(data->RunSpeed, warrior->OpenRunSpeed);
  EXPECT_FLOAT_EQ(data->WalkSpeed, warrior->WalkSpeed);
  EXPECT_FLOAT_EQ(data->RunSpeed, 6.25f);
  EXPECT_FLOAT_EQ(data->WalkSpeed, 1.5f);
  EXPECT_EQ(camera->GetTargetObj(), avatar);
  // The player's angles and field of view, applied on its first frame.
  Step();
  const engine::Vector3 lookAt = camera->GetLookatInfo();
  EXPECT_NEAR(lookAt.x, 30.0f, 0.01f);
  EXPECT_NEAR(lookAt.y, -140.0f, 0.01f);
  EXPECT_NEAR(lookAt.z, 17.0f, 0.01f);
  EXPECT_FLOAT_EQ(camera->GetFov(), 40.0f);
  // A new field of view alone, the angles as they were, reaches the camera too.
  auto* player = root->transform()->Find("PhasePlayer")->gameObject()->GetComponent<Phase::GPhasePlayer>();
  ASSERT_NE(player, nullptr);
  player->m_CameraFov = 55.0f;
  Step();
  EXPECT_FLOAT_EQ(camera->GetFov(), 55.0f);
  EXPECT_NEAR(camera->GetLookatInfo().y, -140.0f, 0.01f);
}

// The quest player loads under a task group of its own name: a phase player's
// group running meanwhile does not keep it from making its avatar.
TEST_F(GPhasePlayerTest, TheQuestPlayerLoadsUnderItsOwnTaskGroup) {
  ASSERT_NE(testsupport::MakeGameCamera(), nullptr);
  GTaskGroup* phases = GTaskMgr::Get()->MakeTaskGroup("GPhasePlayer", nullptr);
  ASSERT_NE(phases, nullptr);
  ASSERT_NE(Load(true, false), nullptr);
  EXPECT_TRUE(StepUntil([] { return GAvatar::IsCreated(); }, 20));
  EXPECT_EQ(GTaskMgr::Get()->FindGroup("GPhasePlayer"), phases);
}

}  // namespace
