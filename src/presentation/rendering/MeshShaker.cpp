/*
 * Steps the local height each frame and turns round only once a bound is reached or passed, so it
 * can overshoot by part of a step: with start 0, Height 1 and step 0.1, 0.95 goes to 1.05, then
 * back to 0.95.
 */
#include "presentation/rendering/MeshShaker.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void MeshShaker::Start() { InitPosY = transform()->localPosition().y; }

void MeshShaker::Update() {
  engine::Vector3 pos = transform()->localPosition();
  if (pos.y >= InitPosY + Height) Increase = false;
  else if (pos.y <= InitPosY) Increase = true;
  const float step = Speed * engine::Time::deltaTime();
  pos.y += Increase ? step : -step;
  transform()->SetLocalPosition(pos);
}
