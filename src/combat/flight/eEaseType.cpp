/*
 * Expands the enum table for eEaseType over the ease value list.
 */
#include "combat/flight/eEaseType.h"

G_ENUM_TABLE(eEaseType, G_E_EASE_TYPE_VALUES)
