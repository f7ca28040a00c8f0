#pragma once
// Registers the component types of start-up and patching with the engine's
// component registry, so that object templates can name them. Idempotent.

void RegisterStartupComponentTypes();
