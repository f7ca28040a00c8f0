#pragma once
// Fixture of the presentation tests that need world objects: the world
// fixture's master data, models and registry, more monster kinds (Normal 2011
// to 2014, Boss 2021, besides Goblin 2002 and the Raid Golem 2001), and the
// presentation's component types.

#include <cstdint>

#include "support/WorldFixture.h"
#include "world/monsters/GMonster.h"

namespace presentationtest {

// The goblin's model (monsters 2002, 2011 to 2014, 2021) carries the sockets
// the presentation reads, at these heights over its root: Chest 1,
// MainCameraTarget 1.5, HeadMarkPosition 2, SimpleCamerapos (0, 2, -3)
// looking at SimpleCameraLookat (0, 1, 2), RaidCameraPlayer 1.6,
// RaidCameraTarget 2.2, WatchCamera 1.7; no Root socket entry.
class PresentationWorldTest : public testsupport::WorldTest {
 protected:
  void SetUp() override;
  // Steps until the monster's model is applied (its sockets answer).
  void UntilModel(GObject* obj);
  // A monster of that kind, registered under a new object id, at `pos`.
  GMonster* SpawnMonster(int32_t tableId, engine::Vector3 pos = {}, int32_t hp = 0);

 private:
  uint32_t m_serial = 1;
};

}  // namespace presentationtest
