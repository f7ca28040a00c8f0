// The character previewer's data: its template lists, picks, the animation
// list of the previewed character and its retreat from game scenes.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "masterdata/enumtables/DBC_Type_Job.h"
#include "masterdata/tables/DBC_Monster.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/tables/DBC_Player.h"
#include "net/protocol/GPlayerData.h"
#include "presentation/devtools/GCPreviewer.h"
#include "support/InstantModes.h"
#include "support/WorldFixture.h"
#include "world/objects/GObjectMgr.h"
#include "world/objects/GObjectResProxy.h"
#include "world/players/GOtherPlayer.h"

namespace {

class GCPreviewerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The rows cover the cases of the list filter: 9001 and 9002 share a prefab, 9003 is the bare
    // prefix with no underscore, 9004 has MO only as its second part, and 9005 sorts before the
    // wolf although its id is higher. Among the NPCs, NPC_Gate begins with NPC rather than NP.
    InstallMasterData({"masterdata/lang.sql", "masterdata/enum_tables.sql", "masterdata/content_units.sql"}, R"SQL(
      INSERT INTO "Monster" ("ID", "DevName", "Prefab") VALUES
        (9001, 'Wolf', 'MO_Wolf_01'), (9002, 'Wolf again', 'MO_Wolf_01'), (9003, 'Bare', 'MO'),
        (9004, 'Later', 'X_MO_Y'), (9005, 'Ant', 'MO_Ant');
      INSERT INTO "Npc" ("ID", "DevName", "Prefab") VALUES
        (9101, 'Cat', 'NP_Cat'), (9102, 'Gate', 'NPC_Gate');
    )SQL");
  }
  // Steps one frame so that the lists are filled on return. Only for use outside a game mode,
  // where the previewer survives its first frame and the raw pointer stays valid.
  GCPreviewer* MakePreviewer() {
    auto* previewer = engine::GameObject::Create("Previewer")->AddComponent<GCPreviewer>();
    Step();
    return previewer;
  }
};

TEST_F(GCPreviewerTest, ListsTemplatesByTheirFirstNamePartOncePerNameInNameOrder) {
  GCPreviewer* previewer = MakePreviewer();
  ASSERT_NE(previewer, nullptr);
  // Five rows give three names: the second MO_Wolf_01 is merged and X_MO_Y is left out because its
  // first part is X.
  EXPECT_EQ(previewer->ListMonsterName, (std::vector<std::string>{"MO", "MO_Ant", "MO_Wolf_01"}));
  EXPECT_EQ(previewer->ListNpcName, (std::vector<std::string>{"NP_Cat"}));

  previewer->SetMonsterIdx("MO_Wolf_01");
  ASSERT_NE(previewer->GetCurMonster(), nullptr);
  EXPECT_EQ(previewer->GetCurMonster()->ID, 9001);  // the first row of the name
  // Cleared so that the warning checked next can only come from the refused pick.
  m_console->Clear();
  previewer->SetMonsterIdx("X_MO_Y");
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Can't Find this name : X_MO_Y"));
  // A name that is not listed leaves the earlier pick in place.
  EXPECT_EQ(previewer->GetCurMonster()->ID, 9001);
  previewer->SetNpcIdx("NP_Cat");
  EXPECT_EQ(previewer->GetCurNpc()->ID, 9101);

  ASSERT_EQ(previewer->ListPlayerName.size(), DBC_Player::Select().size());
  // The name and row lists run in parallel, so index i must mean the same player in both. A row
  // without a matching job has an empty name.
  for (size_t i = 0; i < previewer->ListPlayerDB.size(); ++i) {
    const DBC_Type_Job* job = DBC_Type_Job::GetById(static_cast<uint8_t>(previewer->ListPlayerDB[i]->ID));
    EXPECT_EQ(previewer->ListPlayerName[i], job ? job->Name() : "") << i;
  }
}

TEST_F(GCPreviewerTest, AnimationsAreListedWhenTheComponentComesWithinAFrame) {
  GCPreviewer* previewer = MakePreviewer();
  auto data = std::make_shared<GPlayerData>();
  data->ObjectId = 100;
  data->Job = 1;
  data->Hp = 100;
  GOtherPlayer* player = GObjectMgr::Get()->CreateOtherPlayer(data->ObjectId, data);
  // The model is needed before anything can be attached to it, and it arrives some frames after
  // the player is created.
  ASSERT_TRUE(player && StepUntil([&] { return player->IsSafeRes(); }, 10));
  auto* model = dynamic_cast<GCharacterRes*>(player->GetObjectRes()->GetRes());
  ASSERT_NE(model, nullptr);
  // The component is on the model's object but m_Animation does not refer to it yet, which is the
  // state the previewer has to wait out.
  auto* animation = model->gameObject()->AddComponent<engine::Animation>();
  animation->AddClip(std::make_shared<engine::AnimationClip>("Wave", 1.0f), "Wave");
  animation->AddClip(std::make_shared<engine::AnimationClip>("Bow", 1.0f), "Bow");
  previewer->MyCharacter.Reset(player);

  previewer->InitAnimList();  // no component yet: one frame's wait
  EXPECT_TRUE(previewer->IsListingAnimations());
  // Set before the waited frame runs, so the listing finds it. Clips appear in the order they were
  // added, and the first one becomes the pick.
  model->m_Animation.Reset(animation);
  Step();
  EXPECT_EQ(previewer->ListAnimName, (std::vector<std::string>{"Wave", "Bow"}));
  EXPECT_EQ(previewer->PickedAnimName, "Wave");
  EXPECT_FALSE(previewer->IsListingAnimations());

  // Second round: the single frame of waiting passes with no component, so setting it afterwards
  // has no effect. The list ends up empty while the earlier pick, Wave, is kept.
  model->m_Animation.Reset(nullptr);
  previewer->InitAnimList();
  Step();
  model->m_Animation.Reset(animation);  // too late
  Step();
  EXPECT_TRUE(previewer->ListAnimName.empty());
  EXPECT_EQ(previewer->PickedAnimName, "Wave");

  // Going away takes the previewed character out of the world.
  engine::Object::Destroy(previewer->gameObject());
  // The removal is checked after a frame, once the destruction has been carried out.
  Step();
  EXPECT_EQ(GObjectMgr::Get()->Find(100), nullptr);
}

TEST_F(GCPreviewerTest, InAGameSceneThePreviewerRemovesItself) {
  // The mode has to be entered before the previewer is created, because the previewer decides in
  // its first frame whether to stay.
  ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
  // Held weakly from the start: the previewer is gone by the end of its first frame.
  engine::Ref<GCPreviewer> previewer(engine::GameObject::Create("Previewer")->AddComponent<GCPreviewer>());
  Step();
  EXPECT_EQ(previewer.Get(), nullptr);
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "Some Scene has GCPreview Object"));
}

}  // namespace
