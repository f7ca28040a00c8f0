#pragma once
// The base of an NPC's states: the owner and the clip requests by motion.

#include "core/GStateBase.h"
#include "world/animation/GAnimPlayInfo.h"
#include "world/npcs/GNpcAnimName.h"
#include "world/npcs/states/eNpcState.h"

class GNpc;

class GNpcStateBase : public GStateBase<eNpcState> {
 public:
  GNpc* GetNpc();

 protected:
  // The NPC's clip of a motion (an empty name plays nothing: false).
  bool ChangeMotion(GNpcAnimName::eAnim enumValue, bool isLoop, GAnimPlayInfo::OnAnimationEnd onAnimationEnd,
                    bool isEssential, bool isForceRestart);

 private:
  GNpc* m_Npc = nullptr;
};
