/*
 * Stores the starting rotation once in Start, then adds smooth noise to its angles every frame;
 * building on the stored rotation keeps the sway from adding up.
 */
#include "presentation/camera/TrainCameraShake.h"

#include "engine/FractalNoise.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

void TrainCameraShake::Start() {
  initialRotation = transform()->localRotation();
  rotationQuat = initialRotation;
}

void TrainCameraShake::Update() {
  const engine::Vector3 n = engine::SmoothRandom::GetVector3(rotationShakeSpeed);
  // The noise is scaled per axis: a sample of 0.5 with a range of 4 adds 2 degrees.
  const engine::Vector3 angles = initialRotation.eulerAngles() + engine::Vector3::Scale(n, rotationShakeRange);
  rotationQuat = engine::Quaternion::Euler(angles.x, angles.y, angles.z);
  transform()->SetLocalRotation(rotationQuat);
}
