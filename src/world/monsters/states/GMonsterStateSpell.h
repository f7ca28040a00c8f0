#pragma once
// Spell: no behaviour of its own; the spell system plays the cast and fire
// clips while the monster is in it.

#include "world/monsters/states/GMonsterStateBase.h"

class GMonsterStateSpell : public GMonsterStateBase {
};
