#pragma once
// Fixture of the presentation tests that need world objects: the world
// fixture's master data, models and registry, more monster kinds (Normal 2011
// to 2014, Boss 2021, besides Goblin 2002 and the Raid Golem 2001), and the
// presentation's component types.

#include <cstdint>

#include "support/WorldFixture.h"
#include "world/monsters/GMonster.h"

namespace presentationtest {

class PresentationWorldTest : public testsupport::WorldTest {
 protected:
  void SetUp() override;
  // A monster of that kind, registered under a new object id, at `pos`.
  GMonster* SpawnMonster(int32_t tableId, engine::Vector3 pos = {});

 private:
  uint32_t m_serial = 1;
};

}  // namespace presentationtest
