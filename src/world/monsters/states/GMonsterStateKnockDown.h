#pragma once
// KnockDown (GUnitStateKnock): Battle_KnockDown once, held until it has played; the
// slide itself is a move the monster started.

#include "world/monsters/states/GMonsterStateBase.h"
#include "world/objects/GUnitStateKnock.h"

class GMonsterStateKnockDown : public GUnitStateKnock<GMonsterStateBase, GMonsterStateBase::eAnim::Battle_KnockDown> {};
