/*
 * Checks a state machine whose states are sets of update, begin and end callbacks, by logging the
 * callbacks in the order they run. SetNextState only places a request, apart from an unforced
 * first one; UpdateState carries it out, calling end on the old state, begin on the new one and
 * then update. A condition function can veto a request, a delay can hold it back, and a forced
 * request re-enters the running state. The fixture registers every state except None, and most
 * tests first enter Idle and then clear the log.
 */
#include "core/GFSMStateCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "core/GTime.h"
#include "support/EngineTest.h"

// The test's enumerations outside the file's unnamed namespace: their name
// functions (EnumName, ToString), defined for every enumeration, need no use here.
namespace gfsmstatectrl_test {

enum class eUnit : int32_t { None = 0, Idle = 1, Attack = 2, Move = 3, Dead = 4 };
G_ENUM_NAMES(eUnit)
std::span<const EnumNameEntry> EnumNameEntries(eUnit) noexcept {
  // Static storage is required: the returned span only points at this array and would dangle if it
  // were a local.
  static constexpr EnumNameEntry kNames[] = {G_ENUM_ENTRY(eUnit, None), G_ENUM_ENTRY(eUnit, Idle),
                                             G_ENUM_ENTRY(eUnit, Attack), G_ENUM_ENTRY(eUnit, Move),
                                             G_ENUM_ENTRY(eUnit, Dead)};
  return kNames;
}

}  // namespace gfsmstatectrl_test

namespace {

using gfsmstatectrl_test::eUnit;

using Log = std::vector<std::string>;

class GFSMStateCtrlTest : public testsupport::EngineTest {
 protected:
  using Ctrl = GFSMStateCtrl<eUnit>;
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
    for (eUnit k : {eUnit::Idle, eUnit::Attack, eUnit::Move, eUnit::Dead}) {
      const std::string n = ToString(k);
      // The callbacks run long after this loop, so each one copies the name n. Only this is
      // captured by reference, as the log lives in the fixture.
      fsm.AddState(
          k, [this, n](Ctrl&) { log.push_back(n + ".update"); }, [this, n](Ctrl&) { log.push_back(n + ".begin"); },
          [this, n](Ctrl&) { log.push_back(n + ".end"); });
    }
  }
  // Refuses every change into Dead, and from Move to Attack.
  static bool Check(Ctrl&, eUnit from, eUnit to) { return to != eUnit::Dead && !(from == eUnit::Move && to == eUnit::Attack); }

  int owner = 0;
  Ctrl fsm{&owner, &Check};
  Log log;
};

TEST_F(GFSMStateCtrlTest, OnlyAForcedFirstRequestRunsTheFirstStatesBegin) {
  fsm.SetNextState(eUnit::Idle, true);
  fsm.UpdateState();
  EXPECT_EQ(log, (Log{"Idle.begin", "Idle.update"}));

  // A second machine with no condition function. An unforced first request makes Idle current at
  // once but skips its begin, so only the updates are logged.
  Ctrl quiet(&owner, nullptr);
  Log q;
  quiet.AddState(eUnit::Idle, [&](Ctrl&) { q.push_back("update"); }, [&](Ctrl&) { q.push_back("begin"); }, nullptr);
  EXPECT_EQ(quiet.GetCurrentState(), eUnit::None);
  quiet.SetNextState(eUnit::Idle, false);
  EXPECT_EQ(quiet.GetCurrentState(), eUnit::Idle);  // at once
  quiet.UpdateState();
  quiet.UpdateState();
  EXPECT_EQ(q, (Log{"update", "update"}));
  EXPECT_EQ(quiet.OwnerObject<int>(), &owner);
}

TEST_F(GFSMStateCtrlTest, ChangesApplyAtTheNextUpdateAndAForcedOneReentersTheRunningState) {
  fsm.SetNextState(eUnit::Idle, true);
  fsm.UpdateState();
  log.clear();
  fsm.SetNextState(eUnit::Attack, false);
  EXPECT_EQ(fsm.GetCurrentState(), eUnit::Idle);
  EXPECT_TRUE(log.empty());
  fsm.UpdateState();
  EXPECT_EQ(log, (Log{"Idle.end", "Attack.begin", "Attack.update"}));
  log.clear();
  fsm.UpdateState();
  // A forced request for the state already running calls begin again without calling end first, so
  // a state's begin must cope with being repeated.
  fsm.SetNextState(eUnit::Attack, true);
  fsm.UpdateState();
  EXPECT_EQ(log, (Log{"Attack.update", "Attack.begin", "Attack.update"}));
}

TEST_F(GFSMStateCtrlTest, ConditionVetoesChangesFromTheRunningAndFromThePendingState) {
  fsm.SetNextState(eUnit::Idle, true);
  fsm.UpdateState();
  fsm.SetNextState(eUnit::Dead, false);  // refused
  fsm.SetNextState(eUnit::Move, false);  // pending
  // A request is checked against the running state and also against the one already pending. Since
  // Move to Attack is vetoed, Move stays pending and is the one entered.
  fsm.SetNextState(eUnit::Attack, false);  // Idle -> Attack is fine, Move -> Attack is not
  log.clear();
  fsm.UpdateState();
  EXPECT_EQ(log, (Log{"Idle.end", "Move.begin", "Move.update"}));
  fsm.SetNextState(static_cast<eUnit>(9), true);
  EXPECT_TRUE(m_console->Contains("[key:9] is not registered."));
  // The message about a repeated key has a log type of its own, which is switched on here before
  // the second AddState so that the console receives it.
  GLog::Get()->AddType(eGLog::UIWarnning);
  fsm.AddState(eUnit::Idle, nullptr, nullptr, nullptr);
  EXPECT_TRUE(m_console->Contains("[UIWarnning] [key:Idle] is already exist."));
}

TEST_F(GFSMStateCtrlTest, DelayHoldsChangesBackKeepsTheLastReservationAndStopsWithTheGame) {
  fsm.SetNextState(eUnit::Idle, true);
  fsm.UpdateState();
  Step();
  fsm.SetDelayTime(2.0f);
  fsm.SetNextState(eUnit::Attack, false);
  // Replaces the waiting Attack: only one request is kept, so Attack never begins.
  fsm.SetNextState(eUnit::Move, false);
  log.clear();
  // The delay runs on scaled time. Five frames of one second at scale 0 don't count toward the 2
  // seconds, and the first frame at normal scale brings the count to 1. That makes six updates in
  // Idle; the next frame reaches 2 and lets Move in.
  auto stop = GTime::Get()->StartTimeScale(0.0f);
  for (int i = 0; i < 5; ++i) {
    Step(1, 1.0f);
    fsm.UpdateState();
  }
  GTime::Get()->EndTimeScale(stop);
  Step(1, 1.0f);
  fsm.UpdateState();
  EXPECT_EQ(log, Log(6, "Idle.update"));
  log.clear();
  Step(1, 1.0f);
  fsm.UpdateState();
  EXPECT_EQ(log, (Log{"Idle.end", "Move.begin", "Move.update"}));

  // A forced request ends the delay.
  fsm.SetDelayTime(10.0f);
  fsm.SetNextState(eUnit::Idle, true);
  log.clear();
  fsm.UpdateState();
  EXPECT_EQ(log, (Log{"Move.end", "Idle.begin", "Idle.update"}));
}

}  // namespace
