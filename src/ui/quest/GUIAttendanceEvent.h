#pragma once
// A marker component of the event calendar's template; it has no behaviour.

#include "engine/Component.h"

class GUIAttendanceEvent : public engine::Behaviour {};
