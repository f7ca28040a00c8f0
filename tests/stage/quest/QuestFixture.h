#pragma once
// The fixture of the quest graph tests: the world's master data with a quest
// giver (NPC 60010) and the quests of the sample line, the open field as the
// current mode, a recording HUD, the windows recorded (those asked for by name
// and those the stage asks for), and graphs built
// through the authoring operations.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/ObjectArray.h"
#include "engine/GameObject.h"
#include "masterdata/tables/DBC_Npc.h"
#include "net/protocol/GQuestData.h"
#include "stage/GStageWindows.h"
#include "stage/StageWindowsRelay.h"
#include "stage/quest/GQuestFrameMgr.h"
#include "stage/quest/QuestFSM.h"
#include "stage/quest/QuestSteps.h"
#include "startup/eModeType.h"
#include "support/InstantModes.h"
#include "support/RecordingHud.h"
#include "support/WorldFixture.h"
#include "world/GWorldWindows.h"

namespace questtest {

inline std::vector<std::string>* g_log = nullptr;
inline void Log(const std::string& line) {
  if (g_log) g_log->push_back(line);
}

// A step that stands for a quest step (or none) and logs "<tag>+" on begin,
// "<tag>-" on end and "<tag>!" on OnExec.
class LogStep : public Quest::StateBehaviour {
 public:
  void OnStateBegin() override { Log(tag + "+"); }
  void OnStateEnd() override { Log(tag + "-"); }
  void OnExec() override { Log(tag + "!"); }
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  std::string tag;
  Quest::StateLink m_NextSequence;

  BOOST_DESCRIBE_CLASS(LogStep, (Quest::StateBehaviour), (tag, m_NextSequence), (), ())
};

// Runs a call once in the next frame's per-frame work, as a tap would.
class FrameCall : public engine::Behaviour {
 public:
  void Update() override {
    if (!call) return;
    std::function<void()> once = std::move(call);
    call = nullptr;
    once();
  }
  std::function<void()> call;
};

class QuestTest : public testsupport::WorldTest, public stagetest::StageWindowsRelay, public GWorldWindows {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    EnableLog();
    InstallMasterData({"masterdata/lang.sql", "masterdata/content_units.sql",
                       "masterdata/quest_spell_reward_store.sql"},
                      R"SQL(
      UPDATE "Quest" SET "BattleFieldNPC" = 60002, "BattleFieldID" = 10014 WHERE "ID" = 100101;
      INSERT INTO "Npc" ("ID", "DevName", "NPCType", "Prefab", "Scale", "RunSpeed", "Event_ScriptID1",
        "Event_ScriptID2") VALUES (60010, 'Npc_Elder', 1, 'Npc_Elder', 1.5, 2.0, 0, 0),
        (60011, 'Npc_Smith', 1, 'Npc_Smith', 1.0, 2.0, 0, 0);
    )SQL");
    GStageWindows::Borrow(*this);
    GWorldWindows::Borrow(*this);
    ASSERT_TRUE(testsupport::EnterInstantMode(eModeType::OpenField));
    hud = testsupport::RecordingHud::Install();
    g_log = &log;
  }
  void TearDown() override {
    g_log = nullptr;
    WorldTest::TearDown();
  }

  // A quest graph of the quest id on an object of its own, started.
  Quest::QuestFSM* MakeGraph(int32_t questId) {
    auto* fsm = engine::GameObject::Create("QuestGraph")->AddComponent<Quest::QuestFSM>();
    fsm->_QuestID = questId;
    return fsm;
  }
  template <class T>
  static T* AddStep(Quest::QuestFSM* fsm, Quest::State** state = nullptr) {
    Quest::State* s = fsm->CreateState();
    if (state) *state = s;
    return s->AddBehaviour<T>();
  }
  static LogStep* AddLog(Quest::QuestFSM* fsm, const std::string& tag, Type_QuestStep step) {
    LogStep* s = AddStep<LogStep>(fsm);
    s->tag = tag;
    s->_QuestStep = step;
    return s;
  }
  static Quest::GQuestFrameMgr* Frames() { return Quest::GQuestFrameMgr::Get(); }
  // Steps one frame in whose per-frame work the call runs.
  void StepWith(std::function<void()> call) {
    auto* caller = engine::GameObject::Create("FrameCall")->AddComponent<FrameCall>();
    caller->call = std::move(call);
    Step();
  }
  static void SetQuest(int32_t id, Type_QuestStep step) {
    GQuestData q;
    q.QuestId = id;
    q.CompleteStatus = static_cast<int32_t>(step);
    Frames()->SetQuestData(q);
  }
  // The tag of the current state's first step, "" without one.
  static std::string Current(Quest::QuestFSM* fsm) {
    Quest::State* s = fsm->currentState();
    auto* step = s ? dynamic_cast<LogStep*>(s->GetMainBehaviour()) : nullptr;
    return step ? step->tag : (s ? "#" + std::to_string(s->stateID()) : "");
  }
  // A parameter object of kind P under the graph's object at a place.
  template <class P>
  static P* Param(Quest::QuestFSM* fsm, const engine::Vector3& pos) {
    engine::GameObject* go = engine::GameObject::Create("Param");
    go->transform()->SetParent(fsm->transform());
    go->transform()->SetPosition(pos);
    return go->AddComponent<P>();
  }

  // --- the windows' seam: "Show <name>" / "Close <name>"
  void ShowWindow(std::string_view w, const ObjectArray&) { windows.push_back("Show " + std::string(w)); }
  void CloseWindow(std::string_view w) { windows.push_back("Close " + std::string(w)); }

  // --- the stage's windows, logged as the same lines
  void ShowQuestDialog(Quest::Quest_Dialog* step) override {
    windows.push_back("Show GUIQuestEpicDialogWindow");
    dialogStep = step;
  }
  void CloseQuestDialog() override { windows.push_back("Close GUIQuestEpicDialogWindow"); }
  void ShowCutsceneFrame(std::function<void()> onClose) override {
    windows.push_back("Show GUICutsceneFrameWindow");
    frameClose = std::move(onClose);
  }
  void CloseCutsceneFrame() override { windows.push_back("Close GUICutsceneFrameWindow"); }
  void FadeStageEntry(const StageEntryArgs& args) override {
    windows.push_back("Show GUIEntryCommonWindow");
    entry = args;
  }

  std::vector<std::string> log;
  std::vector<std::string> windows;
  Quest::Quest_Dialog* dialogStep = nullptr;
  std::function<void()> frameClose;
  StageEntryArgs entry;
  testsupport::RecordingHud* hud = nullptr;
};

}  // namespace questtest
