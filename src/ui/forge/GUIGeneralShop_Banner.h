#pragma once
// A marker of the general shop's template (its banner); no behaviour.

#include "engine/Component.h"

class GUIGeneralShop_Banner : public engine::Behaviour {};
