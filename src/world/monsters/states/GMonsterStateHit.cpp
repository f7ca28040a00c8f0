#include "world/monsters/states/GMonsterStateHit.h"

#include "world/monsters/GMonster.h"

void GMonsterStateHit::OnBegin(const std::any& /*customData*/) {
  ChangeMotion(GMonsterAnimName::eAnim::Battle_Hit_01, false,
               [this](bool isSkip) {
                 if (!isSkip) GetMonster()->Stand();
               },
               true);
  ReportBegin();
}
