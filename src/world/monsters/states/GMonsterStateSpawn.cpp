/*
 * Plays the spawn clip, then lets the monster stand. The clip's callback only raises m_isComplete,
 * and Update acts on it.
 */
#include "world/monsters/states/GMonsterStateSpawn.h"

#include "world/objects/GObjectResProxy.h"
#include "world/monsters/GMonster.h"

void GMonsterStateSpawn::OnBegin(const std::any& /*customData*/) {
  GMonster* monster = GetMonster();
  monster->GetObjectRes()->DisableBurnShader();
  monster->GetObjectRes()->ShowShadow(true);
  // Cleared before ChangeMotion, so that a completion set by the callback or by the failure branch
  // is not overwritten.
  m_isComplete = false;
  if (!ChangeMotion(GMonsterAnimName::eAnim::Battle_Spawn, false,
                    [this](bool isSkip) {
                      if (!isSkip) m_isComplete = true;
                    },
                    true))
    m_isComplete = true;
  ReportBegin();
}

void GMonsterStateSpawn::Update() {
  if (m_isComplete) GetMonster()->Stand();
}
