#pragma once
// Registers the component types of the common widgets (called by
// RegisterUIComponentTypes).

void RegisterUIWidgetComponentTypes();
