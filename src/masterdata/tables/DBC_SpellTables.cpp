// The spell table and its companions: auras, combos, minions, schools and signals.

#include "masterdata/tables/DBC_Spell_Aura.h"
#include "masterdata/tables/DBC_Spell_Combo.h"
#include "masterdata/tables/DBC_Spell_Minion.h"
#include "masterdata/tables/DBC_School_Info.h"
#include "masterdata/tables/DBC_SpellSignalEvent.h"
#include "masterdata/tables/DBC_Spell.h"
#include "masterdata/store/DBC_TableImpl.h"

DBC_DEFINE_TABLE(DBC_Spell_Aura)
DBC_DEFINE_TABLE(DBC_Spell_Combo)
DBC_DEFINE_TABLE(DBC_Spell_Minion)
DBC_DEFINE_TABLE(DBC_School_Info)
DBC_DEFINE_TABLE(DBC_SpellSignalEvent)
DBC_DEFINE_TABLE(DBC_Spell)
