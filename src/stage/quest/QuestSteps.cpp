/*
 * Runs the quest steps: a state's begin starts an effect such as a walk, a window, a fade or a cut
 * scene, and a later event moves the graph on. That event is a timer, an arrival, a dialogue
 * answer or a server answer, and it usually goes through GQuestFrameMgr, which holds the current
 * quest and its step. Callbacks that need their step hold an engine::Ref and check it when they
 * run. What a begin hides, blocks or loads is mostly put back by the matching OnStateEnd, so the
 * two must be changed together.
 */
#include "stage/quest/QuestSteps.h"

#include "cards/hand/GHandWindows.h"
#include "core/EnumNames.h"
#include "core/GLog.h"
#include "core/GTaskGroup.h"
#include "core/GTaskMgr.h"
#include "core/GTask_Enumerator.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "net/protocol/ErrorCode.h"
#include "net/protocol/records/QuestMessages.h"
#include "presentation/camera/GGameCameraManager.h"
#include "presentation/sound/GBgmMgr.h"
#include "stage/GStageWindows.h"
#include "stage/missions/GQuestMgr.h"
#include "stage/quest/GQuestFrameMgr.h"
#include "stage/quest/QuestFSMInternal.h"
#include "startup/GSceneSettingMgr.h"
#include "startup/modes/GTask_AssetBundleCinemaLoadingField.h"
#include "world/avatar/GAvatar.h"
#include "world/npcs/GNpc.h"

namespace Quest {

namespace {

constexpr int kCinemaCameraOrder = 50;

// Without an avatar nothing is started and the arrival callback is dropped, so a step waiting for
// it doesn't move on by this route.
void Walk(const engine::Vector3& to, GArrivalCtrl::OnArrivalCallback arrival) {
  if (GAvatar::IsCreated()) GAvatar::Get()->MoveArrivedEvent(to, std::move(arrival));
}

}  // namespace

// ---- timers

engine::Routine TimedStep::Next(float duration) {
  co_await engine::WaitForSeconds{duration};
  GQuestFrameMgr::Get()->Next();
}

void TimedStep::StartTimer(float duration) {
  // Stopping the previous timer first leaves one pending Next at most, even if a state begins
  // twice without an end between.
  StopTimer();
  m_Timer = StartCoroutine(Next(duration));
}

void TimedStep::StopTimer() {
  if (m_Timer) StopCoroutine(m_Timer);
  m_Timer = {};
}

// ---- the dialogue NPC

void DialogNpcStep::PlaceDialogNpc(StateBehaviour& step, Implement_SpawnNpc* implement) {
  GQuestFrameMgr* frames = GQuestFrameMgr::Get();
  // The quest id is taken even when there is no implement and so no NPC to place.
  m_CurrentQuestID = frames->CurQuestID();
  if (!implement) return;
  engine::Transform* at = implement->transform();
  // Passes just the yaw of the rotation, and the step's state id along with the NPC.
  frames->CreateDialogNpc(implement->m_NpcID, at->position(), at->eulerAngles().y, step.stateID());
}

void DialogNpcStep::WalkToDialogNpc(Implement_SpawnNpc* implement) {
  if (!implement || !GQuestFrameMgr::Get()->GetDialogNpc()) return;
  // The target is the implement's place. The NPC is looked up again on arrival because it may have
  // been removed or replaced during the walk.
  Walk(implement->transform()->position(), [] {
    if (GNpc* npc = GQuestFrameMgr::Get()->GetDialogNpc()) npc->OnArrivedEvent();
  });
}

void Quest_StartDialog::Init() {
  _ClassType = Quest_Class_Type::StartDialog;
  _QuestStep = Type_QuestStep::StandbyAccept;
}

int32_t Quest_StartDialog::GetNextStateID() {
  // Decided from the live quest step at the moment of asking: StandbyAccept leads to m_Valid,
  // while Progress, for example, leads to m_NotValid.
  const bool offered = GQuestFrameMgr::Get()->GetQuestStep() == Type_QuestStep::StandbyAccept;
  return (offered ? m_Valid : m_NotValid).stateID;
}

void Quest_CompleteMiniScriptUI::Init() {
  _ClassType = Quest_Class_Type::CompleteMiniScriptUI;
  _QuestStep = Type_QuestStep::StandbyComplete;
}

void Quest_CompleteMiniScriptUI::OnStateBegin() {
  GStageWindows::Get().ShowQuestPopUp();
  PlaceDialogNpc(*this, m_Implement.Get());
}

// ---- walking

void Quest_ProgressMiniScriptUI::Init() {
  _ClassType = Quest_Class_Type::ProgressMiniScriptUI;
  _QuestStep = Type_QuestStep::Progress;
}

void Quest_ProgressMiniScriptUI::OnStateBegin() { GStageWindows::Get().ShowQuestPopUp(); }

void Quest_ProgressMiniScriptUI::OnExec() {
  if (m_bDialog) {
    // Names the StateBehaviour version of Next, with no wait, and skips the walk even if a target
    // is set.
    StartCoroutine(StateBehaviour::Next(0.0f));
    return;
  }
  if (Implement_MoveToRandomPos* target = m_Implement.Get())
    Walk(target->transform()->position(), [] {
      if (GQuestMgr* quests = GQuestMgr::Get()) quests->OnArrivalEvent_FindNpc();
    });
}

void Quest_MoveToRandomPos::OnStateBegin() {
  Implement_MoveToRandomPos* target = m_Implement.Get();
  if (!target) return;
  // The walk can outlast the step, so the callback holds a Ref and does nothing once the step is
  // gone.
  engine::Ref<Quest_MoveToRandomPos> self(this);
  Walk(target->transform()->position(), [self] {
    if (Quest_MoveToRandomPos* step = self.Get()) step->MoveArrivedEnd();
  });
}

void Quest_MoveToRandomPos::MoveArrivedEnd() { GQuestFrameMgr::Get()->Next(); }

void Quest_MoveToRandomPos::MoveEnd(bool /*complate*/) { MoveArrivedEnd(); }

// ---- dialogue and acceptance

void Quest_Dialog::OnStateBegin() { GStageWindows::Get().ShowQuestDialog(this); }

void Quest_Dialog::DialogResult(eSeqType seqType) {
  switch (seqType) {
    case eSeqType::Skip: GQuestFrameMgr::Get()->SequenceSkip(stateID()); return;
    case eSeqType::Cancel: GStageWindows::Get().CloseQuestDialog(); return;
    case eSeqType::Ok:
      // A state id of 0 means no next state: with 12 the graph goes to state 12, with 0 the answer
      // changes nothing and the window stays open.
      if (const int32_t next = GetNextStateID(); next != 0) GQuestFrameMgr::Get()->SequenceTransition(next);
      return;
  }
}

void Quest_DialogComplete::OnStateBegin() {
  QuestFSMInternal* fsm = stateMachine();
  GQuestMgr* quests = GQuestMgr::Get();
  // Needs both the machine, for its quest id, and the quest manager; if either is missing no
  // request is sent.
  if (!fsm || !quests) return;
  engine::Ref<Quest_DialogComplete> self(this);
  quests->Send_Accept(
      fsm->_QuestID,
      [self](const std::any& obj) {
        if (Quest_DialogComplete* step = self.Get()) step->RecvAcceptSuccess(obj);
      },
      [self](int32_t code) {
        if (Quest_DialogComplete* step = self.Get()) step->RecvAcceptFailed(code);
      });
}

void Quest_DialogComplete::RecvAcceptSuccess(const std::any& obj) {
  // The pointer form of any_cast gives null for another type instead of throwing. Such an answer,
  // or one without quest data, is ignored before anything has changed.
  const auto* accept = std::any_cast<NDQuestAccept>(&obj);
  if (!accept || !accept->QuestData) return;
  const GQuestData quest = *accept->QuestData;
  // The order matters: the active quest is stored before the pop-up refreshes, and the frame
  // manager gets the new data before it is told to progress the quest.
  if (GQuestMgr* quests = GQuestMgr::Get()) quests->UpdateActiveData(quest);
  GStageWindows& windows = GStageWindows::Get();
  windows.CloseQuestDialog();
  windows.ShowQuestBeginTitle(accept->QuestId);
  windows.RefreshQuestPopUp();
  GQuestFrameMgr* frames = GQuestFrameMgr::Get();
  frames->SetQuestData(quest);
  frames->ProgressCurrentQuest();
}

void Quest_DialogComplete::RecvAcceptFailed(int32_t resCode) {
  // A refusal is just logged; the dialogue and the current state stay as they are.
  GLog::LogWarning("Recv Accept Failed. ErrorCode :{0}", ToString(static_cast<ErrorCode>(resCode)));
}

// ---- cut scenes

void Quest_CutScene::OnStateBegin() {
  Implement_CutScene* implement = m_Implement.Get();
  m_Cutscene.Reset(implement ? implement->GetCutscene() : nullptr);
  // The timer starts even without a cut scene, so the graph isn't held up: a found one with
  // m_Duration 3.5 waits 3.5 seconds, a missing one waits 0.
  float wait = 0.0f;
  if (engine::Cutscene* cut = m_Cutscene.Get()) {
    cut->Play();
    wait = _Duration = implement->m_Duration;
  }
  StartTimer(wait);
}

void Quest_CutScene::OnStateEnd() {
  // The base call stops the timer, which would otherwise outlive this state and move a later one
  // on.
  TimedStep::OnStateEnd();
  if (engine::Cutscene* cut = m_Cutscene.Get()) cut->Stop();
  if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->RestoreCameraStete(gameObject());
}

void Quest_CinemaScene::RemoveTaskGroup() {
  GTaskMgr* tasks = GTaskMgr::GetIfSafe();
  if (GTaskGroup* group = m_TaskGroup.Get(); group && tasks) tasks->RemoveGroup(group);
  m_TaskGroup.Reset();
}

void Quest_CinemaScene::OnStateBegin() {
  // Clears what an earlier entry may have left. With m_CinemaPlaying false, Update can start the
  // cinema again once it is found.
  RemoveTaskGroup();
  m_Cutscene.Reset();
  m_CinemaPlaying = false;
  GHandWindows::Get().Hide();
  LoadCinemaScene();
}

void Quest_CinemaScene::LoadCinemaScene() {
  // Stays false for a scene that was already loaded, so the end leaves that scene in place. The
  // name check below passes length 3 explicitly to keep the null character in the refused set;
  // "a/b" and "a..b" are refused too.
  m_LoadedHere = false;
  GSceneSettingMgr* scenes = GSceneSettingMgr::Get();
  if (scenes && scenes->IsLoadedScene(m_SceneName)) {
    OnSceneLoaded();
    return;
  }
  // Only a plain name becomes a bundle or scene name.
  if (m_SceneName.empty() || m_SceneName.find_first_of(std::string("/\\\0", 3)) != std::string::npos ||
      m_SceneName.find("..") != std::string::npos) {
    GLog::LogWarning("Quest_CinemaScene: '{0}' is not a scene name", m_SceneName);
    return;
  }
  GTaskGroup* group = GTaskMgr::Get()->MakeTaskGroup(TaskGroupName(), nullptr);
  if (!group) return;
  m_TaskGroup.Reset(group);
  group->AddTaskAtLast(std::make_shared<GTask_Enumerator>(
      GTask_AssetBundleCinemaLoadingField::LoadCinemaList({m_SceneName}), 1, "Quest_CinemaScene"));
  engine::Ref<Quest_CinemaScene> self(this);
  group->Play([self] {
    if (Quest_CinemaScene* step = self.Get()) {
      // The finished group is forgotten first, so the end won't try to remove it, and the scene is
      // marked as this step's to unload before playing begins.
      step->m_TaskGroup.Reset();
      step->m_LoadedHere = true;
      step->OnSceneLoaded();
    }
  });
}

void Quest_CinemaScene::OnSceneLoaded() {
  GSceneSettingMgr* scenes = GSceneSettingMgr::Get();
  if (scenes) scenes->SetCutSceneEnvironment();
  m_Cutscene.Reset(scenes ? scenes->GetCinemaCutScene(m_CutsceneID) : nullptr);
  // Without a cinema there is no frame and no music pause, but the coroutine below still moves on
  // after the _Duration already set.
  if (engine::Cutscene* cinema = m_Cutscene.Get()) {
    _Duration = cinema->Duration;
    engine::Ref<Quest_CinemaScene> self(this);
    std::function<void()> close = [self] {
      if (Quest_CinemaScene* step = self.Get()) step->OnFrameClosed();
    };
    GStageWindows::Get().ShowCutsceneFrame(std::move(close));
    if (GBgmMgr* bgm = GBgmMgr::Get()) bgm->Pause(true);
  }
  m_Coroutine = StartCoroutine(StateBehaviour::Next(_Duration));
}

void Quest_CinemaScene::Update() {
  engine::Cutscene* cinema = m_Cutscene.Get();
  // Update is what starts playback, on the first call after the cinema has been found; the flag
  // keeps later calls from starting it again.
  if (!cinema || m_CinemaPlaying) return;
  GStageWindows::Get().FadeScreenIn(2.5f);
  m_CinemaPlaying = true;
  cinema->Play();
  cinema->gameObject()->SetActive(true);
  if (GGameCameraManager* camera = GGameCameraManager::Get())
    camera->SetEnableCamera(false, gameObject(), kCinemaCameraOrder);
}

void Quest_CinemaScene::OnFrameClosed() {
  // Replaces the full-length wait, so that closing the frame early doesn't leave a second Next
  // pending.
  if (m_Coroutine) StopCoroutine(m_Coroutine);
  m_Coroutine = StartCoroutine(StateBehaviour::Next(0.0f));
}

void Quest_CinemaScene::OnStateEnd() {
  m_Coroutine = {};
  RemoveTaskGroup();
  GStageWindows::Get().FadeScreenInForcibly(1.0f);
  GHandWindows::Get().Show();
  if (GBgmMgr* bgm = GBgmMgr::Get()) bgm->Pause(false);
  // The cinema is stopped and its Ref dropped while its scene is still loaded; unloading comes
  // last.
  if (engine::Cutscene* cinema = m_Cutscene.Get()) cinema->Stop();
  m_Cutscene.Reset();
  m_CinemaPlaying = false;
  if (GSceneSettingMgr* scenes = GSceneSettingMgr::Get()) scenes->SetSceneEnvironment();
  if (GGameCameraManager* camera = GGameCameraManager::Get()) camera->RestoreCameraStete(gameObject());
  GStageWindows::Get().CloseCutsceneFrame();
  UnLoadCinemaScene();
}

void Quest_CinemaScene::UnLoadCinemaScene() {
  if (!m_LoadedHere) return;
  // Cleared first, so a second call does nothing. The scene also leaves the setting manager's
  // list, or the next entry would take it for loaded.
  m_LoadedHere = false;
  if (engine::Engine* e = engine::Engine::Current()) e->scenes().UnloadScene(m_SceneName);
  if (GSceneSettingMgr* scenes = GSceneSettingMgr::Get()) scenes->RemoveLoadedScene(m_SceneName);
}

// ---- fades and the HUD

void Quest_FadeUI::OnStateBegin() {
  GStageWindows& windows = GStageWindows::Get();
  windows.BlockTouches(true);
  // Fade-out wins when both flags are set, and the fade-in then follows at the state's end. With
  // both set and 1.0, the screen darkens for one second, then brightens over another. Both
  // directions use m_FadeOutDuration.
  if (m_FadeOut) {
    windows.FadeScreenOut(m_FadeOutDuration);
  } else if (m_FadeIn) {
    windows.FadeScreenIn(m_FadeOutDuration);
  }
  StartTimer(m_FadeOutDuration);
}

void Quest_FadeUI::OnStateEnd() {
  TimedStep::OnStateEnd();
  GStageWindows& windows = GStageWindows::Get();
  windows.BlockTouches(false);
  if (m_FadeIn && m_FadeOut) windows.FadeScreenIn(m_FadeOutDuration);
}

void Quest_HideHUD::OnStateBegin() {
  // Nothing here restores the HUD when the wait is over; it stays hidden until something such as
  // Quest_ShowHUD shows it.
  GStageWindows::Get().HideHud();
  GHandWindows::Get().Hide();
  StartTimer(_Duration);
}

void Quest_ShowHUD::OnStateBegin() {
  GStageWindows::Get().ShowHud();
  GHandWindows::Get().Show();
}

void Quest_ShowUI::OnStateBegin() { GStageWindows::Get().OpenWindowRow(m_UIID); }

}  // namespace Quest
