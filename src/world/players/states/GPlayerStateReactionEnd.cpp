/*
 * Plays no clip of its own; leaving depends on Stand() taking effect.
 */
#include "world/players/states/GPlayerStateReactionEnd.h"

#include "world/players/GPlayer.h"

void GPlayerStateReactionEnd::Update() { GetPlayer()->Stand(); }
