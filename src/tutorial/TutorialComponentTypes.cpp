/*
 * Ties the names used in data to the C++ types of the tutorial, in three ways. Plain components
 * are registered with the engine, and steps are registered as behaviours of the quest graph. Steps
 * that need a parameter object also get a maker for their quest kind, which creates the object and
 * links it to the step's reference field. All of it has to be in place before a template or graph
 * that uses these names is loaded.
 */
#include "tutorial/TutorialComponentTypes.h"

#include "engine/TemplateFields.h"
#include "stage/phase/NodeGraphRegistration.h"
#include "stage/phase/SequenceParameter.h"
#include "stage/quest/QuestFSM.h"
#include "tutorial/GTutorialFrameMgr.h"
#include "tutorial/GTutorialMgr.h"
#include "tutorial/TutorialBattleSteps.h"
#include "tutorial/TutorialCardSteps.h"
#include "tutorial/TutorialGuideSteps.h"
#include "tutorial/TutorialMoveSteps.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/simulation/GVirtualServerLauncher.h"

namespace {

using Quest::QuestFSM;
using Quest::Quest_Class_Type;

// The parameter object a tutorial step of one kind keeps in `field`.
template <class S, class P>
void ParameterOf(Quest_Class_Type kind, engine::Ref<P> S::*field, const char* name) {
  // The maker runs long after this function has returned, so the field pointer and the name are
  // captured by value. The name is still only a pointer: pass a string literal or something that
  // lives as long.
  QuestFSM::RegisterParameterMaker(kind, [field, name](QuestFSM& fsm, Quest::StateBehaviour* main,
                                                       const engine::Vector3& at) -> engine::Component* {
    // The member pointer lets one function serve every step class: it says which reference of the
    // main behaviour is to receive the new object.
    return NodeGraph::MakeSequenceParameter(fsm, main, field, name, true, at, &QuestFSM::GetObjectNumber);
  });
}

template <class T>
void Step(const char* name) {
  // Fixes the graph type to QuestGraph, so the lines below differ only in class and name.
  NodeGraph::RegisterBehaviour<Quest::QuestGraph, T>(name);
}

}  // namespace

void RegisterTutorialComponentTypes() {
  engine::RegisterComponent<GVirtualServerLauncher>("GVirtualServerLauncher");
  engine::RegisterComponent<GTutorialMgr>("GTutorialMgr");
  engine::RegisterComponent<Tutorial::GTutorialFrameMgr>("GTutorialFrameMgr");

  // The names are literals, not derived from the types, so renaming a class leaves the name in
  // existing data valid as long as the string stays. A new step needs a line here, and a
  // ParameterOf line too if it keeps an Implement reference. Tutorial_MonsterStats has no line,
  // since it serves as a base for other steps.
  Step<Tutorial_StateBase>("Tutorial_StateBase");
  Step<Tutorial_Step>("Tutorial_Step");
  Step<Tutorial_Step_ConditionCardPack>("Tutorial_Step_ConditionCardPack");
  Step<Tutorial_Step_ConditionEntryWindow>("Tutorial_Step_ConditionEntryWindow");
  Step<Tutorial_Step_ConditionForge>("Tutorial_Step_ConditionForge");
  Step<Tutorial_Step_ConditionInvenCheck>("Tutorial_Step_ConditionInvenCheck");
  Step<ChangeState_CardUI>("ChangeState_CardUI");
  Step<CommonDelay>("CommonDelay");
  Step<Tutorial_BattleStart>("Tutorial_BattleStart");
  Step<Tutorial_AllKillMonster>("Tutorial_AllKillMonster");
  Step<Tutorial_SpawnPlayer>("Tutorial_SpawnPlayer");
  Step<Tutorial_SpawnMonsterGroup>("Tutorial_SpawnMonsterGroup");
  Step<Tutorial_SpawnBoss>("Tutorial_SpawnBoss");
  Step<Tutorial_SpawnKavra>("Tutorial_SpawnKavra");
  Step<Tutorial_CameraLookAt>("Tutorial_CameraLookAt");
  Step<Tutorial_CinemaPlay>("Tutorial_CinemaPlay");
  Step<Tutorial_CutSceneBoss>("Tutorial_CutSceneBoss");
  Step<Tutorial_Dialog>("Tutorial_Dialog");
  Step<Tutorial_PauseGame>("Tutorial_PauseGame");
  Step<Tutorial_RestartGame>("Tutorial_RestartGame");
  Step<Tutorial_FillMP>("Tutorial_FillMP");
  Step<Tutorial_Complete>("Tutorial_Complete");
  Step<Tutorial_End>("Tutorial_End");
  Step<Tutorial_GuideUIOpen>("Tutorial_GuideUIOpen");
  Step<Tutorial_GuideUIClose>("Tutorial_GuideUIClose");
  Step<Tutorial_FadeUI>("Tutorial_FadeUI");
  Step<Tutorial_HideHUD>("Tutorial_HideHUD");
  Step<Tutorial_ShowHUD>("Tutorial_ShowHUD");
  Step<Tutorial_OpenNotificationWindow>("Tutorial_OpenNotificationWindow");
  Step<Tutorial_CardShuffle>("Tutorial_CardShuffle");
  Step<Tutorial_CardPullout>("Tutorial_CardPullout");
  Step<Tutorial_CardUseWaiting>("Tutorial_CardUseWaiting");
  Step<Tutorial_CardGuideTouchPosition>("Tutorial_CardGuideTouchPosition");
  Step<Tutorial_CardGuideHandsShuffleFocus>("Tutorial_CardGuideHandsShuffleFocus");
  Step<Tutorial_ClickMove>("Tutorial_ClickMove");
  Step<Tutorial_UseJoystick>("Tutorial_UseJoystick");
  Step<Tutorial_MoveToPosition>("Tutorial_MoveToPosition");
  Step<Tutorial_MoveGuideEffect>("Tutorial_MoveGuideEffect");

  // The kind must equal the _ClassType that the step sets in its Init; Tutorial_MoveToPosition,
  // for example, sets MoveToLocation. If the two differ, the step's kind leads to another maker or
  // to none.
  ParameterOf(Quest_Class_Type::PlayerSpawn, &Tutorial_SpawnPlayer::m_Implement, "Implement_SpawnPlayer_");
  ParameterOf(Quest_Class_Type::MoveToLocation, &Tutorial_MoveToPosition::m_Implement, "Implement_MoveToPosition_");
  ParameterOf(Quest_Class_Type::SpawnBoss, &Tutorial_SpawnBoss::m_Implement, "Implement_SpawnBoss_");
  ParameterOf(Quest_Class_Type::SpawnKavra, &Tutorial_SpawnKavra::m_Implement, "Implement_SpawnKavra_");
  ParameterOf(Quest_Class_Type::MonsterSpawnGroup, &Tutorial_SpawnMonsterGroup::m_Implement,
              "Implement_SpawnMonsterGroup_");
  // This prefix and the one for MoveToLocation differ only by "Object", so take care not to swap
  // them.
  ParameterOf(Quest_Class_Type::MoveToPositionEffect, &Tutorial_MoveGuideEffect::m_Implement,
              "Implement_MoveToPositionObject_");
}
