#pragma once
// Registers the components of the card growth pages, their result screens and
// the card maker's windows with the engine's component registry.

void RegisterGrowthComponentTypes();
