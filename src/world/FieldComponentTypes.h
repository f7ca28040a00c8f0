#pragma once
// Registers the component types of the field scenes (navigation mesh,
// portals, sectors, teleports and trigger forwarders) and of the shared
// animation curves' manager with the engine's component registry, so that
// scenes and templates can name them. Idempotent.

void RegisterFieldComponentTypes();
