#pragma once
// The NPC search across open fields. A stage chooser that sends the avatar to
// an NPC of another field stores the search here (SetAutoMove) and asks the
// server to change field; the open-field mode's next start runs it
// (AutoMoveExec) and clears it whether or not it ran. The NPC-group walk
// stores the NPC it walks to (SetNpcGroup); the arrival looks the NPC up near
// the avatar and opens the stage entry window for it at the reserved
// difficulty (Normal when none), then forgets the NPC. A walk that never
// arrives leaves the NPC until the next walk.
//
// A component singleton, kept across scene loads; main thread only. The NPC
// row is read from the master data at each use, never kept past it.

#include <cstdint>

#include "core/GSingletoneByComponent.h"

class DBC_Npc;

class GUIInfoMgr : public GSingletoneByComponent<GUIInfoMgr> {
  G_SINGLETONE_ATTRIBUTE(GSingletoneDestroyOrder::Default, "", true)
 public:

  bool m_AutoSearch = false;
  int32_t m_ID = 0;
  bool m_HasCallBack = false;

  void SetAutoMove(bool isAuto, int32_t npcID, bool hasCallBack);
  void AutoMoveExec();
  void SetNpcGroup(const DBC_Npc* npc);
  void OnArrivalEvent_FindNpc();
  void OnArrivalEvent_ShowNpcEntry();
  // The NPC of the walk in progress; null when none.
  const DBC_Npc* Npc() const;

  // The search of a stage chooser: at once in the NPC's own field, else stored
  // and MOVE_OPEN_FIELD sent with the NPC's field. False without the NPC row.
  static bool SearchNpc(int32_t npcId, bool showEntry);

 private:
  int32_t m_NpcId = 0;  // the NPC of the walk in progress (0: none)
};
