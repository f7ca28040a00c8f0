#pragma once
// An empty part some stage templates carry: it does nothing.

#include "engine/Component.h"

class GUIPierceResult : public engine::Behaviour {};
