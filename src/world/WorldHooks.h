#pragma once
// What the world registers with the core at start-up: the shadow setting goes
// to the object registry. Called by the composition root with every engine;
// registering again changes nothing.

void RegisterWorldHooks();
