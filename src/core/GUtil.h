#pragma once
// GUtil: the static utilities every subsystem calls, written GUtil::Name(...).
// The functions are grouped by topic in their own headers; this one brings them
// all in. Include a topic header alone where compile time matters.

#include "core/GUtil_Collections.h"
#include "core/GUtil_Parse.h"
#include "core/GUtil_Random.h"
#include "core/GUtil_Reflect.h"
#include "core/GUtil_Scene.h"
#include "core/GUtil_Text.h"
