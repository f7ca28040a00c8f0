#pragma once
// What the account registers with the core at start-up: the device settings'
// locale and country go to the publisher SDK's command controller, and the
// analytics listen to the game's events (RegisterAnalyticsListeners). Called by
// the composition root with every engine; registering again changes nothing.

void RegisterAccountHooks();
