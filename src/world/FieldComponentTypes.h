#pragma once
// Registers the component types of the field scenes (navigation mesh,
// portals, sectors, teleports and trigger forwarders) with the engine's
// component registry, so that scenes can name them. Idempotent.

void RegisterFieldComponentTypes();
