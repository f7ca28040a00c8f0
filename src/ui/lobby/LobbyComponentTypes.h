#pragma once
// Registers the lobby's component types (start-up pages, loading pages, lobby
// windows and their parts) with the engine's component registry.

void RegisterLobbyComponentTypes();
