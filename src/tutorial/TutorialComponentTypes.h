#pragma once
// Registers the component types of the tutorial that object and scene
// templates may name.

void RegisterTutorialComponentTypes();
