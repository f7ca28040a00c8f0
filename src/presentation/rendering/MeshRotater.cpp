/*
 * Adds RotationOffset scaled by the frame time to the world Euler angles, so the speed does not
 * depend on the frame rate.
 */
#include "presentation/rendering/MeshRotater.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void MeshRotater::Update() {
  transform()->SetEulerAngles(transform()->eulerAngles() + RotationOffset * engine::Time::deltaTime());
}
