/*
 * Each frame aims the object at the main camera, then zeroes the z angle; without a main camera
 * the last rotation stays.
 */
#include "presentation/rendering/MeshBillboard.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

void MeshBillboard::Update() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  transform()->LookAt(camera->transform()->position(), engine::Vector3::down());
  const engine::Vector3 e = transform()->eulerAngles();
  transform()->SetEulerAngles({e.x, e.y, 0});
}
