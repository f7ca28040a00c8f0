#pragma once
// Registers the component types of the message boxes, the system message,
// the network-wait window and the tooltips (called by RegisterUIWidgetComponentTypes).

void RegisterUIPopupComponentTypes();
