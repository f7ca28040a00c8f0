#pragma once
// A scene component of the party windows' scene; it does nothing.

#include "engine/Component.h"

class GPartySocialMgr : public engine::Behaviour {};
