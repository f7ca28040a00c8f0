// The card and spell usage enumeration tables.

#include "masterdata/enumtables/DBC_Type_CardRare.h"
#include "masterdata/enumtables/DBC_Type_CardIllust.h"
#include "masterdata/enumtables/DBC_Type_CardFaction.h"
#include "masterdata/enumtables/DBC_Type_School.h"
#include "masterdata/enumtables/DBC_Type_SpellUsage.h"
#include "masterdata/enumtables/DBC_Type_CardEffect.h"
#include "masterdata/enumtables/DBC_Type_CardCondition.h"
#include "masterdata/enumtables/DBC_Type_CardInven.h"
#include "masterdata/enumtables/DBC_Type_CardMaking.h"
#include "masterdata/enumtables/DBC_Type_SpellGuide.h"
#include "masterdata/enumtables/DBC_Type_SpellCastingCondition.h"
#include "masterdata/store/DBC_TableImpl.h"

DBC_DEFINE_TABLE(DBC_Type_CardRare)
DBC_DEFINE_TABLE(DBC_Type_CardIllust)
DBC_DEFINE_TABLE(DBC_Type_CardFaction)
DBC_DEFINE_TABLE(DBC_Type_School)
DBC_DEFINE_TABLE(DBC_Type_SpellUsage)
DBC_DEFINE_TABLE(DBC_Type_CardEffect)
DBC_DEFINE_TABLE(DBC_Type_CardCondition)
DBC_DEFINE_TABLE(DBC_Type_CardInven)
DBC_DEFINE_TABLE(DBC_Type_CardMaking)
DBC_DEFINE_TABLE(DBC_Type_SpellGuide)
DBC_DEFINE_TABLE(DBC_Type_SpellCastingCondition)
