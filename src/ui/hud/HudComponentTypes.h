#pragma once

// Registers the head-up display's component types for object templates.
void RegisterHudComponentTypes();
// The dialogue panels, the maps and the NPC list (called by the one above).
void RegisterHudPanelComponentTypes();
// The open field's share of them (its HUD, top bar, joystick, hot-time and
// blessing windows, the talking-NPC panel); called by the one above.
void RegisterOpenFieldComponentTypes();
