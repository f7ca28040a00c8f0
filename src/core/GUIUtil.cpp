/*
 * Adds up plain local positions on the way to the root; scales and rotations of the ancestors are
 * not applied.
 */
#include "core/GUIUtil.h"

#include "engine/GameObject.h"

namespace GUIUtil {

engine::Vector3 GetInScrennLocalPos(const engine::GameObject* go) {
  if (engine::IsNullOrDestroying(go)) return engine::Vector3::zero();
  engine::Vector3 sum;
  for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent()) sum += t->localPosition();
  sum.z = 0;
  return sum;
}

}  // namespace GUIUtil
