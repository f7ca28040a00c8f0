#pragma once
// The quest steps: the behaviours of a quest graph's states. Three stand for
// the quest steps the server reports and are the graph's entry states
// (Quest_StartDialog: offered, Quest_ProgressMiniScriptUI: running,
// Quest_CompleteMiniScriptUI: to hand in); the others follow through links.
// A step never leaves its state but through the dialogue, the accept answer,
// an arrival of the avatar or its own timer. The timers of Quest_CutScene,
// Quest_FadeUI, Quest_HideHUD and Quest_Waiting move the frame manager's
// current state on and are stopped when their state ends, so each acts only
// for the entry of its state that started it.

#include <boost/describe/class.hpp>

#include <any>
#include <cstdint>
#include <string>

#include "engine/Routine.h"
#include "engine/cinema/Cutscene.h"
#include "stage/quest/AddBehaviourMenu.h"
#include "stage/quest/Implements.h"
#include "stage/quest/StateBehaviour.h"
#include "stage/quest/eSeqType.h"

class GTaskGroup;

namespace Quest {

// A step with one authored next state.
class LinkedStep : public StateBehaviour {
 public:
  int32_t GetNextStateID() override { return m_NextSequence.stateID; }

  StateLink m_NextSequence;

  BOOST_DESCRIBE_CLASS(LinkedStep, (StateBehaviour), (m_NextSequence), (), ())
};

// A step whose timer goes through the frame manager: after `duration`
// seconds of scaled time GQuestFrameMgr::Next(). The timer stops with the
// state.
class TimedStep : public LinkedStep {
 public:
  engine::Routine Next(float duration) override;
  void OnStateEnd() override { StopTimer(); }

  BOOST_DESCRIBE_CLASS(TimedStep, (LinkedStep), (), (), ())

 protected:
  void StartTimer(float duration);
  void StopTimer();

 private:
  engine::Coroutine m_Timer;
};

// Places the dialogue NPC of `implement` for this step's state, then lets
// OnExec walk the avatar to it; on arrival the NPC's own event runs.
class DialogNpcStep {
 protected:
  void PlaceDialogNpc(StateBehaviour& step, Implement_SpawnNpc* implement);
  static void WalkToDialogNpc(Implement_SpawnNpc* implement);
  int32_t m_CurrentQuestID = 0;
};

class Quest_StartDialog : public StateBehaviour, protected DialogNpcStep {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Quest/StartDialog"};

  void Init() override;
  void OnStateBegin() override { PlaceDialogNpc(*this, m_Implement.Get()); }
  void OnExec() override { WalkToDialogNpc(m_Implement.Get()); }
  // m_Valid while the quest is offered (StandbyAccept), else m_NotValid.
  int32_t GetNextStateID() override;

  StateLink m_Valid;
  StateLink m_NotValid;
  engine::Ref<Implement_SpawnNpc> m_Implement;

  BOOST_DESCRIBE_CLASS(Quest_StartDialog, (StateBehaviour), (m_Valid, m_NotValid, m_Implement), (), ())
};

class Quest_CompleteMiniScriptUI : public LinkedStep, protected DialogNpcStep {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Quest/CompleteMiniScriptUI"};

  void Init() override;
  void OnStateBegin() override;
  void OnExec() override { WalkToDialogNpc(m_Implement.Get()); }

  engine::Ref<Implement_SpawnNpc> m_Implement;

  BOOST_DESCRIBE_CLASS(Quest_CompleteMiniScriptUI, (LinkedStep), (m_Implement), (), ())
};

class Quest_ProgressMiniScriptUI : public LinkedStep {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Quest/ProgressMiniScriptUI"};

  void Init() override;
  void OnStateBegin() override;
  // With m_bDialog: on to the next state in the next frame; else the walk to
  // the battle entry, whose arrival opens the stage entry of the quest's field.
  void OnExec() override;

  bool m_bDialog = false;
  engine::Ref<Implement_MoveToRandomPos> m_Implement;

  BOOST_DESCRIBE_CLASS(Quest_ProgressMiniScriptUI, (LinkedStep), (m_bDialog, m_Implement), (), ())
};

class Quest_MoveToRandomPos : public LinkedStep {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Quest/MoveToRandomPos"};

  void Init() override { _ClassType = Quest_Class_Type::MoveToRandomPos; }
  void OnStateBegin() override;
  // The avatar's arrival: the frame manager's current state moves on.
  void MoveArrivedEnd();
  void MoveEnd(bool complate);

  engine::Ref<Implement_MoveToRandomPos> m_Implement;

  BOOST_DESCRIBE_CLASS(Quest_MoveToRandomPos, (LinkedStep), (m_Implement), (), ())
};

class Quest_Dialog : public LinkedStep {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Quest/Dialog"};
  // The dialogue window's answers.
  using eSeqType = Quest::eSeqType;

  // Opens the dialogue window with the step as its only parameter.
  void OnStateBegin() override;
  // Skip: to the chain's last line; Cancel: closes the window; Ok: to the next
  // state, nothing without one.
  void DialogResult(eSeqType seqType);

  int32_t m_QuestScriptID = 0;  // a DBC_Quest_EpicScript row

  BOOST_DESCRIBE_CLASS(Quest_Dialog, (LinkedStep), (m_QuestScriptID), (), ())
};

class Quest_DialogComplete : public LinkedStep {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Quest/DialogComplete"};

  // Sends the accept request of the graph's quest (only while it is offered).
  void OnStateBegin() override;
  int32_t GetNextStateID() override { return 0; }
  // The accept answer (an NDQuestAccept with its quest): stored as the active
  // quest, the dialogue closed, the title and pop-up told, and the graph
  // entered at the step the answer reports.
  void RecvAcceptSuccess(const std::any& obj);
  void RecvAcceptFailed(int32_t resCode);

  BOOST_DESCRIBE_CLASS(Quest_DialogComplete, (LinkedStep), (), (), ())
};

class Quest_CutScene : public TimedStep {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Quest/CutScene"};

  void Init() override { _ClassType = Quest_Class_Type::CutScene; }
  // Plays the implement's cut scene and waits its duration (0 without one).
  void OnStateBegin() override;
  void OnStateEnd() override;

  engine::Ref<Implement_CutScene> m_Implement;

  BOOST_DESCRIBE_CLASS(Quest_CutScene, (TimedStep), (m_Implement), (), ())

 private:
  engine::Ref<engine::Cutscene> m_Cutscene;
};

// A cinema scene loaded for the step (a scene already loaded is played at
// once), played behind the cut-scene frame, and unloaded by the end when the
// step loaded it.
class Quest_CinemaScene : public LinkedStep {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Quest/CinemaScene"};

  void OnStateBegin() override;
  void OnStateEnd() override;
  void Update() override;
  void LoadCinemaScene();
  void OnSceneLoaded();
  void UnLoadCinemaScene();
  // The cut-scene frame closed (its skip): on to the next state next frame.
  // The frame window is shown with this as its close action (a
  // std::function<void()> parameter).
  void OnFrameClosed();

  std::string m_SceneName;
  int32_t m_CutsceneID = 0;

  BOOST_DESCRIBE_CLASS(Quest_CinemaScene, (LinkedStep), (m_SceneName, m_CutsceneID), (), ())

 private:
  std::string TaskGroupName() const { return "Quest_CinemaScene.PreLoadCinema" + m_SceneName; }
  void RemoveTaskGroup();

  engine::Ref<engine::Cutscene> m_Cutscene;
  engine::Ref<GTaskGroup> m_TaskGroup;
  engine::Coroutine m_Coroutine;
  bool m_CinemaPlaying = false;
  bool m_LoadedHere = false;
};

class Quest_FadeUI : public TimedStep {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Quest/FadUI"};

  // Touches blocked, the fade of the flags, then a wait of m_FadeOutDuration.
  void OnStateBegin() override;
  void OnStateEnd() override;

  bool m_FadeIn = true;
  bool m_FadeOut = true;
  float m_FadeInDuration = 1.0f;  // carried, not read
  float m_FadeOutDuration = 1.0f;

  BOOST_DESCRIBE_CLASS(Quest_FadeUI, (TimedStep), (m_FadeIn, m_FadeOut, m_FadeInDuration, m_FadeOutDuration), (),
                       ())
};

class Quest_HideHUD : public TimedStep {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Quest/HideHUD"};

  // Hides the HUD and the battle hand, then waits _Duration.
  void OnStateBegin() override;

  BOOST_DESCRIBE_CLASS(Quest_HideHUD, (TimedStep), (), (), ())
};

class Quest_ShowHUD : public LinkedStep {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Quest/ShowHUD"};

  void OnStateBegin() override;

  BOOST_DESCRIBE_CLASS(Quest_ShowHUD, (LinkedStep), (), (), ())
};

class Quest_ShowUI : public LinkedStep {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Quest/ShowUI"};

  // The window shortcut of m_UIID.
  void OnStateBegin() override;

  int32_t m_UIID = 0;

  BOOST_DESCRIBE_CLASS(Quest_ShowUI, (LinkedStep), (m_UIID), (), ())
};

class Quest_Waiting : public TimedStep {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Quest/Waiting"};

  void OnStateBegin() override { StartTimer(_Duration); }

  BOOST_DESCRIBE_CLASS(Quest_Waiting, (TimedStep), (), (), ())
};

class Quest_QuestStartUI : public LinkedStep {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Quest/StartUI"};

  BOOST_DESCRIBE_CLASS(Quest_QuestStartUI, (LinkedStep), (), (), ())
};

class Quest_Compensate : public LinkedStep {
 public:
  static constexpr AddBehaviourMenu kAddBehaviourMenu{"Quest/Compensate"};

  BOOST_DESCRIBE_CLASS(Quest_Compensate, (LinkedStep), (), (), ())
};

}  // namespace Quest
