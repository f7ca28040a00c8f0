#pragma once
// Spell: begins and ends at once and plays nothing; the spell control plays
// the spell's clips and asks the player to stand when the spell is done.

#include "world/players/states/GPlayerStateBase.h"

class GPlayerStateSpell : public GPlayerStateBase {
};
