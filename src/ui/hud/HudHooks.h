#pragma once
// What the head-up display adds to the window manager at start-up: the head-up
// window, loaded when the manager is made, and the windows of the field screen
// (the field window, the top bar, the option window) shown again after a
// change of language. Called by the composition root with every engine, after
// RegisterLobbyHooks; registering again changes nothing.

void RegisterHudHooks();
