#pragma once

// Registers the battle hand's component types for object templates.
void RegisterCardHandComponentTypes();
