#pragma once

// Registers the head-up display's component types for object templates.
void RegisterHudComponentTypes();
// The dialogue panels, the maps and the NPC list (called by the one above).
void RegisterHudPanelComponentTypes();
