#pragma once
// What the interface's shared windows register with the layers below them at
// start-up: the network's window for a request waiting for its answer, and the
// windows the data managers ask for (GDataWindows). Called
// by the composition root with every engine; registering again changes nothing.

void RegisterWidgetHooks();
