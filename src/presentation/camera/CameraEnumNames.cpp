// The name tables of the camera's enumerations.

#include "presentation/camera/eGameCameraMode.h"

G_ENUM_TABLE(eGameCameraMode, G_E_GAME_CAMERA_MODE_VALUES)
