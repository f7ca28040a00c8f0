#pragma once
// Registers the quest, mission and attendance windows' component types with
// the engine's component registry.

void RegisterQuestWindowComponentTypes();
