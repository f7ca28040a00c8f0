/*
 * Drives GStateCtrl, a state machine keyed by an enumeration, through its changes. Change looks up
 * the target, asks the current state whether it may leave, and calls OnEnd; the end report then
 * starts the new state's OnBegin, and the begin report finishes the change and calls the callback.
 * A state that holds back a report leaves the change running, and other changes are refused until
 * it arrives. Removed states stay alive until an update with no change running. The states log
 * their calls to g_events, whose order the tests compare.
 */
#include "core/GStateCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/EnumNames.h"
#include "support/EngineTest.h"

// The test's enumerations outside the file's unnamed namespace: their name
// functions (EnumName, ToString), defined for every enumeration, need no use here.
namespace gstatectrl_test {

enum class eDoor : int32_t { None = 0, Closed = 1, Open = 2, Locked = 3, Broken = 4, Max = 5 };
G_ENUM_NAMES(eDoor)
std::span<const EnumNameEntry> EnumNameEntries(eDoor) noexcept {
  static constexpr EnumNameEntry kNames[] = {G_ENUM_ENTRY(eDoor, None),   G_ENUM_ENTRY(eDoor, Closed),
                                             G_ENUM_ENTRY(eDoor, Open),   G_ENUM_ENTRY(eDoor, Locked),
                                             G_ENUM_ENTRY(eDoor, Broken), G_ENUM_ENTRY(eDoor, Max)};
  return kNames;
}

}  // namespace gstatectrl_test

namespace {

using gstatectrl_test::eDoor;

// Has no name table, unlike eDoor, so its keys appear as numbers in the log.
enum class eBare : int32_t { None = 0, One = 1 };

std::vector<std::string> g_events;

// Records its calls; the begin and end reports are held back while `hold*` is set.
class GDoorState : public GStateBase<eDoor> {
 public:
  void OnBegin(const std::any& data) override {
    // An empty payload is written as "-". Any other payload must hold an int, since any_cast
    // throws on a different type.
    std::string payload = data.has_value() ? std::to_string(std::any_cast<int>(data)) : "-";
    g_events.push_back(GetStateName() + ".OnBegin(" + payload + ")");
    // The base call reports the begin as complete. Skipping it leaves the change running until the
    // test calls OnBeginComplete itself.
    if (!holdBegin) GStateBase::OnBegin(data);
  }
  void OnEnd() override {
    g_events.push_back(GetStateName() + ".OnEnd");
    // As with the begin: without the base call the new state does not start until OnEndComplete is
    // called from outside.
    if (!holdEnd) GStateBase::OnEnd();
  }
  void Update() override { g_events.push_back(GetStateName() + ".Update"); }
  void LateUpdate() override { g_events.push_back(GetStateName() + ".LateUpdate"); }
  bool Destroy() override {
    g_events.push_back(GetStateName() + ".Destroy");
    return true;
  }
  bool holdBegin = false;
  bool holdEnd = false;
};
class GClosedState : public GDoorState {};
class GOpenState : public GDoorState {};
class GLockedState : public GDoorState {};
class GRefusingState : public GDoorState {
 public:
  // A false from Create makes AddState return null and leaves the key unregistered.
  bool Create(eDoor) override { return false; }
};

class GDoorCtrl : public GStateCtrl<eDoor> {
 public:
  bool Init(GStateOwner owner) override {
    GStateCtrl::Init(owner);
    // The order of these calls matters to the tests: Clear destroys the states in the order in
    // which they were added.
    closed = AddState<GClosedState>(eDoor::Closed);
    open = AddState<GOpenState>(eDoor::Open);
    locked = AddState<GLockedState>(eDoor::Locked);
    return true;
  }
  void OnEndComplete() override {
    // Logged before the base call, because the base goes on to begin the new state; the other way
    // round OnBegin would come first in the list.
    g_events.push_back("ctrl.OnEndComplete");
    GStateCtrl::OnEndComplete();
  }
  GClosedState* closed = nullptr;
  GOpenState* open = nullptr;
  GLockedState* locked = nullptr;
};

struct DoorBase {
  virtual ~DoorBase() = default;
  int base = 1;
};
struct Door : DoorBase {
  int own = 2;
};
// Has no relation to Door, so asking for the owner as this type must give null.
struct Unrelated {};

class GStateCtrlTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
    g_events.clear();
    ctrl.Init(&owner);
  }
  // Closed <-> Open, Closed -> Locked; Locked allows nothing.
  void AllowDoorMoves() {
    ctrl.AddAllowState(eDoor::Closed, eDoor::Open);
    ctrl.AddAllowState(eDoor::Open, eDoor::Closed);
    ctrl.AddAllowState(eDoor::Closed, eDoor::Locked);
  }
  size_t Warnings() const { return m_console->Count(engine::LogLevel::Warning); }

  // Declared before `ctrl`, so it is destroyed after the controller that holds its address.
  Door owner;
  GDoorCtrl ctrl;
};

TEST_F(GStateCtrlTest, FirstChangeSkipsTheAllowTestAndBeginsWithThePayloadBeforeReturning) {
  bool finished = false;
  EXPECT_EQ(ctrl.GetCurrentStateType(), eDoor::None);
  EXPECT_TRUE(ctrl.IsEqualState(eDoor::None));
  EXPECT_TRUE(ctrl.Change(eDoor::Locked, 7, [&] { finished = true; }));
  // The end report appears although no state was left: the first change takes the same path as
  // later ones, without an OnEnd.
  EXPECT_EQ(g_events, (std::vector<std::string>{"ctrl.OnEndComplete", "GLockedState.OnBegin(7)"}));
  EXPECT_TRUE(finished);
  EXPECT_FALSE(ctrl.IsDoingChange());
  EXPECT_EQ(ctrl.GetCurrentStateType(), eDoor::Locked);
  EXPECT_EQ(ctrl.GetCurrentState<GLockedState>(), ctrl.locked);
  EXPECT_EQ(ctrl.GetCurrentState<GOpenState>(), nullptr);
}

TEST_F(GStateCtrlTest, AllowedChangeEndsTheOldStateThenBeginsTheNewOneAndReportsTheNewKeyMeanwhile) {
  AllowDoorMoves();
  ctrl.Change(eDoor::Closed);
  g_events.clear();
  ctrl.closed->holdEnd = true;
  bool finished = false;
  ASSERT_TRUE(ctrl.Change(eDoor::Open, 3, [&] { finished = true; }));
  // With the end held back, the key is already the new one while the new state has not begun. A
  // caller that needs the state to be running must wait for the callback.
  EXPECT_EQ(ctrl.GetCurrentStateType(), eDoor::Open);
  EXPECT_TRUE(ctrl.IsEqualState(eDoor::Open));
  EXPECT_FALSE(finished);
  ctrl.OnEndComplete();  // the old state reports its end later
  EXPECT_EQ(g_events, (std::vector<std::string>{"GClosedState.OnEnd", "ctrl.OnEndComplete", "GOpenState.OnBegin(3)"}));
  EXPECT_TRUE(finished);
}

TEST_F(GStateCtrlTest, RefusedChangesWarnAndLeaveTheMachineAsItWas) {
  AllowDoorMoves();
  ctrl.Change(eDoor::Closed, 1);
  ctrl.Change(eDoor::Locked, 2);
  // The three reasons for a refusal: a registered target that is not allowed, the current state
  // without a self-allow, and a key with no state.
  struct Case {
    eDoor target;
    const char* warning;
  } cases[] = {
      {eDoor::Open, "state change fail [GLockedState] -> [GOpenState]"},
      {eDoor::Locked, "state change fail [GLockedState] -> [GLockedState]"},  // no self-allow
      {eDoor::Broken, "State Find Fail. Broken"},
  };
  for (const Case& c : cases) {
    m_console->Clear();
    g_events.clear();
    bool finished = false;
    EXPECT_FALSE(ctrl.Change(c.target, 9, [&] { finished = true; })) << c.warning;
    EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, c.warning)) << c.warning;
    // Exactly one warning each, so a refusal stops at the first reason it finds.
    EXPECT_EQ(Warnings(), 1u) << c.warning;
    EXPECT_TRUE(g_events.empty()) << c.warning;
    EXPECT_FALSE(finished);
    EXPECT_FALSE(ctrl.IsDoingChange());
    EXPECT_EQ(ctrl.GetCurrentStateType(), eDoor::Locked);
  }
  // The payload of the last accepted change is still the one handed on.
  ctrl.AddAllowState(eDoor::Locked, eDoor::Closed);
  g_events.clear();
  ctrl.Change(eDoor::Closed);
  // This change was given no payload, so the state gets an empty one: neither the 2 accepted
  // earlier nor the refused 9 turns up.
  EXPECT_EQ(g_events.back(), "GClosedState.OnBegin(-)");
}

TEST_F(GStateCtrlTest, ChangeToTheSameStateNeedsItsSelfAllowAndEndsThenBeginsTheSameObject) {
  ctrl.Change(eDoor::Open);
  // The states covered include Open itself, which is what permits the change from Open to Open
  // below.
  ASSERT_TRUE(ctrl.AddAllow_StateToAll(eDoor::Open));
  g_events.clear();
  EXPECT_TRUE(ctrl.Change(eDoor::Open, 5));
  EXPECT_EQ(g_events, (std::vector<std::string>{"GOpenState.OnEnd", "ctrl.OnEndComplete", "GOpenState.OnBegin(5)"}));
}

TEST_F(GStateCtrlTest, ChangeReportedLaterRefusesOtherChangesAndWithholdsUpdatesUntilItFinishes) {
  ctrl.AddAllow_AllToAll();
  ctrl.open->holdBegin = true;
  int finishes = 0;
  ASSERT_TRUE(ctrl.Change(eDoor::Open, 1, [&] { ++finishes; }));
  EXPECT_TRUE(ctrl.IsDoingChange());
  EXPECT_EQ(finishes, 0);

  g_events.clear();
  // The new state's OnBegin has been called but not reported complete, so it gets no updates yet.
  ctrl.Update();
  ctrl.LateUpdate();
  EXPECT_TRUE(g_events.empty());

  m_console->Clear();
  // Adding 100 makes a wrongly stored callback visible: the count would not be the 1 expected
  // below.
  EXPECT_FALSE(ctrl.Change(eDoor::Closed, 2, [&] { finishes += 100; }));
  EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "already change state. [GOpenState]"));
  EXPECT_TRUE(g_events.empty());

  ctrl.OnBeginComplete();  // the state's work is done
  EXPECT_EQ(finishes, 1);  // the refused call's callback was not stored
  EXPECT_FALSE(ctrl.IsDoingChange());
  ctrl.Update();
  ctrl.LateUpdate();
  EXPECT_EQ(g_events, (std::vector<std::string>{"GOpenState.Update", "GOpenState.LateUpdate"}));
}

TEST_F(GStateCtrlTest, FinishCallbackMayStartTheNextChangeButTheOldStatesEndMayNot) {
  AllowDoorMoves();
  std::vector<std::string> order;
  ctrl.Change(eDoor::Closed, 0, [&] {
    order.push_back("closed done");
    // The inner Change succeeds, so the first change is already over when its callback runs. A
    // callback called any earlier would see the inner change refused.
    EXPECT_TRUE(ctrl.Change(eDoor::Open, 1, [&] { order.push_back("open done"); }));
  });
  EXPECT_EQ(order, (std::vector<std::string>{"closed done", "open done"}));
  EXPECT_EQ(ctrl.GetCurrentStateType(), eDoor::Open);

  // From inside OnEnd the change in progress refuses a second one.
  ctrl.open->holdEnd = true;
  ASSERT_TRUE(ctrl.Change(eDoor::Closed));
  m_console->Clear();
  EXPECT_FALSE(ctrl.Change(eDoor::Open));
  // The warning names the state being entered, as the current state is switched before the old one
  // has reported its end.
  EXPECT_TRUE(m_console->Contains("already change state. [GClosedState]"));
  ctrl.OnEndComplete();
  EXPECT_FALSE(ctrl.IsDoingChange());
}

TEST_F(GStateCtrlTest, ResetOrClearDuringAChangeKeepsItRunningUntilThePendingReportArrives) {
  ctrl.AddAllow_AllToAll();
  ctrl.Change(eDoor::Closed);
  ctrl.closed->holdEnd = true;
  // Kept aside because the report has to come from this object after Clear has emptied the table.
  // The pointer stays valid until the Update further down.
  GClosedState* leaving = ctrl.closed;
  bool finished = false;
  ASSERT_TRUE(ctrl.Change(eDoor::Open, 0, [&] { finished = true; }));
  g_events.clear();
  ctrl.Clear();
  // Destroyed in registration order; the current state is not ended.
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"GClosedState.Destroy", "GOpenState.Destroy", "GLockedState.Destroy"}));
  EXPECT_TRUE(ctrl.IsDoingChange());
  // Clear drops the current state but not the change, so the key reads None while IsDoingChange is
  // still true.
  EXPECT_EQ(ctrl.GetCurrentStateType(), eDoor::None);

  // The removed state can still report; with no current state the change finishes.
  g_events.clear();
  leaving->GetStateCtrl()->OnEndComplete();
  // No OnBegin follows: Clear took the target away too, and the end report alone closes the
  // change.
  EXPECT_EQ(g_events, (std::vector<std::string>{"ctrl.OnEndComplete"}));
  EXPECT_TRUE(finished);
  EXPECT_FALSE(ctrl.IsDoingChange());
  ctrl.Update();  // removed states are released here

  m_console->Clear();
  EXPECT_FALSE(ctrl.Change(eDoor::Open));
  EXPECT_TRUE(m_console->Contains("State Find Fail. Open"));
}

// Tells when it goes.
class GMortalState : public GDoorState {
 public:
  // Separates the two ends of a state: Destroy gives up its content, while this entry marks the
  // object itself being freed.
  ~GMortalState() override { g_events.push_back("~GMortalState"); }
};

class GMortalCtrl : public GStateCtrl<eDoor> {
 public:
  bool Init(GStateOwner owner) override {
    GStateCtrl::Init(owner);
    mortal = AddState<GMortalState>(eDoor::Closed);
    AddState<GOpenState>(eDoor::Open);
    AddAllow_AllToAll();
    return true;
  }
  GMortalState* mortal = nullptr;
};

TEST_F(GStateCtrlTest, ARemovedOrClearedStateLivesUntilItsPendingReportArrives) {
  enum class How { RemoveState, Clear };
  for (How how : {How::RemoveState, How::Clear}) {
    SCOPED_TRACE(static_cast<int>(how));
    GMortalCtrl mc;
    mc.Init(&owner);
    mc.Change(eDoor::Closed);
    GMortalState* leaving = mc.mortal;
    leaving->holdEnd = true;
    bool finished = false;
    ASSERT_TRUE(mc.Change(eDoor::Open, 0, [&] { finished = true; }));
    g_events.clear();
    // The two ways differ in what the late report finds: after RemoveState the target Open is
    // still there, after Clear there is no current state. In both the callback runs.
    if (how == How::RemoveState) mc.RemoveState(eDoor::Closed);
    else mc.Clear();
    EXPECT_EQ(g_events.front(), "GMortalState.Destroy");  // removing destroys the state's content at once
    ASSERT_EQ(std::count(g_events.begin(), g_events.end(), "~GMortalState"), 0);
    mc.Update();  // the change is still running: nothing is released
    // A failure has to stop the test here, because `leaving` is dereferenced next.
    ASSERT_EQ(std::count(g_events.begin(), g_events.end(), "~GMortalState"), 0);

    leaving->GetStateCtrl()->OnEndComplete();  // the late report of a state no longer registered
    EXPECT_TRUE(finished);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "~GMortalState"), 0);
    mc.LateUpdate();  // the first update with no change running lets it go
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "~GMortalState"), 1);
  }
}

TEST_F(GStateCtrlTest, AStateHeldByNothingElseLivesUntilTheNextUpdate) {
  // The current state has left the table; each way of letting it go keeps it
  // alive until the next Update with no change running.
  enum class How { Reset, Clear, Change };
  for (How how : {How::Reset, How::Clear, How::Change}) {
    SCOPED_TRACE(static_cast<int>(how));
    GMortalCtrl mc;
    mc.Init(&owner);
    mc.Change(eDoor::Closed);
    // Takes the state out of the table while it is current, so no table entry keeps it alive in
    // the steps below.
    mc.RemoveState(eDoor::Closed);  // still current: the machine holds it there
    g_events.clear();
    if (how == How::Reset) mc.Reset();
    else if (how == How::Clear) mc.Clear();
    else ASSERT_TRUE(mc.Change(eDoor::Open));
    EXPECT_NE(mc.GetCurrentStateType(), eDoor::Closed);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "~GMortalState"), 0);
    // In the Change round the switch was complete when Change returned, and still the object is
    // freed here and not earlier.
    mc.Update();
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "~GMortalState"), 1);
  }
}

// Answers the allow questions from a script, one answer per question.
class GScriptedState : public GDoorState {
 public:
  bool IsAllowState(const GStateBase* target) const override {
    ++asked;
    // With the script used up, the real allow rule answers, so a state without a script behaves
    // normally.
    if (answers.empty()) return GDoorState::IsAllowState(target);
    const bool answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  // Mutable, because IsAllowState is const and yet has to use up an answer and count the question.
  mutable std::vector<bool> answers;
  mutable int asked = 0;
};

TEST_F(GStateCtrlTest, AChangeNeedsBothTheEndAndTheBeginConditionOfTheCurrentStatesAllowSet) {
  struct Case {
    std::vector<bool> answers;  // to the end condition, then to the begin condition
    bool accepted;
  };
  const Case cases[] = {
      {{true, true}, true},
      {{true, false}, false},
      {{false, true}, false},
      {{false, false}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.answers[0] << c.answers[1]);
    GStateCtrl<eDoor> sc;
    sc.Init(&owner);
    GScriptedState* from = sc.AddState<GScriptedState>(eDoor::Closed);
    sc.AddState<GOpenState>(eDoor::Open);
    // The script is set after this change, so its two answers are still unused when the change to
    // Open asks for them.
    ASSERT_TRUE(sc.Change(eDoor::Closed));  // no current state: nothing is asked
    EXPECT_EQ(from->asked, 0);
    from->answers = c.answers;
    m_console->Clear();
    EXPECT_EQ(sc.Change(eDoor::Open), c.accepted);
    EXPECT_EQ(sc.GetCurrentStateType(), c.accepted ? eDoor::Open : eDoor::Closed);
    EXPECT_EQ(m_console->Contains(engine::LogLevel::Warning, "state change fail [GScriptedState] -> [GOpenState]"),
              !c.accepted);
    // The count is checked for accepted changes alone; a refusal may already be settled by the
    // first answer.
    if (c.accepted) {
      EXPECT_EQ(from->asked, 2);  // the current state is asked for both conditions
    }
  }
}

TEST_F(GStateCtrlTest, AChangeToAnUnregisteredKeyIsRefusedAlsoWithoutACurrentState) {
  GDoorCtrl fresh;
  fresh.Init(&owner);
  fresh.RemoveState(eDoor::Open);
  // Broken was never registered and Open was removed. The first change skips the allow test but
  // not the lookup, so both keys are refused.
  for (eDoor key : {eDoor::Broken, eDoor::Open}) {
    m_console->Clear();
    g_events.clear();
    bool finished = false;
    EXPECT_FALSE(fresh.Change(key, 1, [&] { finished = true; }));
    EXPECT_FALSE(finished);
    EXPECT_TRUE(g_events.empty());
    EXPECT_FALSE(fresh.IsDoingChange());
    EXPECT_EQ(fresh.GetCurrentState(), nullptr);
    EXPECT_TRUE(m_console->Contains(engine::LogLevel::Warning, "State Find Fail."));
  }
  EXPECT_TRUE(fresh.Change(eDoor::Closed));  // the machine still works
}

// Asks for the next state from its own per-frame update.
class GWalkingState : public GDoorState {
 public:
  void Update() override {
    GDoorState::Update();
    // Starts a change while the machine is still inside this state's Update, so the object must
    // not be freed before the call returns.
    GetStateCtrl()->Change(next);
  }
  eDoor next = eDoor::Closed;
};

TEST_F(GStateCtrlTest, AStateMayChangeAwayFromItsOwnUpdateEvenAfterItWasRemoved) {
  GStateCtrl<eDoor> walk;
  walk.Init(&owner);
  walk.AddState<GWalkingState>(eDoor::Open);
  walk.AddState<GClosedState>(eDoor::Closed);
  walk.AddAllow_AllToAll();
  walk.Change(eDoor::Open);
  g_events.clear();
  walk.Update();
  EXPECT_EQ(walk.GetCurrentStateType(), eDoor::Closed);
  walk.Change(eDoor::Open);
  walk.RemoveState(eDoor::Open);  // still current, owned by nothing else now
  // Cleared after RemoveState, which leaves that call's Destroy entry out of the list compared
  // below.
  g_events.clear();
  // The first Update runs the walking state and the whole change that it asks for; the second
  // reaches GClosedState, the new current state.
  walk.Update();
  walk.Update();
  EXPECT_EQ(g_events, (std::vector<std::string>{"GWalkingState.Update", "GWalkingState.OnEnd",
                                                "GClosedState.OnBegin(-)", "GClosedState.Update"}));
}

TEST_F(GStateCtrlTest, RegistryAndAllowOperationsFollowTheStatesRegisteredWhenCalled) {
  GDoorCtrl fresh;
  // Allows are recorded for the states present at the call. There are none yet, so Closed to Open
  // is still refused further down.
  fresh.AddAllow_AllToAll();  // before any state: covers none
  fresh.Init(&owner);
  // Without a current state the answer is true even for a key with no state. It does not promise
  // that Change would succeed.
  EXPECT_TRUE(fresh.IsAllowState(eDoor::Broken));  // no current state: anything
  EXPECT_EQ(fresh.AddState<GOpenState>(eDoor::Closed), nullptr);  // key taken
  EXPECT_EQ(fresh.Find<GClosedState>(eDoor::Closed), fresh.closed);
  EXPECT_EQ(fresh.AddState<GRefusingState>(eDoor::Broken), nullptr);
  m_console->Clear();
  EXPECT_EQ(fresh.Find(eDoor::Broken), nullptr);
  EXPECT_TRUE(m_console->Contains("State Find Fail. Broken"));

  fresh.Change(eDoor::Closed);
  EXPECT_FALSE(fresh.IsAllowState(eDoor::Open));
  EXPECT_FALSE(fresh.IsAllowState(eDoor::Broken));
  // A key with no state makes each of these calls return false, whether it is the source or the
  // target.
  EXPECT_FALSE(fresh.AddAllowState(eDoor::Closed, eDoor::Broken));
  EXPECT_FALSE(fresh.AddAllow_AllToState(eDoor::Broken));
  EXPECT_FALSE(fresh.AddAllow_StateToAll(eDoor::Broken));
  EXPECT_TRUE(fresh.AddAllow_AllToState(eDoor::Open));
  EXPECT_FALSE(fresh.AddAllowState(eDoor::Closed, eDoor::Open));  // already allowed
  EXPECT_TRUE(fresh.IsAllowState(eDoor::Open));
  fresh.RemoveAllowState(eDoor::Closed, eDoor::Open);
  EXPECT_FALSE(fresh.IsAllowState(eDoor::Open));

  // A state added after the bulk allow is not covered, and a removed state is
  // not reached again, not even by a new state registered under its key.
  fresh.AddAllowState(eDoor::Closed, eDoor::Locked);
  fresh.RemoveState(eDoor::Locked);
  // Frees the removed state before a new one takes its key. The allow was tied to that object and
  // not to the key, so it must not carry over.
  fresh.Update();
  fresh.AddState<GLockedState>(eDoor::Locked);
  EXPECT_FALSE(fresh.IsAllowState(eDoor::Locked));
}

TEST_F(GStateCtrlTest, OwnerComesBackAsItsClassOrABaseAndOtherwiseAsNone) {
  EXPECT_TRUE(ctrl.IsSafe());
  EXPECT_EQ(ctrl.GetOwner<Door>(), &owner);
  // The pointer is the one that a static_cast to the base gives, so a caller may ask for the owner
  // by an interface.
  EXPECT_EQ(ctrl.GetOwner<DoorBase>(), static_cast<DoorBase*>(&owner));
  EXPECT_EQ(ctrl.GetOwner<Unrelated>(), nullptr);
  EXPECT_EQ(ctrl.closed->GetStateCtrl<GDoorCtrl>(), &ctrl);
  // Never initialised, so it has no owner and reads unsafe.
  GStateCtrl<eDoor> none;
  EXPECT_FALSE(none.IsSafe());
}

TEST_F(GStateCtrlTest, KeysAreNamedByTheirEnumeratorOrWrittenAsNumbers) {
  // 42 is no enumerator of eDoor, but the fixed int32_t type makes it a valid value. It has no
  // entry in the name table, so the number is printed.
  ctrl.Find(static_cast<eDoor>(42));
  EXPECT_TRUE(m_console->Contains("State Find Fail. 42"));
  GStateCtrl<eBare> bare;
  bare.Change(eBare::One);
  EXPECT_TRUE(m_console->Contains("State Find Fail. 1"));
}

}  // namespace
