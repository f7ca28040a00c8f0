// A character's unit flags from the server and the reactions a change starts,
// in their order within one update.

#include <gmock/gmock.h>

#include "AuraTest.h"
#include "ui/cards/hand/GUICardMgr.h"
#include "combat/auras/GCrowdCtrl.h"
#include "core/GSeams.h"
#include "engine/GameObject.h"
#include "net/protocol/GMonsterData.h"
#include "net/protocol/ModelEnums.h"
#include "net/protocol/ObjectGuid.h"
#include "startup/GPrefabTool.h"
#include "support/LocalAvatar.h"
#include "world/avatar/GAvatar.h"

namespace auratest {
namespace {

using F = UnitFlags;

// A character that writes down the reactions it is asked for.
class ReactingMonster : public GMonster {
 public:
  std::vector<std::string> told;
  // Set by ReactionStart and cleared by ReactionEnd, and returned by IsReactionState, so the crowd
  // control sees a reaction as running from one update to the next and can tell a start from an
  // update.
  bool reacting = false;
  void SetAnimationPause(bool isPause) override { told.push_back(isPause ? "Pause" : "Resume"); }
  // Notes the call, then runs the character's own Stand, so whatever standing up sets off still
  // happens and shows in the log after "Stand".
  void Stand() override {
    told.push_back("Stand");
    GCharacter::Stand();
  }
  void OnUpdateSilenced() override { told.push_back("Silenced"); }
  void PvpChatPopup(bool isShow) override { told.push_back(isShow ? "Duel on" : "Duel off"); }
  bool IsReactionState() const override { return reacting; }
  // The log holds the whole flag set as a number: stunned (1) with freeze (8) reads "Start 9".
  void ReactionStart(UnitFlags flags) override {
    reacting = true;
    told.push_back("Start " + std::to_string(static_cast<int>(flags)));
  }
  void ReactionUpdate(UnitFlags flags) override { told.push_back("Update " + std::to_string(static_cast<int>(flags))); }
  void ReactionEnd() override {
    reacting = false;
    told.push_back("End");
  }
};

class GCrowdCtrlTest : public AuraTest {
 protected:
  void SetUp() override {
    AuraTest::SetUp();
    owner = GPrefabTool::CreateInstance<ReactingMonster>(nullptr, "");
    auto data = std::make_shared<GMonsterData>();
    data->ObjectId = ObjectGuid::GetMonsterId(5, 2002).Full;
    data->Hp = 100;
    ASSERT_TRUE(owner->Create(data));
    crowd = owner->GetCrowdCtrl();
  }
  void TearDown() override {
    // The owner goes before the base fixture is torn down; crowd was obtained from it and must not
    // be used afterwards.
    engine::Object::DestroyImmediate(owner->gameObject());
    AuraTest::TearDown();
  }
  ReactingMonster* owner = nullptr;
  GCrowdCtrl* crowd = nullptr;
};

TEST_F(GCrowdCtrlTest, ChangesReactInFlagOrderAndTheReactionComesLast) {
  struct Case {
    const char* what;
    UnitFlags flags;
    std::vector<std::string> told;
  };
  // The rows build on each other, since one owner takes them all and what is told depends on the
  // flags left by the row before. Floating (16) with immune (4) gives "Update 20", and dropping
  // the float leaves "Update 4". The later "Start 2313" is a start, not an update, because "End"
  // cleared the reaction and the knockdown began none. Moving or removing a row changes what the
  // next one expects.
  const Case cases[] = {
      {"stunned and frozen: the pause first, then the reaction", F::Stunned | F::Freeze, {"Pause", "Start 9"}},
      {"the same set again changes nothing", F::Stunned | F::Freeze, {}},
      {"the freeze ends, the stun stays: the stand goes back into the reaction", F::Stunned,
       {"Resume", "Stand", "Update 1"}},
      {"the stun gives way to a float while immune", F::Floating | F::Immuned, {"Update 20"}},
      {"the float ends, the immunity stays: an update, not an end", F::Immuned, {"Update 4"}},
      {"a stun added while reacting updates the reaction", F::Immuned | F::Stunned, {"Update 5"}},
      {"the last flags go: the reaction ends", F::None, {"End"}},
      {"knocked down alone: no reaction refresh", F::KnockDown, {}},
      {"freeze, silence, duel and stun at once, in that order", F::Freeze | F::Silenced | F::PvP | F::Stunned,
       {"Pause", "Silenced", "Duel on", "Start 2313"}},
      {"the duel ends", F::Freeze | F::Silenced | F::Stunned, {"Duel off"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Keeps only the calls of this row's update, so an empty expectation really means that nothing
    // was called.
    owner->told.clear();
    crowd->UpdateData(c.flags);
    EXPECT_EQ(owner->told, c.told);
    EXPECT_EQ(crowd->GetUnitFlags(), c.flags);
  }
  crowd->ClearInfo();
  EXPECT_EQ(crowd->GetUnitFlags(), F::None);
}

TEST_F(GCrowdCtrlTest, MoveStandAndHitByFlag) {
  struct Case {
    UnitFlags flags;
    bool move, hit;
  };
  // Stunned is the one row that tells the two columns apart: the unit cannot move but can still be
  // hit.
  const Case cases[] = {
      {F::None, true, true},         {F::Stunned, false, true},   {F::KnockDown, false, false},
      {F::Freeze, false, false},     {F::Floating, false, false}, {F::Immuned | F::Silenced, true, true},
      {F::PvP | F::CardBlock, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.flags));
    crowd->UpdateData(c.flags);
    EXPECT_EQ(crowd->CanMove(), c.move);
    EXPECT_EQ(crowd->CanStand(), c.move);
    EXPECT_EQ(crowd->CanHit(), c.hit);
    // Equality is enough because the only row with the stun has it alone; a row combining it with
    // other flags would need a bit test here.
    EXPECT_EQ(crowd->IsStunned(), c.flags == F::Stunned);
  }
}

// Whether the battle hand holds the silence as a reason against playing cards.
bool HandSilenced() {
  // Only the reaction bit is masked out, so other reasons for disabling cards do not affect the
  // answer.
  return GUICardMgr::Get()->AutoFlag().Bits() & static_cast<int32_t>(GUICardAutoFlag::eDisableCards::Reaction);
}

TEST_F(AuraTest, ASilencedAvatarTellsTheHandThatCardsMayNotBeUsed) {
  testsupport::LocalAvatar me;
  me.data.Job = 1;
  me.data.Hp = 100;
  GAvatar* avatar = me.Make();
  ASSERT_NE(avatar, nullptr);
  avatar->GetCrowdCtrl()->UpdateData(F::Silenced);
  EXPECT_TRUE(HandSilenced());
  avatar->GetCrowdCtrl()->UpdateData(F::None);
  EXPECT_FALSE(HandSilenced());
  // Read after the silence has been lifted: the round trip leaves no reaction running on the
  // avatar.
  EXPECT_FALSE(avatar->IsReactionState());
  me.Remove();
}

}  // namespace
}  // namespace auratest
