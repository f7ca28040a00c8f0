#pragma once
// What the stage registers with the layers below it at start-up: the network's
// arena preparation drops the arena's opponent. Called by the composition root
// with every engine; registering again changes nothing.

void RegisterStageHooks();
