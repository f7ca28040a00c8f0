/*
 * Hands the monster back to standing by calling Stand on each update.
 */
#include "world/monsters/states/GMonsterStateReactionEnd.h"

#include "world/monsters/GMonster.h"

void GMonsterStateReactionEnd::Update() { GetMonster()->Stand(); }
