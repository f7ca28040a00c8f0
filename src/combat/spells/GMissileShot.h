#pragma once
// One spell missile as the shot controller asks the projectile manager for it:
// the template, its scale, a straight flight (or an arc of the given height)
// from start to target at a speed, following the owner's scene object unless
// there is none (sky missiles), and the arrival callback with its data.
// `onTaken` runs with the missile once it is taken, before it starts.

#include <any>
#include <functional>
#include <string>

#include "engine/Math.h"

class GProjectile;
namespace engine {
class GameObject;
}

struct GMissileShot {
  std::string resPath;
  engine::Vector3 scale = engine::Vector3::one();
  float speed = 0;
  engine::Vector3 startPos;
  engine::Vector3 targetPos;
  engine::GameObject* owner = nullptr;
  bool isCurve = false;
  float curveHeight = 0;
  std::function<void(GProjectile*, const std::any&)> onCompleted;
  std::any customData;
  std::function<void(GProjectile*)> onTaken;
};
