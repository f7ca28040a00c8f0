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

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "support/WorldFixture.h"

class GAvatar;
class GMonster;
class GNpc;
class GOtherPlayer;
class GUnit;

namespace spelltest {

class SpellTest : public testsupport::MasterDataTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  GMonster* MakeMonster(uint32_t serial, const engine::Vector3& pos = {});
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

  template <class F>
  bool StepUntil(F&& condition, int frames = 20) {
    for (int i = 0; i < frames && !condition(); ++i) Step();
    return condition();
  }
};

}  // namespace spelltest
