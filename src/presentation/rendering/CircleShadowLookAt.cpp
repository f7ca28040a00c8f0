/*
 * Replaces only the y angle of the shadow's world rotation, reading x and z afresh each time.
 */
#include "presentation/rendering/CircleShadowLookAt.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/rendering/GEnvironmentSetting.h"

void CircleShadowLookAt::LateUpdate() {
  const engine::Vector3 own = transform()->eulerAngles();
  angle = {own.x, GEnvironmentSetting::GetCircleShadowDirection(), own.z};
  transform()->SetEulerAngles(angle);
}
