/*
 * Sets the main camera's orthographic size from the design resolution, the pixels per unit and the
 * screen's shape. SHOW_ALL leaves the camera untouched, as does a zero design height, unit scale
 * or screen height, each of which is a divisor below.
 */
#include "presentation/camera/GMultiScaleCamera.h"

#include "engine/Application.h"
#include "engine/Camera.h"

void GMultiScaleCamera::Start() {
  if (scalePolicy == ScalePolicy::SHOW_ALL) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera || desiredHeight == 0 || pixelsToUnits == 0 || engine::Screen::height() == 0) return;
  // Orthographic size is half the visible height in world units: 640 pixels at 100 per unit give
  // 3.2.
  const float d = desiredHeight * 0.5f / pixelsToUnits;
  const float a = desiredWidth / desiredHeight;
  const float r = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  switch (scalePolicy) {
    case ScalePolicy::EXACT_FIT:
      camera->SetAspect(a);
      camera->orthographicSize = r >= a ? (a / r) * d : d;
      break;
    // The factor a / r keeps the visible width constant: with a = 1.5, r = 2 and d = 3.2 the size
    // is 2.4, and 2.4 * 2 equals 3.2 * 1.5.
    case ScalePolicy::FIXED_WIDTH: camera->orthographicSize = (a / r) * d; break;
    case ScalePolicy::FIXED_HEIGHT: camera->orthographicSize = d; break;
    case ScalePolicy::NO_BORDER: camera->orthographicSize = r >= a ? (a / r) * d : d; break;
    case ScalePolicy::STRETCH:
      camera->SetAspect(a);
      camera->orthographicSize = d;
      break;
    default: camera->orthographicSize = 0; break;
  }
}
