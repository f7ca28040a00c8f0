#pragma once
// KnockDown (GUnitStateKnock): Battle_KnockDown once, held until it has played.

#include "world/players/states/GPlayerStateBase.h"
#include "world/objects/GUnitStateKnock.h"

class GPlayerStateKnockDown : public GUnitStateKnock<GPlayerStateBase, GPlayerStateBase::eAnim::Battle_KnockDown> {};
