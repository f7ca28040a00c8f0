/*
 * Plays the knock-down clip and asks for Stand once it has ended unskipped.
 */
#include "world/monsters/states/GMonsterStateKnockDown.h"

#include "world/monsters/GMonster.h"

void GMonsterStateKnockDown::OnBegin(const std::any& /*customData*/) {
  // As with the knock-back, m_IsEnd becomes false only when there is a clip whose end can set it.
  if (ChangeMotion(GMonsterAnimName::eAnim::Battle_KnockDown, false, [this](bool isSkip) {
        if (isSkip) return;
        m_IsEnd = true;
        GetMonster()->Stand();
      }))
    m_IsEnd = false;
  ReportBegin();
}
