#pragma once
// Registers the component types of the world objects with the engine's
// component registry, so that model templates and scenes can name them (the
// model components, sockets and the character lighting data). Idempotent.

void RegisterWorldComponentTypes();
