#pragma once
// Registers the component types of the stage flow that object and scene
// templates may name.

void RegisterStageComponentTypes();
