#pragma once
// Registers the component types of the player data that object templates may
// name: the badge widgets with their fields.

void RegisterPlayerComponentTypes();
