#pragma once
// Registers the developer tools' component types (built with the developer tools only).

void RegisterDevToolComponentTypes();
