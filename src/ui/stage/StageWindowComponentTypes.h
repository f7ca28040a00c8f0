#pragma once

// Registers the stage and result windows' component types for object templates
// and windows by class name.
void RegisterStageWindowComponentTypes();
