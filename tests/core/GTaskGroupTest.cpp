/*
 * Runs task groups frame by frame on a test engine and checks what they do, when, and which
 * progress values they report. The fixture's progress printer and FrameTask both write into one
 * log, stamped with the frame number, so an expected log fixes the order and the frame at once. A
 * test asks the manager for a named group, adds tasks, calls Play and then steps the engine; the
 * group runs one task after another and calls back a frame after its last report. Later tests put
 * the stock tasks through the same path and check their weights, timing and effects.
 */
#include "core/GTaskGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GTaskMgr.h"
#include "core/GTask_AlphaChange.h"
#include "core/GTask_ColorChange.h"
#include "core/GTask_ChangePosition.h"
#include "core/GTask_Enumerator.h"
#include "core/GTask_EnumeratorFunc.h"
#include "core/GTask_ExecuteFunc.h"
#include "core/GTask_ObjectActive.h"
#include "core/GTask_WaitTime.h"
#include "core/GTask_Waiting.h"
#include "core/GTime.h"
#include "core/Time.h"
#include "engine/File.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/widgets/Widget.h"
#include "startup/GAssetBundleMgr.h"
#include "startup/GComponentTypes.h"
#include "support/EngineTest.h"
#include "support/UITest.h"
#include "ui/framework/GTask_UIEffect.h"
#include "ui/framework/UIComponentTypes.h"
#include "ui/framework/GUIFx.h"
#include "ui/framework/GUIFxMgr.h"

namespace {

using Log = std::vector<std::string>;

// The frame number comes first, so tests that care only about order cut everything up to the first
// space.
std::string At(const std::string& what) { return std::to_string(Time::frameCount()) + " " + what; }

// A task whose routine takes `frames` frames; it records its hooks by frame.
class FrameTask : public GTask_Base {
 public:
  // The amount is the task's weight in the group's progress. Zero is allowed and leaves the task
  // out of the total.
  FrameTask(std::string name, int frames, Log& log, int amount = GTaskConstants::DEFAULT_TASK_AMOUNT)
      : m_name(std::move(name)), m_frames(frames), m_log(log) {
    m_TaskAmount = amount;
  }
  void DoTaskBefore() override { m_log.push_back(At(m_name + " before")); }
  void DoTaskAfter() override { m_log.push_back(At(m_name + " after")); }
  void Update() override { ++updates; }
  // Each pass of the loop costs one frame, so a task of 2 frames that starts on frame 1 ends on
  // frame 3. The halfway report comes before the first yield, hence in the frame in which the
  // routine starts, and its 0.5 is a share of this task's own weight, not of the whole group.
  engine::Routine _DoTask() override {
    for (int i = 0; i < m_frames; ++i) {
      if (i == 0 && halfway) OwnerGroup->ChangeProgressValue(this, 0.5f);
      co_await engine::NextFrame{};
    }
  }
  std::string DebugString() override { return "FrameTask(), " + m_name; }
  int updates = 0;
  bool halfway = false;

 private:
  std::string m_name;
  int m_frames;
  // Held by reference: the log has to outlive the task and the group that runs it.
  Log& m_log;
};

class GTaskGroupTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    EnableLog();
    // The outputs keep the exact values for comparison, while the log takes the first four
    // characters of the text, so 0.5 is written as 0.50.
    print = std::make_shared<GProgressPrint>([this](GProgressPrint*, float v) {
      outputs.push_back(v);
      log.push_back(At("progress " + std::to_string(v).substr(0, 4)));
    });
  }
  GTaskMgr* mgr() { return GTaskMgr::Get(); }
  // The manager returns null for a name already in use, so Begin is called only on a group that
  // was really made. Tests add their tasks after Begin.
  GTaskGroup* Make(const std::string& name) {
    GTaskGroup* g = mgr()->MakeTaskGroup(name, print);
    if (g) g->Begin();
    return g;
  }
  std::shared_ptr<FrameTask> Task(const std::string& name, int frames, int amount = 1000) {
    return std::make_shared<FrameTask>(name, frames, log, amount);
  }

  std::shared_ptr<GProgressPrint> print;
  std::vector<float> outputs;
  Log log;
};

// The step at the start makes the frame count 1, which is where the expected log begins. Both
// tasks weigh 1000 of a total of 2000, so the end of A reports 0.5 and the end of B reports 1. The
// group reports 1 once more when it completes, still on frame 4, and the callback follows on frame
// 5.
TEST_F(GTaskGroupTest, TasksRunOneAfterAnotherWithWeightedProgressFrameByFrame) {
  Step();
  GTaskGroup* group = Make("load");
  // The group goes away during the test, so the raw pointer must not be used after the steps; this
  // reference turns false once the object is gone.
  engine::Ref<GTaskGroup> ref(group);
  auto a = Task("A", 2), b = Task("B", 1);
  group->AddTaskAtLast(a);
  group->AddTaskAtLast(b);
  // By the time the callback runs, the manager has already let go of the name and the object is
  // marked for destruction, yet it can still be reached through the reference.
  ASSERT_TRUE(group->Play([&] {
    log.push_back(At("finish"));
    EXPECT_EQ(mgr()->FindGroup("load"), nullptr);
    EXPECT_TRUE(ref->gameObject()->IsDestroying());
  }));
  EXPECT_EQ(group->m_CurrentState, GTaskGroup::eState::Doing);
  EXPECT_EQ(group->CurrentTask, a);
  // A second Play during the run is refused and does not replace the first callback, since
  // "finish" is still logged at the end.
  EXPECT_FALSE(group->Play(nullptr));
  EXPECT_TRUE(m_console->Contains("[Task] GTaskGroup::Play <  m_CurrentState is Doing!!!! >"));
  Step(7);
  EXPECT_EQ(log, (Log{"1 progress 0.00", "1 A before", "3 A after", "3 progress 0.50", "3 B before", "4 B after",
                      "4 progress 1.00", "4 progress 1.00", "5 finish"}));
  EXPECT_EQ(outputs, (std::vector<float>{0.0f, 0.5f, 1.0f, 1.0f}));
  EXPECT_GE(a->updates, 1);  // the group updated the running task each frame
  EXPECT_FALSE(ref);
  EXPECT_NE(mgr()->MakeTaskGroup("load", nullptr), nullptr);  // the name is free again
}

// Both tasks weigh 1000. When B reports half of itself, the group has 1000 + 0.5 * 1000 of 2000
// done, which gives the 0.75 between the two task ends.
TEST_F(GTaskGroupTest, ATaskReportsItsOwnProgressWithinItsWeight) {
  GTaskGroup* group = Make("load");
  auto a = Task("A", 1), b = Task("B", 2);
  b->halfway = true;
  group->AddTaskAtLast(a);
  group->AddTaskAtLast(b);
  group->Play(nullptr);
  Step(6);
  EXPECT_EQ(outputs, (std::vector<float>{0.0f, 0.5f, 0.75f, 1.0f, 1.0f}));
}

// With nothing to run, Play itself reports 0 and 1 and leaves the group in Finish, but the
// callback still waits for the next frame. A total weight of zero does not upset the reports: the
// weightless tasks run in turn, and after the first 0 the printer gets 1 for A, 1 for B and 1 for
// the group.
TEST_F(GTaskGroupTest, EmptyOrWeightlessGroupsReportZeroThenOneAndFinishAFrameLater) {
  GTaskGroup* empty = Make("empty");
  int finished = 0;
  empty->Play([&] { ++finished; });
  EXPECT_EQ(outputs, (std::vector<float>{0.0f, 1.0f}));
  EXPECT_EQ(empty->m_CurrentState, GTaskGroup::eState::Finish);
  EXPECT_EQ(finished, 0);
  Step();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(mgr()->FindGroup("empty"), nullptr);

  outputs.clear();
  GTaskGroup* weightless = Make("weightless");
  weightless->AddTaskAtLast(Task("A", 1, 0));
  weightless->AddTaskAtLast(Task("B", 1, 0));
  weightless->Play(nullptr);
  Step(6);
  EXPECT_EQ(outputs, (std::vector<float>{0.0f, 1.0f, 1.0f, 1.0f}));
}

// While A runs, only B is waiting. Adding at first gives first, B; adding at next puts its task
// ahead of that, giving next, first, B; inserting behind B gives next, first, B, afterB. A target
// that is not in the group is refused with a log line, and its new task never runs.
TEST_F(GTaskGroupTest, TasksAddedWhileRunningTakeTheirPlaceBehindTheRunningTask) {
  GTaskGroup* group = Make("order");
  auto a = Task("A", 2), b = Task("B", 1);
  group->AddTaskAtLast(a);
  group->AddTaskAtLast(b);
  group->Play(nullptr);
  group->AddTaskAtFirst(Task("first", 1));
  group->AddTaskAtNext(Task("next", 1));
  EXPECT_FALSE(group->InsertTaskAtNext(Task("x", 1), Task("y", 1)));
  EXPECT_TRUE(m_console->Contains("GTaskGroup::InsertTaskAtNext <  targetTask find failed!!! >"));
  EXPECT_TRUE(group->InsertTaskAtNext(b, Task("afterB", 1)));
  EXPECT_EQ(group->TotalAmount, 2000);  // weights added during the run are not in the total
  Step(20);
  Log befores;
  for (auto& line : log)
    if (line.find(" before") != std::string::npos) befores.push_back(line.substr(line.find(' ') + 1));
  EXPECT_EQ(befores, (Log{"A before", "next before", "first before", "B before", "afterB before"}));

  // Without a running task there is nothing to stand behind, so adding at next appends: 1, then 0
  // before it, then 2 at the end.
  GTaskGroup* idle = Make("idle");
  idle->AddTaskAtFirst(Task("1", 1));
  idle->AddTaskAtFirst(Task("0", 1));
  idle->AddTaskAtNext(Task("2", 1));
  ASSERT_EQ(idle->AddTaskList.size(), 3u);
  EXPECT_EQ(idle->AddTaskList[0]->DebugString(), "FrameTask(), 0");
  EXPECT_EQ(idle->AddTaskList[2]->DebugString(), "FrameTask(), 2");
  EXPECT_EQ(idle->AddTaskList[2]->OwnerGroup.Get(), idle);
}

// Playing a group without tasks puts it into Finish at once, which is a quick way to reach the
// state in which additions are refused. The name "once" stays taken as long as the manager holds
// the group.
TEST_F(GTaskGroupTest, AFinishingGroupRefusesNewTasksAndANameIsTakenOnlyOnce) {
  GTaskGroup* group = Make("once");
  EXPECT_EQ(mgr()->MakeTaskGroup("once", nullptr), nullptr);
  EXPECT_TRUE(m_console->Contains("[Task] already taskgroup key! [once]"));
  group->Play(nullptr);
  ASSERT_EQ(group->m_CurrentState, GTaskGroup::eState::Finish);
  EXPECT_FALSE(group->CanAddTask());
  auto late = Task("late", 1);
  EXPECT_FALSE(group->AddTaskAtLast(late));
  EXPECT_TRUE(m_console->Contains("GTaskGroup::AddTaskAtLast <  m_CurrentState is Finish!!!! >"));
  EXPECT_EQ(late->OwnerGroup.Get(), group);  // set even when refused
  EXPECT_FALSE(group->AddTaskAtNext(Task("late", 1)));
  EXPECT_TRUE(m_console->Contains("GTaskGroup::AddTaskAtNext <  m_CurrentState is Finish!!!! >"));
}

// Clearing resets the state and empties the manager immediately, but the object itself lasts until
// a later frame, so the raw pointer may still be read right after Clear and not after the steps.
// The running task is cut off: its after hook is not called, and no routine remains active.
TEST_F(GTaskGroupTest, ManagerClearStopsEveryGroupWithoutItsCallbackAndDestroysItsObject) {
  GTaskGroup* group = Make("mode");
  engine::Ref<GTaskGroup> ref(group);
  auto a = Task("A", 100);
  group->AddTaskAtLast(a);
  bool finished = false;
  group->Play([&] { finished = true; });
  Step(2);
  mgr()->Clear();
  EXPECT_EQ(group->m_CurrentState, GTaskGroup::eState::None);
  EXPECT_EQ(mgr()->GetGroupCount(), 0u);
  Step(3);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(finished);
  EXPECT_EQ(log.back().substr(log.back().find(' ') + 1), "A before");  // never ended
  EXPECT_EQ(m_engine->routines().ActiveCount(), 0u);
}

TEST_F(GTaskGroupTest, GenericTasksDoTheirStepOnTheirFrames) {
  Step();
  GTaskGroup* group = Make("generic");
  Log calls;
  // An empty function is skipped but still takes its frame, so the third one runs on frame 3 and
  // not on frame 2.
  auto execute = std::make_shared<GTask_ExecuteFunc>(std::vector<std::function<void()>>{
      [&] { calls.push_back(At("one")); }, nullptr, [&] { calls.push_back(At("three")); }});
  auto marker = engine::GameObject::Create("marker");
  auto active = std::make_shared<GTask_ObjectActive>(marker, false);
  // A lambda coroutine reads its captures through the closure, so the closure has to outlive the
  // routines made from it. This one lives to the end of the test.
  auto routine = [&]() -> engine::Routine {
    calls.push_back(At("routine"));
    co_await engine::NextFrame{};
  };
  // The routine object is made here but logs nothing until frame 6, because its body does not
  // start before the group reaches the task. The next task takes the function instead and runs it
  // twice, on frames 7 and 8.
  auto enumerator = std::make_shared<GTask_Enumerator>(routine(), 10, "step");
  auto funcs = std::make_shared<GTask_EnumeratorFunc>(7, "two", std::vector<GTask_Base::Enumerator_Func>{routine, routine});
  EXPECT_EQ(execute->m_TaskAmount, 1000);
  EXPECT_EQ(active->m_TaskAmount, 0);
  EXPECT_EQ(enumerator->m_TaskAmount, 10);
  EXPECT_EQ(enumerator->DebugString(), "step");
  for (auto t : std::vector<std::shared_ptr<GTask_Base>>{execute, active, enumerator, funcs}) group->AddTaskAtLast(t);
  group->Play([&] { calls.push_back(At("finish")); });
  Step(20);
  // ExecuteFunc: its start frame and the next two, ending four frames after it started.
  EXPECT_EQ(calls, (Log{"1 one", "3 three", "6 routine", "7 routine", "8 routine", "11 finish"}));
  EXPECT_FALSE(marker->activeSelf());
}

TEST_F(GTaskGroupTest, WaitingTasksCountScaledTimeAndStandStillWhileTheGameIsStopped) {
  GTaskGroup* group = Make("wait");
  group->AddTaskAtLast(std::make_shared<GTask_WaitTime>(1.0f));
  group->AddTaskAtLast(std::make_shared<GTask_Waiting>());
  bool finished = false;
  group->Play([&] { finished = true; });
  auto stop = GTime::Get()->StartTimeScale(0.0f);
  m_engine->StepSeconds(10.0f, 0.1f);
  EXPECT_EQ(outputs, (std::vector<float>{0.0f}));
  GTime::Get()->EndTimeScale(stop);
  m_engine->StepSeconds(1.05f, 0.1f);
  EXPECT_EQ(outputs, (std::vector<float>{0.0f, 0.5f}));
  m_engine->StepSeconds(2.5f, 0.1f);
  EXPECT_TRUE(finished);
}

TEST_F(GTaskGroupTest, PresentationTasksTweenAndKeepTheirTiming) {
  // The effect manager takes the glow from the interface template pool.
  RegisterStartupComponentTypes();
  RegisterUIComponentTypes();
  AssetBundles::GAssetBundleMgr::Get()->m_TargetResouces = true;
  testsupport::InstallInterfaceTemplates();
  // The root's name differs from the file's name, so finding "Glow" later proves that the content
  // of this prefab was used.
  ASSERT_TRUE(engine::File::WriteAllBytesAtomic(engine::Resources::RootFolder() + "/UI3dRes/Fx_Glow.prefab",
                                                R"({"root": {"name": "Glow"}})"));
  auto* panel = engine::GameObject::Create("panel");
  auto* widget = panel->AddComponent<engine::Widget>();
  GTaskGroup* group = Make("show");
  auto alpha = std::make_shared<GTask_AlphaChange>(panel, 0.0f, 1.0f, 0.5f);
  EXPECT_EQ(alpha->m_TaskAmount, 0);
  EXPECT_EQ(alpha->DebugString(), "GTask_AlphaChange(), m_Duration=0.5");
  // A temporary that never joins the group, built only for its text: a whole number of seconds is
  // printed without decimals.
  EXPECT_EQ(GTask_ColorChange(panel, engine::Color::white(), engine::Color::black(), 2.0f).DebugString(),
            "GTask_ColorChange(), m_Duration=2");
  group->AddTaskAtLast(alpha);
  group->AddTaskAtLast(std::make_shared<GTask_ChangePosition>(panel->transform(), engine::Vector3{3, 0, 0}, 1.0f, 0.2f));
  group->AddTaskAtLast(std::make_shared<GTask_UIEffect>(panel->transform(), "Fx_Glow", true, false,
                                                         GUIWindowBase::eZLayer::eTopMost));
  bool finished = false;
  group->Play([&] { finished = true; });
  m_engine->StepSeconds(0.3f, 0.1f);
  // Set to the start at once, then fading in over half a second.
  EXPECT_GT(widget->alpha(), 0.0f);
  EXPECT_LT(widget->alpha(), 1.0f);
  // The effect is the third task, so during the fade the effect manager is not yet available.
  EXPECT_FALSE(GUIFxMgr::IsSafe());
  // Together with the first 0.3 s this makes 1.8 s, enough for the half-second fade, the move and
  // the effect one after another.
  m_engine->StepSeconds(1.5f, 0.1f);
  EXPECT_TRUE(finished);
  EXPECT_EQ(widget->alpha(), 1.0f);
  EXPECT_EQ(panel->transform()->localPosition(), (engine::Vector3{3, 0, 0}));
  // The glow on the topmost layer's effect panel, at the widget, not following it.
  ASSERT_EQ(GUIFxMgr::Get()->List().size(), 1u);
  const std::shared_ptr<GUIFx>& fx = GUIFxMgr::Get()->List().front();
  EXPECT_EQ(fx->GetObj()->GetName(), "Glow");
  EXPECT_EQ(fx->m_TargetObject.Get(), panel);
  EXPECT_EQ(fx->Panel(), GUIFxMgr::Get()->LayerPanel(GUIWindowBase::eZLayer::eTopMost));
  EXPECT_FALSE(fx->m_bAttachParent);
}

}  // namespace
