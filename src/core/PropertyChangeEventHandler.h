#pragma once
// The callback of a per-property change subscription of a world object: called
// with the property's old and new value (in their bag form) when the server
// changes it.

#include <functional>

#include "core/PropertyBagTypes.h"

using PropertyChangeEventHandler = std::function<void(const GBagValue& oldValue, const GBagValue& newValue)>;
