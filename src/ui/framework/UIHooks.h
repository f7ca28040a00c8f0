#pragma once
// What the interface registers with the layers below it at start-up: the reset
// of the command registry and the window parts as the receivers of scene
// objects' notifications. Called by the composition root with every engine;
// registering again changes nothing.

void RegisterUIHooks();
