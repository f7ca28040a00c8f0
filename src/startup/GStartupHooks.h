#pragma once
// What the start-up registers with the core at start-up: the resets of the
// process-wide hooks it keeps (the patch-error dialog's presenter and the
// testing callbacks of the loading pages and the launcher), the template tool
// as the maker of the component singletons' templates and of the master data's
// database, and the network's login road (the launcher, the reconnection, the
// login page's mode). Called by the
// composition root with every engine; registering again changes nothing.

void RegisterStartupHooks();
