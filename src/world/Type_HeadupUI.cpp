/*
 * Builds the head-up kinds' enum table from the header's value list.
 */
#include "world/Type_HeadupUI.h"

G_ENUM_TABLE(Type_HeadupUI, G_HEADUP_UI_TYPE_VALUES)
