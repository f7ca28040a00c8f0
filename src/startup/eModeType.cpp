/*
 * Builds the eModeType table from the list that declares the enumeration.
 */
#include "startup/eModeType.h"

G_ENUM_TABLE(eModeType, G_MODE_TYPE_VALUES)
