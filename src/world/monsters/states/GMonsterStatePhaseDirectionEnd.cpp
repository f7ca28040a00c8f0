/*
 * Repeats the request to stand on each update, so a refused one is tried again.
 */
#include "world/monsters/states/GMonsterStatePhaseDirectionEnd.h"

#include "world/monsters/GMonster.h"

void GMonsterStatePhaseDirectionEnd::Update() { GetMonster()->Stand(); }
