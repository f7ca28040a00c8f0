#pragma once
// What the lobby adds to the window manager at start-up: when the manager is
// made, the phone's full-screen mode and the shortcut verbs (GUICommand, for
// the whole run). Called by the composition root with every engine, before
// RegisterHudHooks; registering again changes nothing.

void RegisterLobbyHooks();
