#pragma once
// What the network registers with the core at start-up: the resets of the
// process-wide hooks it keeps (the seams' reset runs them). Called by the
// composition root with every engine; registering again changes nothing.

void RegisterNetHooks();
