#pragma once
// Registers the component types of the network layer with the running engine's
// component registry: the duplicate-login wait dialog of the login page, whose
// fields come from its description.

void RegisterNetComponentTypes();
