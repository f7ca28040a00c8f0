#pragma once
// What the interface's shared windows register with the layers below them at
// start-up: the network's window for a request waiting for its answer, and the
// windows the data managers ask for (GDataWindows), and the notice pop-ups'
// pause that the window framework's fades hold. Called
// by the composition root with every engine; registering again changes nothing.

void RegisterWidgetHooks();
