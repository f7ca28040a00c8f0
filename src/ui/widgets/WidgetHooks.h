#pragma once
// What the interface's shared windows register with the layers below them at
// start-up: the network's window for a request waiting for its answer. Called
// by the composition root with every engine; registering again changes nothing.

void RegisterWidgetHooks();
