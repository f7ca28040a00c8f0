#pragma once

// Registers the item and equipment windows' component types for object templates.
void RegisterItemComponentTypes();
