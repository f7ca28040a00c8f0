#pragma once
// Fixture of the projectile tests: effect templates written as built-in
// resources, the sample characters (the magician with its frost-blade
// sockets) and their master data, and frames of a fixed time.

#include <string>

#include "engine/Math.h"
#include "masterdata/types/Type_Job.h"
#include "support/MasterData.h"

class GOtherPlayer;
class GProjectile;
namespace engine {
class GameObject;
}

namespace projectiletest {

class ProjectileTest : public testsupport::MasterDataTest {
 protected:
  static constexpr float kDt = 0.1f;

  void SetUp() override;
  // An empty effect template "Effects/<name>".
  void PutEffect(const std::string& name);
  // A character of the job on the field, its model loaded.
  GOtherPlayer* Player(Type_Job job, const engine::Vector3& at = engine::Vector3::zero());
  engine::GameObject* Object(const engine::Vector3& at, const std::string& name = "Object");
  void Frames(int count) { Step(count, kDt); }
  // Frames until the condition holds (at most `limit`); the number of frames, -1 when it never did.
  template <class F>
  int FramesUntil(F&& condition, int limit = 100) {
    for (int frame = 1; frame <= limit; ++frame) {
      Frames(1);
      if (condition()) return frame;
    }
    return -1;
  }
  // Whether the projectile is live in the projectile manager.
  static bool IsLive(const GProjectile* projectile);
  static engine::Vector3 PosOf(const GProjectile* projectile);

  uint64_t m_NextPlayerId = 100;
};

}  // namespace projectiletest
