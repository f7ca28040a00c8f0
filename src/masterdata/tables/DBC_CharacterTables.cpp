// The game-master and arena character tables.

#include "masterdata/tables/DBC_System_GmCharacter.h"
#include "masterdata/tables/DBC_System_GmCharacter_Deck.h"
#include "masterdata/tables/DBC_System_ArenaCharacter_Pool.h"
#include "masterdata/store/DBC_TableImpl.h"

// Expands DBC_DEFINE_TABLE once for each of three row classes and adds no lookup or other logic.
DBC_DEFINE_TABLE(DBC_System_GmCharacter)
DBC_DEFINE_TABLE(DBC_System_GmCharacter_Deck)
DBC_DEFINE_TABLE(DBC_System_ArenaCharacter_Pool)
