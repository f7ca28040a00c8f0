#pragma once
// The tutorial's step graph: holds the graph instance in use (loaded from
// "TutorialFSM/" + a name under the manager's object, so it survives scene
// changes), runs its preload passes, enters it at a tutorial's first step,
// moves it from step to step and skips it to its final states.
//
// Contract: a component singleton kept across scene loads, made on first Get;
// the tutorial field's end destroys the graph and removes the manager. Every
// operation that needs the graph returns false or does nothing without one.
// The graph is found again only through SetTutorialFSM/PreLoad; a pointer it
// hands out stays valid while the graph lives. Main thread only.

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/GSingletoneByComponent.h"
#include "engine/Object.h"
#include "stage/quest/QuestFSMInternal.h"
#include "stage/quest/StateBehaviour.h"

class Tutorial_Step;

namespace Tutorial {

class GTutorialFrameMgr : public GSingletoneByComponent<GTutorialFrameMgr> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default_Before, "", true)
 public:
  static constexpr const char* kBattleTutorial = "BattleTutorial";
  static constexpr const char* kInGameTutorial = "InGameTutorial";

  // The manager when it exists; null otherwise (never makes it).
  static GTutorialFrameMgr* Existing() { return IsSafe() ? Get() : nullptr; }

  // Loads the named graph; the graph held before is destroyed first.
  void PreLoad(const std::string& fsmName);
  // The preload passes over the main step of every state, in state order.
  void PreLoad();
  void PreLoadCard();
  void PreLoadCinema();
  void PreLoadBattleField();

  void AddPreLoadScene(const std::string& sceneName);
  const std::vector<std::string>& GetPreLoadScene() const { return m_PreLoadCinemaList; }
  void AddBossIndex(int32_t id) { m_BossSpawnList.push_back(id); }
  void AddKavraIndex(int32_t id) { m_KavraSpawnList.push_back(id); }
  int32_t GetBossIndex() const { return m_BossSpawnList.empty() ? 0 : m_BossSpawnList.front(); }
  int32_t GetKavraIndex() const { return m_KavraSpawnList.empty() ? 0 : m_KavraSpawnList.front(); }
  void ClearBossList() { m_BossSpawnList.clear(); }
  void ClearKavraList() { m_KavraSpawnList.clear(); }
  void ClearSceneList() { m_PreLoadCinemaList.clear(); }
  void Clear();
  void Destory();

  void SetTutorialFSM(Quest::QuestFSMInternal* fsm) { m_TutorialFSM.Reset(fsm); }
  Quest::QuestFSMInternal* GetTutorialFSM() const { return m_TutorialFSM.Get(); }
  // The first tutorial graph of the loaded scenes (the held one is not changed).
  static Quest::QuestFSMInternal* InitTutorialFSM();

  // The first state whose main step carries the tutorial-step id, at once.
  bool SetStepSequenceTransition(int32_t stepID);
  // From the current state to its main step's next state, at once.
  bool NextTransition();
  // The state with that state id, at once.
  bool SequenceTransition(int32_t sequenceID);
  void First();
  // Enters every final state (a main step without a next state) in state order.
  void LastStateTransition();
  bool IsStartable(int32_t stepID) const;
  Quest::StateBehaviour* GetStepSequence(int32_t stepID) const;
  // Whether the chain of next states after the tutorial's entry holds a main
  // step of exactly the class T.
  template <class T>
  bool IsContainSequence(int32_t stepID) const {
    return ContainsSequence(stepID, [](Quest::StateBehaviour* b) { return typeid(*b) == typeid(T); });
  }

 private:
  bool ContainsSequence(int32_t stepID, bool (*isKind)(Quest::StateBehaviour*)) const;
  template <class F>
  void ForEachMain(F&& f) const;

  engine::Ref<Quest::QuestFSMInternal> m_TutorialFSM;
  std::vector<int32_t> m_BossSpawnList;
  std::vector<int32_t> m_KavraSpawnList;
  std::vector<std::string> m_PreLoadCinemaList;
};

}  // namespace Tutorial
