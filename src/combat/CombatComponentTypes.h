#pragma once
// Registers the component types of combat that object and scene templates may name.

void RegisterCombatComponentTypes();
