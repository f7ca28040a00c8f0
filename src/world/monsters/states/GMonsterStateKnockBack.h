#pragma once
// KnockBack (GUnitStateKnock): Battle_KnockBack once, held until it has played; the
// slide itself is a move the monster started.

#include "world/monsters/states/GMonsterStateBase.h"
#include "world/objects/GUnitStateKnock.h"

class GMonsterStateKnockBack : public GUnitStateKnock<GMonsterStateBase, GMonsterStateBase::eAnim::Battle_KnockBack> {};
