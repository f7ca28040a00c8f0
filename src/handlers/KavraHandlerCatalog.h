#pragma once
// The list of the client's message handler classes, one new instance of each, in
// the order of their classes in the code. Written out by hand in
// src/handlers/KavraHandlerCatalog.cpp (nothing registers itself: the linker
// would drop static registrations from the library). The handlers bind it to the
// network engine at start-up (RegisterHandlerHooks), which builds its handler
// table from it once.

#include <memory>
#include <vector>

#include "net/KavraHandler.h"

std::vector<std::unique_ptr<KavraHandler>> CreateKavraHandlers();
