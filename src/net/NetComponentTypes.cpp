/*
 * Registers the dialog class under a string equal to its class name.
 */
#include "net/NetComponentTypes.h"

#include "engine/TemplateFields.h"
#include "engine/widgets/Label.h"
#include "net/GDuplicationWaitDialog.h"

void RegisterNetComponentTypes() { engine::RegisterComponent<GDuplicationWaitDialog>("GDuplicationWaitDialog"); }
