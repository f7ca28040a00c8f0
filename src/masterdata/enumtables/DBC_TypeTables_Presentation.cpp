// The missile, summon, signal, camera and event enumeration tables.

#include "masterdata/enumtables/DBC_Type_LineEffect.h"
#include "masterdata/enumtables/DBC_Type_MissileOwner.h"
#include "masterdata/enumtables/DBC_Type_MissileShootPosition.h"
#include "masterdata/enumtables/DBC_Type_MissileStyle.h"
#include "masterdata/enumtables/DBC_Type_MissileTargetType.h"
#include "masterdata/enumtables/DBC_Type_SummonStyle.h"
#include "masterdata/enumtables/DBC_Type_SignalEvent.h"
#include "masterdata/enumtables/DBC_Type_Camera.h"
#include "masterdata/enumtables/DBC_Type_Weapon.h"
#include "masterdata/enumtables/DBC_Type_HotTimeEffect.h"
#include "masterdata/enumtables/DBC_Type_GmCharacter.h"
#include "masterdata/store/DBC_TableImpl.h"

DBC_DEFINE_TABLE(DBC_Type_LineEffect)
DBC_DEFINE_TABLE(DBC_Type_MissileOwner)
DBC_DEFINE_TABLE(DBC_Type_MissileShootPosition)
DBC_DEFINE_TABLE(DBC_Type_MissileStyle)
DBC_DEFINE_TABLE(DBC_Type_MissileTargetType)
DBC_DEFINE_TABLE(DBC_Type_SummonStyle)
DBC_DEFINE_TABLE(DBC_Type_SignalEvent)
DBC_DEFINE_TABLE(DBC_Type_Camera)
DBC_DEFINE_TABLE(DBC_Type_Weapon)
DBC_DEFINE_TABLE(DBC_Type_HotTimeEffect)
DBC_DEFINE_TABLE(DBC_Type_GmCharacter)
