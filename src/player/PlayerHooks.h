#pragma once
// What the player registers with the layers below it at start-up: the time
// scheduler's midnight subscriptions go to the user data store, which calls
// them when its day turns; the network's login flags go to that store and the
// box it opens to the item manager, the crystal shop to the shop. Called by the composition root with every
// engine; registering again changes nothing.

void RegisterPlayerHooks();
