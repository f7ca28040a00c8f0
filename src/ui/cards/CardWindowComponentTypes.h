#pragma once
// Registers the card windows' component types (card faces, slot controls and
// the card list windows) with the engine's component registry.

void RegisterCardWindowComponentTypes();
