#pragma once
// The ease of a flight's progress: the engine's ease list, which
// GTweener_EaseMgr hands the standard equations to; master data and templates
// store its numbers.

#include "engine/tween/Ease.h"

using eEaseType = engine::Ease;
