/*
 * Expands the header's value list into the table for GUIHUD_Command.
 */
#include "ui/hud/GUIHUD_Command.h"

G_ENUM_TABLE(GUIHUD_Command, G_GUIHUD_COMMAND_VALUES)
