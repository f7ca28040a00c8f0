/*
 * Gives the engine the function that builds the handlers, not a finished list.
 */
#include "handlers/HandlerHooks.h"

#include "handlers/KavraHandlerCatalog.h"
#include "net/KavraEngine.h"

void RegisterHandlerHooks() { KavraEngine::HandlerCatalog = &CreateKavraHandlers; }
