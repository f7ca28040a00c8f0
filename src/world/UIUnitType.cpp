/*
 * Builds the unit frame kinds' enum table from the header's value list.
 */
#include "world/UIUnitType.h"

G_ENUM_TABLE(UIUnitType, G_UI_UNIT_TYPE_VALUES)
