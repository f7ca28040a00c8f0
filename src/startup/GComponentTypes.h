#pragma once
// Registers the component types of start-up and patching with the running
// engine's component registry, so that object templates can name them; their
// fields come from their Boost.Describe descriptions.

void RegisterStartupComponentTypes();
