/*
 * Prepares the model, starts a one-shot clip and lets Update poll a flag for the change to Stand.
 */
#include "world/npcs/states/GNpcStateSpawn.h"

#include "world/objects/GObjectResProxy.h"
#include "world/npcs/GNpc.h"

void GNpcStateSpawn::OnBegin(const std::any& /*customData*/) {
  GNpc* npc = GetNpc();
  npc->GetObjectRes()->DisableBurnShader();
  npc->GetObjectRes()->ShowShadow(true);
  // Cleared before the clip starts, so a second run does not begin with the last one's completion.
  m_isComplete = false;
  if (!ChangeMotion(GNpcAnimName::eAnim::World_Spawn, false,
                    [this](bool isSkip) {
                      if (!isSkip) m_isComplete = true;
                    },
                    false, true))
    m_isComplete = true;
  ReportBegin();
}

void GNpcStateSpawn::Update() {
  if (m_isComplete) GetNpc()->GetStateCtrl().Change(eNpcState::Stand);
}
