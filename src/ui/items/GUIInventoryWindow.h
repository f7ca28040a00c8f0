#pragma once
// A placeholder of the inventory's templates: no fields and no behaviour.

#include "engine/Component.h"

class GUIInventoryWindow : public engine::Behaviour {};
