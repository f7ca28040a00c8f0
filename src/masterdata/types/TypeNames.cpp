// The name tables of every master-data enumeration, from their value lists.

#include "masterdata/types/MasterDataTypes.h"

G_MASTER_DATA_TYPES(G_ENUM_TABLE)
