// The shape of an owner whose states are steps of its own (GFSMStateCtrl): the
// key is an X-list enumeration with None = 0; the owner holds the machine by
// value, lists every state once in one table of member-function steps, enters
// the first state with a forced request and advances it once per frame.

#include "core/GFSMStateCtrl.h"

#include <gtest/gtest.h>

#include "core/EnumNames.h"
#include "support/EngineTest.h"

// The test's enumerations outside the file's unnamed namespace: their name
// functions (EnumName, ToString), defined for every enumeration, need no use here.
namespace functiontable_test {

#define G_E_DRILL_STATE_VALUES(X) \
  X(None, 0)                      \
  X(Idle, 1)                      \
  X(Hit, 2)                       \
  X(Down, 3)                      \
  X(Max, 4)
G_ENUM(eDrillState, int32_t, G_E_DRILL_STATE_VALUES)
G_ENUM_TABLE(eDrillState, G_E_DRILL_STATE_VALUES)

}  // namespace functiontable_test

namespace {

using functiontable_test::eDrillState;

// A training dummy: it stands idle, shakes for a moment when hit (a hit during
// the shake starts it again) and stays down once its hit points are gone.
class GDrillTarget {
 public:
  using Ctrl = GFSMStateCtrl<eDrillState>;
  static constexpr float kShakeTime = 0.5f;

  explicit GDrillTarget(int hp) : m_Hp(hp) {
    // The table, in the machine's order: update, begin, end (nullptr: no step).
    m_Fsm.AddState(eDrillState::Idle, nullptr, [this](Ctrl&) { BeginIdle(); }, nullptr);
    m_Fsm.AddState(eDrillState::Hit, nullptr, [this](Ctrl&) { BeginHit(); }, [this](Ctrl&) { EndHit(); });
    m_Fsm.AddState(eDrillState::Down, nullptr, [this](Ctrl&) { BeginDown(); }, nullptr);
    m_Fsm.SetNextState(eDrillState::Idle, true);
  }

  // Once per frame, from the owner's behaviour.
  void Update() { m_Fsm.UpdateState(); }
  void Hit() { m_Fsm.SetNextState(eDrillState::Hit, true); }

  eDrillState State() const { return m_Fsm.GetCurrentState(); }
  int Hp() const { return m_Hp; }
  bool IsShaking() const { return m_IsShaking; }

 private:
  // Nothing leaves Down.
  static bool CanChange(Ctrl&, eDrillState from, eDrillState /*to*/) { return from != eDrillState::Down; }

  void BeginIdle() {}
  void BeginHit() {
    --m_Hp;
    m_IsShaking = true;
    m_Fsm.SetDelayTime(kShakeTime);
    m_Fsm.SetNextState(m_Hp > 0 ? eDrillState::Idle : eDrillState::Down, false);  // taken once the shake ends
  }
  void EndHit() { m_IsShaking = false; }
  void BeginDown() {}

  int m_Hp;
  bool m_IsShaking = false;
  Ctrl m_Fsm{this, &GDrillTarget::CanChange};
};

class FunctionTableMachineTest : public testsupport::EngineTest {
 protected:
  void Frames(GDrillTarget& target, int count) {
    for (int i = 0; i < count; ++i) {
      Step(1, 0.1f);
      target.Update();
    }
  }
};

TEST_F(FunctionTableMachineTest, ADrillTargetShakesAfterEachHitAndStaysDownOnceItsHitPointsAreGone) {
  GDrillTarget target(3);
  target.Update();
  EXPECT_EQ(target.State(), eDrillState::Idle);

  target.Hit();
  Frames(target, 1);
  EXPECT_EQ(target.State(), eDrillState::Hit);
  EXPECT_EQ(target.Hp(), 2);
  EXPECT_TRUE(target.IsShaking());
  Frames(target, 7);  // the shake is over
  EXPECT_EQ(target.State(), eDrillState::Idle);
  EXPECT_FALSE(target.IsShaking());

  target.Hit();
  Frames(target, 3);
  target.Hit();  // the shake starts again
  Frames(target, 4);
  EXPECT_EQ(target.State(), eDrillState::Hit);
  EXPECT_EQ(target.Hp(), 0);
  Frames(target, 3);
  EXPECT_EQ(target.State(), eDrillState::Down);
  EXPECT_FALSE(target.IsShaking());

  target.Hit();  // refused: nothing leaves Down
  Frames(target, 2);
  EXPECT_EQ(target.State(), eDrillState::Down);
  EXPECT_EQ(target.Hp(), 0);
}

}  // namespace
