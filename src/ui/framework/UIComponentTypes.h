#pragma once
// Registers the component types of the window framework and the common widgets
// with the engine's component registry, so that object templates can name
// them. Idempotent.

void RegisterUIComponentTypes();
