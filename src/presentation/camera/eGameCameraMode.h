#pragma once
// The modes of the game camera: the master data's field camera types, one
// enumeration under two names (a field row's CameraType is a mode).

#include "masterdata/types/Type_Camera.h"

using eGameCameraMode = Type_Camera;
