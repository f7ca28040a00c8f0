#pragma once
// What the tutorial registers with the layers below it at start-up: the reset
// of the simulated server's testing knobs, and the simulated server as the
// network's detour (while it is on, the client's requests go to it), and the
// tutorial manager as the keeper of the login's tutorial log. Called by
// the composition root with every engine; registering again changes nothing.

void RegisterTutorialHooks();
