#pragma once
// Fixture of the spell tests: the world's units and models, spell, aura and
// card rows of the tests' own, and effect and sound templates under "Effects/"
// and "Sound/" for every name those rows use, so that what plays can be read
// back from the effect and sound managers.
//
// Spells (animation columns "<phase>" unless said):
//   100  all six phases, casting sound and effect, fire effect and sound, hit
//        effects, Radius 2, look-at on cast and fire, casting condition 1
//   101  only FireAniStart "Attack"; hit effect without a ground effect
//   102  no animation at all (an ignored spell)
//   103  a cast without its loop clip ("CastingAniStart", "CastingAniEnd" only)
//   104  one aimed missile per hit unit (speed 20), two decoys, AttackRange 5
//   105  area 3 x 4 x 5 (Radius 0), with a connected aura 7001 whose hit differs
//   106  a line through every hit unit (ListConnect), no missiles
//   107  hit effects and sound named outside their folders
//   110 to 113  spell 104 with 1 to 4 decoys; 116 with two missiles, no decoys
//   114  one missile to the target point from the sky, on an arc; 115 the
//        same with a style that does not exist
// Missiles are the projectile manager's own, flown by the flight engine.
// The goblin model (monster 2002) carries the sockets RightHand (0.5, 1, 0),
// Chest (0, 1.2, 0), ShootPosition (0, 1.5, 0.5) and ShootPosition2 (0, 2, 0)
// over its position, and a body collider 1 x 2 x 1 around (0, 1, 0) that hits
// land on. Units are made with their models loaded.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "support/WorldFixture.h"
#include "world/monsters/GMonster.h"

class GAvatar;
class GMonster;
class GNpc;
class GMovementData;
class GOtherPlayer;
class GProjectile;
class GUnit;

namespace spelltest {

// A goblin that counts the spell ends and stands it is told of. It is not
// registered with the object manager.
class ProbeMonster : public GMonster {
 public:
  std::vector<int32_t> ended;
  int stands = 0;
  void OnSpellEnd(int32_t spellID) override {
    ended.push_back(spellID);
    GMonster::OnSpellEnd(spellID);
  }
  void Stand() override {
    ++stands;
    GMonster::Stand();
  }
};

class SpellTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  GMonster* MakeMonster(uint32_t serial, const engine::Vector3& pos = {}, int32_t tableId = 2002);
  ProbeMonster* MakeProbe(uint32_t serial, const engine::Vector3& pos = {});
  // The recording model of a unit.
  static testsupport::RecordingRes* ModelOf(GObject* unit);
  // Steps until the unit's model has loaded (asynchronously, a frame or two).
  void WaitForModel(GObject* unit);
  // The live missiles of the projectile manager, oldest first.
  static std::vector<GProjectile*> Missiles();
  // The flight data of a missile's segment.
  static const GMovementData& FlightOf(const GProjectile* missile);
  // The missile arrives as the flight engine ends a flight: at its end point,
  // its arrival callback called, its flight over.
  static void Land(GProjectile* missile);
  GOtherPlayer* MakePlayer(uint64_t objectId, int32_t job, const engine::Vector3& pos = {});
  GAvatar* MakeAvatar(int32_t job = 1);
  GNpc* MakeNpc();
  GUnit* MakeMinion();

  // The names (template names) of the effects playing now, in play order.
  static std::vector<std::string> PlayingEffects();
  // The names of the sounds playing now; `loop` marks looping ones with " loop".
  static std::vector<std::string> PlayingSounds();
  // Writes an effect template "Effects/<name>" (a particle system).
  void PutEffect(const std::string& name);
  void PutSound(const std::string& name);
  void WriteGoblin();
};

}  // namespace spelltest
