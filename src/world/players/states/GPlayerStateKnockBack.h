#pragma once
// KnockBack (GUnitStateKnock): Battle_KnockBack once, held until it has played.

#include "world/players/states/GPlayerStateBase.h"
#include "world/objects/GUnitStateKnock.h"

class GPlayerStateKnockBack : public GUnitStateKnock<GPlayerStateBase, GPlayerStateBase::eAnim::Battle_KnockBack> {};
