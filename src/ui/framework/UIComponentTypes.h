#pragma once
// Registers the component types of the window framework with the engine's
// component registry, so that object templates can name them (the common
// widgets and the feature folders register theirs). Idempotent.

void RegisterUIComponentTypes();
