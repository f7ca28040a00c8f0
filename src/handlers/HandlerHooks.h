#pragma once
// What the message handlers bind at start-up: their list, as the network
// engine's handler catalog. Called by the composition root with every engine;
// registering again changes nothing.

void RegisterHandlerHooks();
