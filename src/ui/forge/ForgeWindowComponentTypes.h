#pragma once
// Registers the forge windows' component types (the forge and its four pages,
// the result presentation, the carving popups and the extraction bonus).

void RegisterForgeWindowComponentTypes();
