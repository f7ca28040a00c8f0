#pragma once
// Registers the component types of the message boxes, the system message and
// the network-wait window (called by RegisterUIWidgetComponentTypes).

void RegisterUIPopupComponentTypes();
