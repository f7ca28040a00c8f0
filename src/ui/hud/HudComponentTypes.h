#pragma once

// Registers the head-up display's component types for object templates.
void RegisterHudComponentTypes();
