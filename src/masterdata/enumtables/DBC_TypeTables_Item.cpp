// The item and equipment enumeration tables.

#include "masterdata/enumtables/DBC_Type_Item.h"
#include "masterdata/enumtables/DBC_Type_ItemCategory.h"
#include "masterdata/enumtables/DBC_Type_ItemInven.h"
#include "masterdata/enumtables/DBC_Type_ItemOption.h"
#include "masterdata/enumtables/DBC_Type_ItemRare.h"
#include "masterdata/enumtables/DBC_Type_ItemStorage.h"
#include "masterdata/enumtables/DBC_Type_EquipSlot.h"
#include "masterdata/enumtables/DBC_Type_AvatarEquipPosition.h"
#include "masterdata/enumtables/DBC_Type_Socket.h"
#include "masterdata/store/DBC_TableImpl.h"

DBC_DEFINE_TABLE(DBC_Type_Item)
DBC_DEFINE_TABLE(DBC_Type_ItemCategory)
DBC_DEFINE_TABLE(DBC_Type_ItemInven)
DBC_DEFINE_TABLE(DBC_Type_ItemOption)
DBC_DEFINE_TABLE(DBC_Type_ItemRare)
DBC_DEFINE_TABLE(DBC_Type_ItemStorage)
DBC_DEFINE_TABLE(DBC_Type_EquipSlot)
DBC_DEFINE_TABLE(DBC_Type_AvatarEquipPosition)
DBC_DEFINE_TABLE(DBC_Type_Socket)
