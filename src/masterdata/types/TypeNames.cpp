// The name tables of every master-data enumeration, from their value lists.

#include "masterdata/types/MasterDataTypes.h"

G_MASTER_DATA_TYPES(G_ENUM_TABLE)

// Written by hand for its Max alias (the number of PhaseName), which stays out of the table.
#include "masterdata/types/Type_Sequence.h"
G_ENUM_TABLE(Type_Sequence, G_TYPE_SEQUENCE_VALUES)
