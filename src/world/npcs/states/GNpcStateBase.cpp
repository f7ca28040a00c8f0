/*
 * Gives NPC states their owner and turns a motion into an animation request. ChangeMotion looks up
 * the clip by the NPC's table id and returns false without an owner or a clip name.
 */
#include "world/npcs/states/GNpcStateBase.h"

#include "world/npcs/GNpc.h"

GNpc* GNpcStateBase::GetNpc() {
  // Looked up on first use and then cached, since the state serves one controller.
  if (!m_Npc && m_stateCtrl) m_Npc = m_stateCtrl->GetOwner<GNpc>();
  return m_Npc;
}

bool GNpcStateBase::ChangeMotion(GNpcAnimName::eAnim enumValue, bool isLoop,
                                 GAnimPlayInfo::OnAnimationEnd onAnimationEnd, bool isEssential, bool isForceRestart) {
  GNpc* npc = GetNpc();
  if (!npc) return false;
  const std::string& clip = GNpcAnimName::Get()->GetAnimName(npc->GetTableIndex(), enumValue);
  if (clip.empty()) return false;
  GAnimPlayInfo info(clip, isLoop, std::move(onAnimationEnd));
  info.m_IsEssential = isEssential;
  info.m_ForceRestart = isForceRestart;
  return npc->ChangeAnimation(info);
}
