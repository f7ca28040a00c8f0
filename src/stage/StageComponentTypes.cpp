/*
 * Ties the C++ classes of the stage and quest flow to the names under which templates refer to
 * them. RegisterStageComponentTypes is the single entry point: it registers the phase graph's
 * types, then calls the file-local quest function, then adds an argument enumeration and the graph
 * players. Graph steps go through NodeGraph::RegisterBehaviour with their graph's type, while
 * other components go through engine::RegisterComponent, with Base naming a parent by its
 * registered string. The sequence keeps parents ahead of children: each name passed to Base has
 * been registered by an earlier line.
 */
#include "stage/StageComponentTypes.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/Widget.h"
#include "stage/entry/GDailydungeonCutsceneCtrl.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "stage/phase/NodeGraphRegistration.h"
#include "stage/phase/PhaseFSM.h"
#include "stage/phase/Seq_AllKillMonster.h"
#include "stage/phase/Seq_BossHpCheck.h"
#include "stage/phase/Seq_BossResetPos.h"
#include "stage/phase/Seq_CameraLookAt.h"
#include "stage/phase/Seq_CastSpellOnPlayer.h"
#include "stage/phase/Seq_ChangeCamera.h"
#include "stage/phase/Seq_CinemaScene.h"
#include "stage/phase/Seq_CutScene.h"
#include "stage/phase/Seq_CutSceneBoss.h"
#include "stage/phase/Seq_CutSceneBossKill.h"
#include "stage/phase/Seq_DeckChoose.h"
#include "stage/phase/Seq_Dialog.h"
#include "stage/phase/Seq_FadeUI.h"
#include "stage/phase/Seq_GameEnd.h"
#include "stage/phase/Seq_GameResult.h"
#include "stage/phase/Seq_GameStart.h"
#include "stage/phase/Seq_HideHUD.h"
#include "stage/phase/Seq_HideUI.h"
#include "stage/phase/Seq_IfTime.h"
#include "stage/phase/Seq_IfTimeStart.h"
#include "stage/phase/Seq_MoveToPosition.h"
#include "stage/phase/Seq_MoveToRandomPos.h"
#include "stage/phase/Seq_PhaseEnd.h"
#include "stage/phase/Seq_PhaseName.h"
#include "stage/phase/Seq_PhaseStart.h"
#include "stage/phase/Seq_PlayAnimation.h"
#include "stage/phase/Seq_PlayerResetPos.h"
#include "stage/phase/Seq_QuestDefense.h"
#include "stage/phase/Seq_QuestDestory.h"
#include "stage/phase/Seq_QuestGuard.h"
#include "stage/phase/Seq_RecallCard.h"
#include "stage/phase/Seq_ShowHUD.h"
#include "stage/phase/Seq_ShowUI.h"
#include "stage/phase/Seq_ShowUIBossName.h"
#include "stage/phase/Seq_ShowUIMissionName.h"
#include "stage/phase/Seq_ShowUIStageName.h"
#include "stage/phase/Seq_SpawnAlliedMonster.h"
#include "stage/phase/Seq_SpawnBoss.h"
#include "stage/phase/Seq_SpawnEnvMonster.h"
#include "stage/phase/Seq_SpawnKavra.h"
#include "stage/phase/Seq_SpawnMonsterGroup.h"
#include "stage/phase/Seq_SpawnNpcGroup.h"
#include "stage/phase/Seq_SpawnNpcGroupRadius.h"
#include "stage/phase/Seq_SpawnNpcWayPoint.h"
#include "stage/phase/Seq_SpawnPlayer.h"
#include "stage/phase/Seq_SpawnPvp.h"
#include "stage/phase/Seq_Teleport.h"
#include "stage/phase/Seq_WaitAllMonsterDeath.h"
#include "stage/phase/Seq_WaitBossDeath.h"
#include "stage/phase/Seq_WaitInteraction.h"
#include "stage/phase/Seq_WaitLeastCount.h"
#include "stage/phase/Seq_Waiting.h"
#include "stage/phase/Seq_WaitingPvp.h"
#include "stage/phase/Command_HideUI.h"
#include "stage/phase/Command_MoveToLocation.h"
#include "stage/phase/Command_ShowUI.h"
#include "stage/phase/Implement_BossResetPos.h"
#include "stage/phase/Implement_CutScene.h"
#include "stage/phase/Implement_MoveToPosition.h"
#include "stage/phase/Implement_MoveToPositionObject.h"
#include "stage/phase/Implement_MoveToRandomPos.h"
#include "stage/phase/Implement_PlayerResetPos.h"
#include "stage/phase/Implement_QuestDefense.h"
#include "stage/phase/Implement_QuestDestory.h"
#include "stage/phase/Implement_QuestGuard.h"
#include "stage/phase/Implement_SpawnAlliedMonster.h"
#include "stage/phase/Implement_SpawnBoss.h"
#include "stage/phase/Implement_SpawnEnvMonster.h"
#include "stage/phase/Implement_SpawnKavra.h"
#include "stage/phase/Implement_SpawnMonsterGroup.h"
#include "stage/phase/Implement_SpawnMonsterGroupObject.h"
#include "stage/phase/Implement_SpawnNpcGroup.h"
#include "stage/phase/Implement_SpawnNpcGroupObject.h"
#include "stage/phase/Implement_SpawnNpcGroupRadius.h"
#include "stage/phase/Implement_SpawnNpcWayPoint.h"
#include "stage/phase/Implement_SpawnNpcWayPointLocation.h"
#include "stage/phase/Implement_SpawnPlayer.h"
#include "stage/phase/Implement_SpawnPlayerPosition.h"
#include "stage/phase/Implement_SpawnPvp.h"
#include "stage/phase/Implement_SpawnPvpPosition.h"
#include "stage/phase/Implement_Teleport.h"
#include "stage/phase/GPhasePlayer.h"
#include "account/DPLocale.h"
#include "stage/missions/GQuestMgr.h"
#include "stage/quest/GQuestFrameMgr.h"
#include "stage/quest/GQuestPlayer.h"
#include "stage/quest/QuestFSM.h"
#include "stage/quest/QuestSteps.h"

namespace {

// Kept apart from the phase registrations because both namespaces declare a StateBehaviour: with
// both using-directives in one function, the unqualified name would be ambiguous. The function
// relies on its caller having registered the phase types first, since one of its entries names a
// phase component as its base.
void RegisterQuestComponentTypes() {
  using namespace Quest;
  // The internal machine gets an entry of its own so that the next line can refer to it by name;
  // if this string changes, the Base argument below has to change with it.
  engine::RegisterComponent<QuestFSMInternal>("QuestFSMInternal");
  // Base takes a string and not a C++ type, so the compiler cannot notice a misspelt parent name.
  engine::RegisterComponent<QuestFSM>("QuestFSM").Base("QuestFSMInternal");
  // The first template argument ties the type to the quest graph; phase steps pass PhaseGraph in
  // the same place. StateBehaviour here resolves to the Quest class through the using-directive
  // above.
  NodeGraph::RegisterBehaviour<QuestGraph, StateBehaviour>("Quest.StateBehaviour");
  // The steps from here to Quest_Compensate need no namespace in their names: the Quest_ prefix
  // already keeps them apart from the Seq_ and Command_ names of the phase graph. A new quest step
  // needs its own line in this block, with the string spelt as the class is.
  NodeGraph::RegisterBehaviour<QuestGraph, Quest_StartDialog>("Quest_StartDialog");
  NodeGraph::RegisterBehaviour<QuestGraph, Quest_Dialog>("Quest_Dialog");
  NodeGraph::RegisterBehaviour<QuestGraph, Quest_DialogComplete>("Quest_DialogComplete");
  NodeGraph::RegisterBehaviour<QuestGraph, Quest_ProgressMiniScriptUI>("Quest_ProgressMiniScriptUI");
  NodeGraph::RegisterBehaviour<QuestGraph, Quest_CompleteMiniScriptUI>("Quest_CompleteMiniScriptUI");
  NodeGraph::RegisterBehaviour<QuestGraph, Quest_MoveToRandomPos>("Quest_MoveToRandomPos");
  NodeGraph::RegisterBehaviour<QuestGraph, Quest_CutScene>("Quest_CutScene");
  // A separate class from the phase graph's Seq_CinemaScene, registered for its own graph; the
  // same holds for the cut scene, fade, HUD and waiting steps that exist on both sides.
  NodeGraph::RegisterBehaviour<QuestGraph, Quest_CinemaScene>("Quest_CinemaScene");
  NodeGraph::RegisterBehaviour<QuestGraph, Quest_FadeUI>("Quest_FadeUI");
  NodeGraph::RegisterBehaviour<QuestGraph, Quest_HideHUD>("Quest_HideHUD");
  NodeGraph::RegisterBehaviour<QuestGraph, Quest_ShowHUD>("Quest_ShowHUD");
  NodeGraph::RegisterBehaviour<QuestGraph, Quest_ShowUI>("Quest_ShowUI");
  NodeGraph::RegisterBehaviour<QuestGraph, Quest_Waiting>("Quest_Waiting");
  NodeGraph::RegisterBehaviour<QuestGraph, Quest_QuestStartUI>("Quest_QuestStartUI");
  NodeGraph::RegisterBehaviour<QuestGraph, Quest_Compensate>("Quest_Compensate");
  // From here on the types are plain components and not graph steps, so the call carries no graph
  // type.
  engine::RegisterComponent<Implement_SpawnNpc>("Implement_SpawnNpc");
  // Has no Base, unlike the cut scene below: although a phase class shares its short name, nothing
  // registered here links the two.
  engine::RegisterComponent<Quest::Implement_MoveToRandomPos>("Quest.Implement_MoveToRandomPos");
  // The parent has to be given by its full registered name, prefix included; the bare
  // "Implement_CutScene" is not registered by this code. That parent comes from
  // RegisterStageComponentTypes, which registers it before calling this function.
  engine::RegisterComponent<Quest::Implement_CutScene>("Quest.Implement_CutScene").Base("Phase.Implement_CutScene");
  engine::RegisterComponent<GQuestFrameMgr>("GQuestFrameMgr");
}

}  // namespace

// The strings passed below are what templates use to name a type, so renaming a class in C++ can
// leave its string alone, whereas changing a string also requires changing the templates that use
// it. Only the Phase namespace is opened here, which is why quest types are either left to the
// helper or written with their namespace.
void RegisterStageComponentTypes() {
  using namespace Phase;
  // Same pairing as on the quest side: the internal machine first, then the public one that names
  // it as its parent.
  engine::RegisterComponent<PhaseFSMInternal>("PhaseFSMInternal");
  engine::RegisterComponent<PhaseFSM>("PhaseFSM").Base("PhaseFSMInternal");
  // The quest graph has a StateBehaviour, an Implement_CutScene and an
  // Implement_MoveToRandomPos of its own: the namespace tells them apart.
  NodeGraph::RegisterBehaviour<PhaseGraph, StateBehaviour>("Phase.StateBehaviour");
  // The Seq_ steps are registered under exactly their class names, without a namespace prefix.
  // They run in alphabetical order, apart from small groupings, which makes a missing step easy to
  // spot when one is added.
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_AllKillMonster>("Seq_AllKillMonster");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_BossHpCheck>("Seq_BossHpCheck");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_BossResetPos>("Seq_BossResetPos");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_CameraLookAt>("Seq_CameraLookAt");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_CastSpellOnPlayer>("Seq_CastSpellOnPlayer");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_ChangeCamera>("Seq_ChangeCamera");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_CinemaScene>("Seq_CinemaScene");
  // The three cut scene steps are distinct entries, and none of them declares a Base here; a
  // template picks one by its full name.
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_CutScene>("Seq_CutScene");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_CutSceneBoss>("Seq_CutSceneBoss");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_CutSceneBossKill>("Seq_CutSceneBossKill");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_DeckChoose>("Seq_DeckChoose");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_Dialog>("Seq_Dialog");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_FadeUI>("Seq_FadeUI");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_GameEnd>("Seq_GameEnd");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_GameResult>("Seq_GameResult");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_GameStart>("Seq_GameStart");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_HideHUD>("Seq_HideHUD");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_HideUI>("Seq_HideUI");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_IfTime>("Seq_IfTime");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_IfTimeStart>("Seq_IfTimeStart");
  // Several steps share the ending of an Implement_ component further down, as this one does with
  // Implement_MoveToPosition. The two are registered by different calls, so adding such a pair
  // takes two lines, one in each block.
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_MoveToPosition>("Seq_MoveToPosition");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_MoveToRandomPos>("Seq_MoveToRandomPos");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_PhaseEnd>("Seq_PhaseEnd");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_PhaseName>("Seq_PhaseName");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_PhaseStart>("Seq_PhaseStart");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_PlayAnimation>("Seq_PlayAnimation");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_PlayerResetPos>("Seq_PlayerResetPos");
  // Despite the word Quest in their names, this step and the two after it belong to PhaseGraph and
  // are not registered for the quest graph.
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_QuestDefense>("Seq_QuestDefense");
  // The string follows the class's spelling letter for letter, as does Implement_QuestDestory
  // below; templates have to use the same letters.
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_QuestDestory>("Seq_QuestDestory");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_QuestGuard>("Seq_QuestGuard");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_RecallCard>("Seq_RecallCard");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_ShowHUD>("Seq_ShowHUD");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_ShowUI>("Seq_ShowUI");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_ShowUIBossName>("Seq_ShowUIBossName");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_ShowUIMissionName>("Seq_ShowUIMissionName");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_ShowUIStageName>("Seq_ShowUIStageName");
  // The spawn steps are registered one by one, with no common parent named here, so a new kind of
  // spawn is unknown to templates until it has a line of its own.
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_SpawnAlliedMonster>("Seq_SpawnAlliedMonster");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_SpawnBoss>("Seq_SpawnBoss");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_SpawnEnvMonster>("Seq_SpawnEnvMonster");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_SpawnKavra>("Seq_SpawnKavra");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_SpawnMonsterGroup>("Seq_SpawnMonsterGroup");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_SpawnNpcGroup>("Seq_SpawnNpcGroup");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_SpawnNpcGroupRadius>("Seq_SpawnNpcGroupRadius");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_SpawnNpcWayPoint>("Seq_SpawnNpcWayPoint");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_SpawnPlayer>("Seq_SpawnPlayer");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_SpawnPvp>("Seq_SpawnPvp");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_Teleport>("Seq_Teleport");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_WaitAllMonsterDeath>("Seq_WaitAllMonsterDeath");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_WaitBossDeath>("Seq_WaitBossDeath");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_WaitInteraction>("Seq_WaitInteraction");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_WaitLeastCount>("Seq_WaitLeastCount");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_Waiting>("Seq_Waiting");
  NodeGraph::RegisterBehaviour<PhaseGraph, Seq_WaitingPvp>("Seq_WaitingPvp");
  // The Command_ classes take the same route as the Seq_ steps, so for registration they are
  // behaviours of the phase graph like the others.
  NodeGraph::RegisterBehaviour<PhaseGraph, Command_HideUI>("Command_HideUI");
  NodeGraph::RegisterBehaviour<PhaseGraph, Command_MoveToLocation>("Command_MoveToLocation");
  NodeGraph::RegisterBehaviour<PhaseGraph, Command_ShowUI>("Command_ShowUI");
  // The plain components of the phase side start here; as they carry no graph type, nothing in
  // these calls limits them to PhaseGraph.
  engine::RegisterComponent<Implement_BossResetPos>("Implement_BossResetPos");
  // The prefixed string serves twice: templates use it to name this class, and the quest cut scene
  // passes it to Base. Renaming it means changing the quest registration too.
  engine::RegisterComponent<Implement_CutScene>("Phase.Implement_CutScene");
  engine::RegisterComponent<Implement_MoveToPosition>("Implement_MoveToPosition");
  // Names ending in Object, Location or Position beside a shorter Implement_ name are classes of
  // their own; registering the shorter one does not cover them.
  engine::RegisterComponent<Implement_MoveToPositionObject>("Implement_MoveToPositionObject");
  // Needs the prefix because the quest side registers a class of the same short name, but it is
  // not declared as that class's parent.
  engine::RegisterComponent<Implement_MoveToRandomPos>("Phase.Implement_MoveToRandomPos");
  engine::RegisterComponent<Implement_PlayerResetPos>("Implement_PlayerResetPos");
  engine::RegisterComponent<Implement_QuestDefense>("Implement_QuestDefense");
  engine::RegisterComponent<Implement_QuestDestory>("Implement_QuestDestory");
  engine::RegisterComponent<Implement_QuestGuard>("Implement_QuestGuard");
  engine::RegisterComponent<Implement_SpawnAlliedMonster>("Implement_SpawnAlliedMonster");
  engine::RegisterComponent<Implement_SpawnBoss>("Implement_SpawnBoss");
  engine::RegisterComponent<Implement_SpawnEnvMonster>("Implement_SpawnEnvMonster");
  engine::RegisterComponent<Implement_SpawnKavra>("Implement_SpawnKavra");
  engine::RegisterComponent<Implement_SpawnMonsterGroup>("Implement_SpawnMonsterGroup");
  engine::RegisterComponent<Implement_SpawnMonsterGroupObject>("Implement_SpawnMonsterGroupObject");
  engine::RegisterComponent<Implement_SpawnNpcGroup>("Implement_SpawnNpcGroup");
  engine::RegisterComponent<Implement_SpawnNpcGroupObject>("Implement_SpawnNpcGroupObject");
  engine::RegisterComponent<Implement_SpawnNpcGroupRadius>("Implement_SpawnNpcGroupRadius");
  engine::RegisterComponent<Implement_SpawnNpcWayPoint>("Implement_SpawnNpcWayPoint");
  engine::RegisterComponent<Implement_SpawnNpcWayPointLocation>("Implement_SpawnNpcWayPointLocation");
  engine::RegisterComponent<Implement_SpawnPlayer>("Implement_SpawnPlayer");
  engine::RegisterComponent<Implement_SpawnPlayerPosition>("Implement_SpawnPlayerPosition");
  engine::RegisterComponent<Implement_SpawnPvp>("Implement_SpawnPvp");
  engine::RegisterComponent<Implement_SpawnPvpPosition>("Implement_SpawnPvpPosition");
  engine::RegisterComponent<Implement_Teleport>("Implement_Teleport");
  // The frame manager of the phase side; its quest counterpart, GQuestFrameMgr, is registered at
  // the end of the quest function.
  engine::RegisterComponent<GPhaseFrameMgr>("GPhaseFrameMgr");
  // Derives directly from engine::Behaviour and names no Base; where Base is used in these
  // functions, the parent is another type registered here.
  engine::RegisterComponent<GDailydungeonCutsceneCtrl>("GDailydungeonCutsceneCtrl");
  // Has to stay below the registration of "Phase.Implement_CutScene", which the quest cut scene
  // names as its parent.
  RegisterQuestComponentTypes();
  // The enumerations that the interface's commands take as arguments.
  Seq_HideUI::RegisterArgumentEnum<DPLocale>();
  // The players of a graph template tried on its own (they remove themselves in the game).
  engine::RegisterComponent<GPhasePlayer>("GPhasePlayer");
  // Written with its namespace because only Phase is opened in this function. Its parent is the
  // entry just above, so the two lines keep their order.
  engine::RegisterComponent<Quest::GQuestPlayer>("GQuestPlayer").Base("GPhasePlayer");
}
