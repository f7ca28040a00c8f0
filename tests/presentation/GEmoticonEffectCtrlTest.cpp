/*
 * Checks the mark that hangs over a unit's head for a quest step. The controller is bound to a
 * unit with Init and told the step; it plays the matching looping effect through the effect
 * manager once the unit's model is there, and replaces or removes it when the step changes.
 */
#include "presentation/effects/GEmoticonEffectCtrl.h"

#include <gtest/gtest.h>

#include "PresentationWorldTest.h"
#include "engine/File.h"
#include "engine/Resources.h"
#include "presentation/effects/GEffect.h"
#include "presentation/effects/GEffectMgr.h"

namespace {

class GEmoticonEffectCtrlTest : public presentationtest::PresentationWorldTest {
 protected:
  void SetUp() override {
    PresentationWorldTest::SetUp();
    // The prefab files must exist before a mark is played. Their root names differ, so the name of
    // the shown object tells which mark it is.
    for (const char* mark : {"Start", "Standby", "End"}) {
      ASSERT_TRUE(engine::File::WriteAllBytesAtomic(
          engine::Resources::RootFolder() + "/Effects/EF_UI_World_Quest_" + mark + ".prefab",
          std::string(R"({"root": {"name": "Quest_)") + mark + R"(", "components": [{"type": "ParticleSystem"}]}})"));
    }
  }
  // A mark counts as shown only if it exists, is switched on and is still listed by the effect
  // manager. Otherwise the answer is empty.
  static std::string Shown(const GEmoticonEffectCtrl& ctrl) {
    GEffect* mark = ctrl.m_Effect.Get();
    return mark && mark->gameObject()->activeSelf() && GEffectMgr::Get()->Find(mark) ? mark->gameObject()->GetName()
                                                                                      : "";
  }
};

TEST_F(GEmoticonEffectCtrlTest, AStepSetBeforeTheModelIsLoadedShowsItsMarkOnceItIs) {
  GMonster* npc = SpawnMonster(2011, {3, 0, 0});
  GEmoticonEffectCtrl ctrl;
  ctrl.Init(npc);
  ctrl.SetQuesState(Type_QuestStep::StandbyAccept);
  // Without a model the step is only remembered. UpdateState, called once the model is loaded, is
  // what brings the mark up.
  EXPECT_FALSE(ctrl.IsSafe());
  EXPECT_EQ(Shown(ctrl), "");
  UntilModel(npc);
  ctrl.UpdateState();
  EXPECT_TRUE(ctrl.IsSafe());
  EXPECT_EQ(Shown(ctrl), "Quest_Start");
  GEffect* mark = ctrl.m_Effect.Get();
  EXPECT_TRUE(mark->IsLoop());
  npc->SetPos({5, 0, 0});
  Step();
  // The unit moved to (5, 0, 0) and the mark keeps its height of 2 above it.
  EXPECT_EQ(mark->transform()->position(), (engine::Vector3{5, 2, 0}));  // over the head, following
}

TEST_F(GEmoticonEffectCtrlTest, ANewStepReplacesTheMarkAndNoneTakesItAway) {
  GMonster* npc = SpawnMonster(2011);
  UntilModel(npc);
  GEmoticonEffectCtrl ctrl;
  ctrl.Init(npc);
  ctrl.SetQuesState(Type_QuestStep::StandbyAccept);
  GEffect* first = ctrl.m_Effect.Get();
  ctrl.SetQuesState(Type_QuestStep::Progress);
  EXPECT_EQ(Shown(ctrl), "Quest_Standby");
  // The old mark is let go with a delay, so it may still be listed right after the new one has
  // appeared.
  Step(2);
  EXPECT_EQ(GEffectMgr::Get()->Find(first), nullptr);  // the first one let go
  ctrl.SetQuesState(Type_QuestStep::StandbyComplete);
  EXPECT_EQ(Shown(ctrl), "Quest_End");
  ctrl.SetQuesState(Type_QuestStep::None);
  Step(2);
  EXPECT_EQ(Shown(ctrl), "");
  // An empty list shows that none of the three marks was left behind.
  EXPECT_TRUE(GEffectMgr::Get()->m_Datas.empty());
}

}  // namespace
