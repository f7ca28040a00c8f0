#pragma once
// Registers the quest, mission and attendance windows' component types with
// the engine's component registry.

void RegisterQuestWindowComponentTypes();
// The quest story windows and the HUD parts of the quest tracker and banners.
void RegisterQuestStoryComponentTypes();
