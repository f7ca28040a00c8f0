/*
 * Builds the ePreProcess table from the list that declares the enumeration.
 */
#include "startup/ePreProcess.h"

G_ENUM_TABLE(ePreProcess, G_PRE_PROCESS_VALUES)
