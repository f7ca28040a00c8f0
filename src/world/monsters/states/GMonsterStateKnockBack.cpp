/*
 * Plays the knock-back clip and asks for Stand once it has ended unskipped.
 */
#include "world/monsters/states/GMonsterStateKnockBack.h"

#include "world/monsters/GMonster.h"

void GMonsterStateKnockBack::OnBegin(const std::any& /*customData*/) {
  // The flag is cleared only if a clip was accepted; with an empty clip name no callback would
  // come to set it again.
  if (ChangeMotion(GMonsterAnimName::eAnim::Battle_KnockBack, false, [this](bool isSkip) {
        if (isSkip) return;
        m_IsEnd = true;
        GetMonster()->Stand();
      }))
    m_IsEnd = false;
  ReportBegin();
}
