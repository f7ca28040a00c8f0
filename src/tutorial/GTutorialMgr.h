#pragma once
// Which tutorial runs and when. Every tutorial is a row of DBC_Tutorial whose ID
// is the tutorial-step id of the step-graph state it enters at.
//
// Contract:
// - The completed set holds the ids the account has started (from the web
//   login's tutorial log, plus every tutorial started since); InitTutorialData
//   rebuilds it and the event index, and forgets a running tutorial.
// - Events are keyed by event type + condition id x 1000 (MakeKey). An event
//   starts at most the first not-done row of its key whose conditions hold;
//   while a tutorial runs every event is dropped (not queued).
// - A started tutorial is logged to the server (TUTORIAL_LOG) and counts as
//   done at once; it runs until a completing step calls CompleteCurrentTutorial.
// A component singleton kept across scene loads, made on first Get. Callers
// that only ask or raise events use Existing(): no manager, no tutorial.
// Main thread only.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/GSingletoneByComponent.h"
#include "masterdata/types/Type_Tutorial.h"

class DBC_Tutorial;
class DBC_Type_TutorialCondition;

class GTutorialMgr : public GSingletoneByComponent<GTutorialMgr> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default, "", true)
 public:
  static constexpr int32_t BattleTutorialID = 1000;

  // The manager when it exists; null otherwise (never makes it).
  static GTutorialMgr* Existing() { return IsSafe() ? Get() : nullptr; }
  // IsPlaying of the existing manager; false without one.
  static bool IsPlayingNow();

  void OnCreateInstance() override;
  void OnDestroyInstance() override;

  void InitTutorialData(const std::vector<int32_t>* tutorialLog);
  void InitTutorialData(const std::vector<int32_t>& tutorialLog) { InitTutorialData(&tutorialLog); }

  // The six events: the class name of the mode or window part, or a quest word.
  void Event_ModeIn(const std::string& modeClassName);
  void Event_ModeOut(const std::string& modeClassName);
  void Event_WindowOpen(const std::string& windowClassName);
  void Event_WindowClose(const std::string& windowClassName);
  void Event_QuestAccept(int32_t questId);
  void Event_QuestAchive(int32_t questId);
  void DoEvent(Type_Tutorial eventType, const std::string& conditionName);

  void StartTutorial(const DBC_Tutorial* row);
  // Lifts the touch block; ends the running tutorial (nothing is sent).
  void CompleteCurrentTutorial();
  // Moves the running tutorial's graph to its final states.
  void SkipCurrentTutorial();
  void CompleteTutorial(int32_t id);
  void RemoveTutorial(int32_t id);
  bool IsComplete(int32_t id) const;
  bool IsStartable(int32_t id) const;
  bool IsPlaying() const { return m_CurrentTutorial != nullptr; }
  bool IsPlayedBattleTutorial() const { return IsComplete(BattleTutorialID); }
  void CompleteBattleTutorial();
  bool GetSkipEnable() const { return SkipEnable; }
  void SetSkipEnable(bool enable) { SkipEnable = enable; }
  const DBC_Tutorial* CurrentTutorial() const { return m_CurrentTutorial; }
  static int32_t MakeKey(int32_t nEventType, int32_t nCondition) { return nEventType + nCondition * 1000; }

 private:
  std::map<int32_t, std::vector<const DBC_Tutorial*>> m_mapTutorial;
  std::map<std::string, const DBC_Type_TutorialCondition*> m_mapCondition;
  const DBC_Tutorial* m_CurrentTutorial = nullptr;
  std::set<int32_t> m_setTutorialState;
  bool SkipEnable = false;
};
