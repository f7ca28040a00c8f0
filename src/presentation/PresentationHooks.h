#pragma once
// What the presentation registers with the core at start-up: the depth-of-field
// setting goes to the game camera, the sound settings to the music and sound
// managers. Called by the composition root with every engine; registering again
// changes nothing.

void RegisterPresentationHooks();
