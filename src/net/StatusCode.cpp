/*
 * Instantiates the tables of both enumerations from their value lists.
 */
#include "net/StatusCode.h"

G_ENUM_TABLE(KavraSocketState, G_KAVRA_SOCKET_STATE_VALUES)
G_ENUM_TABLE(StatusCode, G_STATUS_CODE_VALUES)
