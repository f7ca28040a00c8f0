#pragma once
// Registers the component types of the tutorial's windows (the guide and its
// focus frame, the dialogue, the movement lessons' windows, the image window)
// that object and scene templates may name.

void RegisterTutorialWindowComponentTypes();
