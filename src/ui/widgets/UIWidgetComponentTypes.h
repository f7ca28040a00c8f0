#pragma once
// Registers the component types of the common widgets (called by the
// composition root after RegisterUIComponentTypes).

void RegisterUIWidgetComponentTypes();
